#pragma once

#include <maya/MFloatArray.h>
#include <maya/MFloatPointArray.h>
#include <maya/MFloatVectorArray.h>
#include <maya/MIntArray.h>
#include <maya/MPointArray.h>
#include <maya/MVectorArray.h>

/// How much of each kind of value one or more piece meshes have, and so where the next begins when they lie one
/// after another.
struct PieceMeshSizes {
    PieceMeshSizes& operator+=(const PieceMeshSizes& other)
    {
        points += other.points;
        polygons += other.polygons;
        connects += other.connects;
        uvs += other.uvs;
        uvIds += other.uvIds;
        return *this;
    }

    unsigned points = 0;
    unsigned polygons = 0;
    unsigned connects = 0;
    unsigned uvs = 0;
    unsigned uvIds = 0; ///< of the mapped polygons
};

/// The mesh of one piece of debris around the piece's own origin, every index counted within the piece. It is made
/// whole and then only shared: the values and nodes that carry a piece point to the same mesh, and none changes it.
/// The parameters set the precision of its points and normals.
template <class PointArray, class VectorArray>
struct PieceMeshOf {
    unsigned pointCount() const { return points.length(); }
    unsigned polygonCount() const { return polygonVertexCounts.length(); }
    unsigned uvCount() const { return uValues.length(); }
    unsigned connectCount() const { return polygonConnects.length(); }

    /// The UV ids of a polygon. One past those that the producer mapped has none.
    int uvIdCount(unsigned polygon) const { return polygon < polygonUvCounts.length() ? polygonUvCounts[polygon] : 0; }

    /// The UV ids of the polygons that are mapped, which may be fewer than `uvIds` holds.
    unsigned mappedUvIdCount() const
    {
        unsigned count = 0;
        for (unsigned polygon = 0; polygon < polygonCount(); ++polygon)
            count += static_cast<unsigned>(uvIdCount(polygon));
        return count;
    }

    PieceMeshSizes sizes() const
    {
        return {pointCount(), polygonCount(), connectCount(), uvCount(), mappedUvIdCount()};
    }

    PointArray points;
    PointArray restPoints;    ///< the points of the reference mesh
    VectorArray pointVectors; ///< the normals
    MIntArray polygonVertexCounts;
    MIntArray polygonTags;     ///< the `FaceKind` of each polygon
    MIntArray polygonConnects; ///< a point for each corner
    MFloatArray uValues;
    MFloatArray vValues;
    MIntArray polygonUvCounts; ///< one for each mapped polygon
    MIntArray uvIds;
    MIntArray extraInts; ///< a list that the producer hands on with the piece
};

/// As a slab or a sweep makes it, and the connections carry it.
using PieceMesh = PieceMeshOf<MPointArray, MVectorArray>;
/// In the precision of a take.
using StoredPieceMesh = PieceMeshOf<MFloatPointArray, MFloatVectorArray>;
