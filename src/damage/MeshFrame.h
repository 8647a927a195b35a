#pragma once

#include "core/containers/BitSet.h"

#include <maya/MFloatArray.h>
#include <maya/MFloatPointArray.h>
#include <maya/MIntArray.h>
#include <maya/MObject.h>
#include <maya/MVector.h>
#include <maya/MVectorArray.h>

#include <optional>

class BakeData;
class MeshBuilder;

/// A slab's or sweep's whole mesh at one time, live or recorded, with what tells which faces are left of it.
struct MeshFrame {
    /// Whether the bake data describes that mesh, which `capture` needs.
    static bool canCapture(MObject mesh, const BakeData& bake);
    /// None when the bake data does not describe that mesh.
    static std::optional<MeshFrame> capture(MObject mesh, const BakeData& bake, const MVector& translation);

    unsigned faceCount() const { return polygonCounts.length(); }

    /// Whether the counts add up and every index is in range.
    bool isConsistent() const;

    /// Gives the builder the visible faces, on all the vertices, and returns the ids of those faces. The builder gets
    /// no normals from a live frame.
    MIntArray fill(MeshBuilder& builder, bool withBorder) const&;
    /// The same, but the builder borrows the points, reference points, normals and UVs, which the owner must take back
    /// before the frame is used again. A frame that shows no face, or a live one, lends nothing and is copied: false.
    bool lend(MeshBuilder& builder, bool withBorder);
    void takeBack(MeshBuilder& builder);
    /// The same from a frame that is not needed afterwards: the builder takes over its arrays, the polygons' arrays
    /// once they are narrowed to the faces shown, so that a mesh is not held twice. The frame is left empty.
    MIntArray fill(MeshBuilder& builder, bool withBorder) &&;

    MFloatPointArray points;
    MFloatPointArray refPoints;
    MVectorArray vectors; ///< normals; there need not be one for every vertex
    /// A live frame's normals, which stay in the bake data that brought them; `vectors` is then empty.
    const MVectorArray* liveVectors = nullptr;
    const MVectorArray& normals() const { return liveVectors ? *liveVectors : vectors; }
    MVector translation;

    MIntArray faceIds; ///< a face keeps its id from frame to frame
    MIntArray faceKinds;
    BitSet visible;
    MIntArray polygonCounts;
    MIntArray polygonConnects;

    MFloatArray uValues;
    MFloatArray vValues;
    MIntArray uvCounts; ///< one for each face, or none at all
    MIntArray uvIds;

private:
    /// Empties the builder for a mesh of this frame's vertices.
    void startBuilder(MeshBuilder& builder) const;
    /// Empties the builder and gives it the faces shown.
    MIntArray fillFaces(MeshBuilder& builder, bool withBorder) const;
    /// The points, reference points, normals and UVs, as `takeBack` returns them.
    void moveVertexData(MeshBuilder& builder);
    void copyVertexData(MeshBuilder& builder) const;
};
