#pragma once

#include "core/geometry/FaceKind.h"

#include <maya/MObject.h>

#include <array>

class AttributeTable;

/// The attributes by which the debris and damage nodes group, smooth and split their meshes. Each node declares them
/// in an order of its own, a few at a time.
struct FinishAttributes {
    static constexpr unsigned faceKindCount = static_cast<unsigned>(FaceKind::OuterSide) + 1;

    void declareComponents(AttributeTable& table);
    void declareSubMeshes(AttributeTable& table);
    void declareUVOffsets(AttributeTable& table);
    void relateComponents(AttributeTable& table, const MObject& outMesh, const char* failureText) const;

    MObject PolyGrpId; ///< element k is the object group for the faces of kind k
    MObject SmoothEdgeFlag, SmoothAngle, ControlNormalsFlag;

    MObject OutputComponentsFlag, OutFaceComponent, OutEdgeComponent, OutFaceArray;
    std::array<MObject, faceKindCount> CompFaceFlags;
    std::array<MObject, 2> CompBorderFaceFlags, CompBorderEdgeFlags; ///< upper, lower

    MObject SubMeshFlag, OutSubMesh, RefSubMesh;
    std::array<MObject, faceKindCount> SubOffsetU, SubOffsetV;
};
