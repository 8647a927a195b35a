#pragma once

#include "core/containers/BitSet.h"
#include "core/geometry/FaceKind.h"
#include "slab/SlabGrid.h"

#include <maya/MPoint.h>
#include <maya/MVector.h>

#include <ranges>
#include <span>
#include <vector>

/// A point of a piece's outline, and the edge and wall that start there.
struct SlabOutlinePoint {
    SlabUV uv;         ///< rounded to single precision
    int vertex = 0;    ///< in the upper layer
    int sharedId = 0;  ///< the same in every piece that has this point
    int neighbour = 0; ///< the piece across the edge; none when 0 or less
};

/// The outline points that bound an upper-layer vertex along its grid row and its grid column; -1 for none.
struct SlabOutlineBounds {
    int rowHigh = -1;
    int rowLow = -1;
    int columnHigh = -1;
    int columnLow = -1;
};

/// Joins two upper-layer vertices of a soft piece, and likewise the two below them.
struct SlabSpring {
    int a = 0;
    int b = 0;
};

/// A measurement of this frame step and of the one before.
struct SlabDistance {
    double current = 0;
    double previous = 0;

    double gain() const { return current - previous; }
};

/// One piece of a slab: a closed solid with an upper layer, a lower layer and a wall along each outline edge.
///
/// The vertices are those of the upper layer, those of the lower layer in the same order, and then the side vertices,
/// top to bottom for each outline point in turn. The faces are those of the upper layer, those of the lower layer, and
/// then `sideSegments()` for each wall.
struct SlabPiece {
    static constexpr int unshared = -1;

    bool dead = false;        ///< no solid could be built; implies `removed`
    bool removed = false;     ///< no longer part of the slab mesh
    bool detached = false;    ///< has come apart from its neighbours, so the walls between them open
    bool releasedNow = false; ///< became debris in this frame step, which outputs it once more, hidden

    // The regions that the piece's centre lies in.
    bool rigidFlag = false;
    bool stickyFlag = false;
    bool releaseFlag = false;

    SlabDistance distance;          ///< of the layer that releases the piece
    SlabDistance secondaryDistance; ///< of the layer that makes it shed secondary debris

    SlabUV uvCenter;
    SlabUV uvMin; ///< the outline's box, rounded to single precision
    SlabUV uvMax;
    MVector restCenter;
    MVector restCenterNormal;
    MVector refDirection; ///< from the centre to the first outline point, at rest
    int chordStart = 0;   ///< the upper vertex at one end of the outline's longest chord
    int chordEnd = 0;     ///< the lower vertex at the other end

    // Per vertex, in the deform layer's object space.
    std::vector<MPoint> restPoints;
    /// Per upper-layer vertex, the direction in which the layers were offset from the surface. The vertex below
    /// faces the other way, and a side vertex has a zero normal.
    std::vector<MVector> restNormals;
    /// Where the present frame step has put the vertices: room that the slab mesh lends the piece from the start of
    /// the step until it has joined the pieces.
    std::span<MPoint> points;
    std::span<MVector> normals;
    /// Vertices with the same id are welded in the slab mesh.
    std::vector<int> vertexSharedIds;

    // Per vertex: the topology layer that displaces it, that layer's two samples, and the outcome. None of them while
    // no topology layer has a source or relief, for then every sample and displacement is 0.
    std::vector<FaceKind> vertexLayers;
    std::vector<float> topoBefore;
    std::vector<float> topoAfter;
    std::vector<double> displacement;

    /// Per upper-layer vertex, as built.
    std::vector<SlabUV> vertexParams;
    /// Quad pieces only, from the first frame step in which the piece cracks.
    std::vector<SlabOutlineBounds> outlineBounds;
    /// Soft pieces only.
    std::vector<SlabSpring> springs;

    /// The present surface parameters of both layers' vertices, which a crack moves, and then the walls' UV strips.
    std::vector<float> uValues;
    std::vector<float> vValues;

    int firstFaceId = 0; ///< the faces are numbered slab-wide from here
    int layerFaceCount = 0;
    std::vector<int> faceVertexCounts;
    std::vector<int> faceVertices;
    std::vector<int> faceUVIds; ///< one for each entry of `faceVertices`
    std::vector<FaceKind> faceKinds;
    std::vector<bool> faceFlags; ///< visible; the walls between pieces are hidden until they open

    /// Counter-clockwise in parameter space.
    std::vector<SlabOutlinePoint> outline;
    BitSet outlineCracks; ///< the outline points that may crack
    BitSet outlineMarks;  ///< those that have
    /// Where the side vertices of each outline point lie between the upper layer (0) and the lower (1).
    std::vector<double> sideWeights;

    int vertexCount() const { return static_cast<int>(restPoints.size()); }
    int layerVertexCount() const { return static_cast<int>(vertexParams.size()); }
    int sideVertexStart() const { return 2 * layerVertexCount(); }
    int sideVerticesPerPoint() const { return static_cast<int>(sideWeights.size()); }
    int sideVertex(int point, int row) const { return sideVertexStart() + point * sideVerticesPerPoint() + row; }
    int below(int upperVertex) const { return upperVertex + layerVertexCount(); }

    int faceCount() const { return static_cast<int>(faceVertexCounts.size()); }
    int sideFaceStart() const { return 2 * layerFaceCount; }
    int sideSegments() const { return sideVerticesPerPoint() + 1; }
    int sideFace(int edge, int segment) const { return sideFaceStart() + edge * sideSegments() + segment; }

    int outlineSize() const { return static_cast<int>(outline.size()); }
    int nextOnOutline(int point) const { return point + 1 < outlineSize() ? point + 1 : 0; }
    int previousOnOutline(int point) const { return point > 0 ? point - 1 : outlineSize() - 1; }

    SlabUV uvAt(int entry) const { return {uValues[entry], vValues[entry]}; }

    /// Shows the wall of the edge that starts at an outline point.
    void openWall(int edge);
    /// Gives the piece an upper and a lower vertex of its own at an outline point. The side vertices stay welded.
    void unshare(int point);
    /// Lays the side vertices' rest points on the lines from the upper layer to the lower.
    void interpolateSideVertices();
    /// Gives back, once the piece is released, what only its motion, its relief and its cracks need. The slab mesh
    /// shows it once more, hidden, from what stays: its positions of this step, its faces, UVs, outline and walls.
    void dropMotionState();
    /// Gives back the memory of a piece that has left the slab. What is not geometry stays: its flags, which its
    /// neighbours still read, its measurements and its centre.
    void dropGeometry();
};

/// Indexed by piece number. Entry 0, and every number without cells, is `removed`.
using SlabPieces = std::vector<SlabPiece>;

/// The pieces that are still part of the slab, in order.
template <class Pieces>
auto livePieces(Pieces& pieces)
{
    return pieces | std::views::filter([](const SlabPiece& piece) { return !piece.removed; });
}
