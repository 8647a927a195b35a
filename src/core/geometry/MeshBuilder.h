#pragma once

#include "core/geometry/HeldArrays.h"
#include "core/geometry/PolygonBuilder.h"

#include <maya/MFloatPointArray.h>

/// Builds the output meshes of the debris and damage nodes. The owner fills the arrays, points `handle` at an output
/// and calls one of the `create` operations, then `assignUVs` with the result.
class MeshBuilder : public PolygonBuilder {
public:
    explicit MeshBuilder(const MDataHandle& handle = MDataHandle(), bool isOutput = true);

    MObject createMesh();

    /// The same polygons over `refPoints`.
    MObject createRefMesh();

    /// The reference mesh of a placeholder: the same polygons over `points`.
    MObject createRefMeshFromCurrent();

    /// Overwrites the arrays with four tiny triangles far above the scene and creates them, for an output that has
    /// nothing to show and must not be empty.
    MObject createPlaceholderMesh();

    /// Empties all the arrays.
    void clear();
    /// The same, and frees their memory.
    void release();

    /// Its arrays, for what becomes of them once meshes are made (`HeldArrays`).
    MeshArrays arrays();

    MFloatPointArray points;
    MFloatPointArray refPoints;   ///< Rest positions, to which solid textures stick.
    MIntArray faceIds;            ///< Per polygon: its face kind.
    MObject refMeshData;          ///< The reference mesh made last.
    bool usesPlaceholder = false; ///< Kept by the owner: the last main mesh was the placeholder.
};
