#include "slab/motion/SoftMotion.h"

#include "core/math/Conversions.h"

#include <maya/MFloatPointArray.h>
#include <maya/MFnMesh.h>
#include <maya/MFnMeshData.h>
#include <maya/MIntArray.h>
#include <maya/MItMeshEdge.h>
#include <maya/MObject.h>
#include <maya/MPoint.h>

#include <span>

namespace {

struct SoftLayer {
    int firstVertex = 0;
    double depth = 0;  ///< below the upper layer
    double facing = 1; ///< along the surface normal, or against it
    bool displaced = false;
    int relaxPasses = 0;
};

/// The upper layer as Maya mesh data, for the order of its edges: relaxing depends on the order of the springs.
MObject upperLayerMesh(const SlabPiece& piece)
{
    MFloatPointArray points;
    for (int vertex = 0; vertex < piece.layerVertexCount(); ++vertex)
        points.append(toFloat(piece.restPoints[vertex]));
    MIntArray counts;
    MIntArray connects;
    for (int face = 0; face < piece.layerFaceCount; ++face) {
        counts.append(piece.faceVertexCounts[face]);
        for (int corner = 0; corner < piece.faceVertexCounts[face]; ++corner)
            connects.append(piece.faceVertices[connects.length()]);
    }
    MObject data = MFnMeshData().create();
    MFnMesh().create(piece.layerVertexCount(), piece.layerFaceCount, points, counts, connects, data);
    return data;
}

std::vector<double> restLengths(const SlabPiece& piece, const SoftLayer& layer, double normalOffset,
                                const Surface& source)
{
    std::vector<MPoint> points;
    points.reserve(piece.layerVertexCount());
    for (int i = 0; i < piece.layerVertexCount(); ++i) {
        const SlabUV uv = piece.uvAt(layer.firstVertex + i);
        const MVector normal = normalAt(source, uv);
        points.push_back(pointAt(source, uv) - normal * layer.depth + normal * normalOffset);
    }

    std::vector<double> lengths;
    lengths.reserve(piece.springs.size());
    for (const SlabSpring& spring : piece.springs)
        lengths.push_back(points[spring.a].distanceTo(points[spring.b]));
    return lengths;
}

/// Moves both ends towards the rest length, by a step that needs no square root.
void relax(MPoint& a, MPoint& b, double restLength)
{
    const MVector span = b - a;
    const double sum = restLength * restLength + span * span;
    if (sum == 0)
        return;
    const MVector step = span * (restLength * restLength / sum - 0.5);
    a -= step;
    b += step;
}

void updateLayer(SlabPiece& piece, const SoftLayer& layer, double normalOffset, const SlabLayers& layers)
{
    for (int vertex = layer.firstVertex; vertex < layer.firstVertex + piece.layerVertexCount(); ++vertex) {
        const SlabUV uv = piece.uvAt(vertex);
        const MVector normal = normalAt(*layers.deform, uv);
        const double height = (layer.displaced ? piece.displacement[vertex] : 0) + normalOffset;
        piece.points[vertex] = pointAt(*layers.deform, uv) - normal * layer.depth + normal * height;
        piece.normals[vertex] = normal * layer.facing;
    }
    if (layer.relaxPasses <= 0)
        return;

    const std::vector<double> lengths = restLengths(piece, layer, normalOffset, *layers.source);
    const std::span<MPoint> points = piece.points.subspan(layer.firstVertex);
    for (int pass = 0; pass < layer.relaxPasses; ++pass) {
        for (std::size_t i = 0; i < lengths.size(); ++i)
            relax(points[piece.springs[i].a], points[piece.springs[i].b], lengths[i]);
    }
}

} // namespace

std::vector<SlabSpring> buildSprings(const SlabPiece& piece)
{
    std::vector<SlabSpring> springs;
    auto corner = piece.faceVertices.begin();
    for (int face = 0; face < piece.layerFaceCount; corner += piece.faceVertexCounts[face++]) {
        if (piece.faceVertexCounts[face] == 4)
            springs.insert(springs.end(), {{corner[0], corner[2]}, {corner[1], corner[3]}});
    }
    MObject mesh = upperLayerMesh(piece);
    for (MItMeshEdge edge(mesh); !edge.isDone(); edge.next())
        springs.push_back({edge.index(0), edge.index(1)});
    return springs;
}

void updateSoftPiece(SlabPiece& piece, const RockSettings& settings, const SlabLayers& layers)
{
    const SoftLayer upper{.displaced = settings.topology[FaceKind::Upper].hasRelief(),
                          .relaxPasses = settings.motion.relaxUpper};
    const SoftLayer lower{.firstVertex = piece.below(0),
                          .depth = settings.solid.thickness,
                          .facing = -1,
                          .displaced = settings.topology[FaceKind::Lower].hasRelief(),
                          .relaxPasses = settings.motion.relaxLower};

    updateLayer(piece, upper, settings.solid.normalOffset, layers);
    updateLayer(piece, lower, settings.solid.normalOffset, layers);
}
