#pragma once

#include "core/geometry/FaceKind.h"
#include "core/geometry/MeshBuilder.h"

#include <maya/MDataBlock.h>
#include <maya/MObject.h>

#include <array>
#include <optional>
#include <utility>
#include <vector>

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

/// What a node's attributes ask to have done to a mesh that it has just made from a builder, whose `faceIds` are the
/// faces' kinds.
struct MeshFinish {
    static MeshFinish read(const MObject& node, MDataBlock& block, const FinishAttributes& attributes);
    bool operator==(const MeshFinish&) const = default;

    void assignPolyGroups(const MObject& mesh, const MeshBuilder& builder) const;
    /// Sets the smoothing of the open edges, and of those whose faces meet at more than the crease angle.
    void smoothEdges(MObject mesh, bool creasesAreSmooth = false) const;
    /// Locks a normal for each vertex of the upper and lower faces, except where it is zero or missing.
    void controlNormals(const MObject& mesh, const MeshBuilder& builder, const MVectorArray& normals) const;

    std::vector<std::pair<int, int>> objectGroups; ///< a face kind, and the group that its faces join
    std::optional<double> creaseAngle;             ///< in radians
    bool controlsNormals = false;
};

/// Writes the two component lists, and the face kinds if the node has an output for them.
void outputComponents(MDataBlock& block, const FinishAttributes& attributes, const MObject& mesh,
                      const MeshBuilder& builder);

/// The faces of one kind, or of that and all higher ones. Vertices come in the order in which the faces reach them;
/// the UV ids are still the whole mesh's.
MeshBuilder extractFaces(const MeshBuilder& whole, unsigned kind, bool takesTheRest);
/// Gives an extracted part the UVs that it uses, in their order.
void takeOwnUVs(MeshBuilder& part, const MeshBuilder& whole, float shiftU, float shiftV);

/// Splits the builder's mesh by face kind among the elements of `OutSubMesh` that exist; the last takes all that are
/// left. On a node with UV offsets each keeps only its own UVs, shifted; otherwise it carries them all.
void buildSubMeshes(MDataBlock& block, const FinishAttributes& attributes, const MeshBuilder& whole);
