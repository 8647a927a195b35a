/*
 * Samples the relief sources into each piece and blends them into one displacement per vertex.
 * loadTopology fills the before and after samples at a rebuild; updateTopology then renews the
 * animated ones in each frame step and blends anew. Both rely on the relief arrays, which a piece
 * gets only once there is something to sample or displace.
 */
#include "slab/topology/SlabTopology.h"

#include <algorithm>

namespace {

/// A side vertex at which an outer wall meets an inner one belongs to the outer. Every sample starts at 0.
void classifyTopoVertices(SlabPiece& piece)
{
    // One face speaks for the whole wall, since appendWall gives all its rows the same kind.
    const auto isOuter = [&](int edge) { return piece.faceKinds[piece.sideFace(edge, 0)] == FaceKind::OuterSide; };
    piece.vertexLayers.assign(piece.layerVertexCount(), FaceKind::Upper);
    piece.vertexLayers.resize(piece.sideVertexStart(), FaceKind::Lower);
    for (int point = 0; point < piece.outlineSize(); ++point) {
        const bool outer = isOuter(point) || isOuter(piece.previousOnOutline(point));
        // resize leaves earlier entries alone, so each pass labels just this point's column, from
        // the walls on either side of it.
        piece.vertexLayers.resize(piece.sideVertex(point + 1, 0), outer ? FaceKind::OuterSide : FaceKind::InnerSide);
    }

    piece.topoBefore.assign(piece.vertexCount(), 0);
    piece.topoAfter.assign(piece.vertexCount(), 0);
    piece.displacement.assign(piece.vertexCount(), 0);
}

bool canBlend(const TopoLayer& layer)
{
    switch (layer.blendMode) {
    case TopoBlendMode::BeforeOnly:
        return layer.before.option != TopoOption::None;
    case TopoBlendMode::AfterOnly:
        return layer.after.option != TopoOption::None;
    case TopoBlendMode::None:
    case TopoBlendMode::ControlledAdd:
    case TopoBlendMode::ControlledSwap:
        return true;
    }
    return false;
}

/// Without a blend mode this is the ramp alone, which is part of the samples.
double displacementOf(const SlabPiece& piece, int vertex, const TopoLayer& layer, const SlabLayers& layers)
{
    // Scale and offset are applied here, not in the samples, so a change to them shows at the next
    // blend without sampling again. A ramp in the samples is scaled along with them.
    const double before = piece.topoBefore[vertex] * layer.before.scale + layer.before.offset;
    const double after = piece.topoAfter[vertex] * layer.after.scale + layer.after.offset;
    if (layer.blendMode == TopoBlendMode::None || layer.blendMode == TopoBlendMode::BeforeOnly)
        return before;
    if (layer.blendMode == TopoBlendMode::AfterOnly)
        return after;

    const double delta = layers.deltaAt(layers.control(layer.blendControl), piece.uvAt(vertex));
    if (layer.blendMode == TopoBlendMode::ControlledAdd)
        return before + after * delta;
    // The first part fades out by delta 1 while the second grows with the square: before 1 and
    // after 2 give 0.5 + 0.5 = 1 at delta 0.5, 2 at delta 1 and 8 at delta 2.
    return (delta < 1 ? (1 - delta) * before : 0) + after * delta * delta;
}

} // namespace

SlabTopology::SlabTopology(SlabPieces& pieces, TopoLayers& topology, const SlabLayers& layers, const SlabGrid& grid)
    : m_pieces(pieces), m_topology(topology), m_layers(layers), m_sampler(pieces, *layers.source, grid)
{
}

bool SlabTopology::hasSources() const
{
    return std::ranges::any_of(topoLayerKinds, [&](FaceKind kind) {
        return m_topology[kind].before.option != TopoOption::None || m_topology[kind].after.option != TopoOption::None;
    });
}

bool SlabTopology::hasRelief() const
{
    return std::ranges::any_of(topoLayerKinds, [&](FaceKind kind) { return m_topology[kind].hasRelief(); });
}

void SlabTopology::makeReliefArrays()
{
    for (SlabPiece& piece : livePieces(m_pieces)) {
        // A piece that has its arrays is skipped, as classifying it again would reset its samples
        // to 0.
        if (piece.vertexLayers.empty())
            classifyTopoVertices(piece);
    }
}

void SlabTopology::loadTopology()
{
    // Without a source there is nothing to sample, and without relief nothing to displace: the samples would all be
    // 0. The pieces are spared the arrays until a layer gains relief.
    if (!hasSources() && !hasRelief())
        return;
    makeReliefArrays();
    loadFaces(FaceKind::Upper);
    loadFaces(FaceKind::Lower);
    loadWalls(FaceKind::OuterSide);
    loadWalls(FaceKind::InnerSide);
}

void SlabTopology::updateTopology()
{
    // A layer may have gained relief since the rebuild, and blend reads vertexLayers without a
    // check.
    if (hasRelief())
        makeReliefArrays();
    for (const FaceKind kind : topoLayerKinds) {
        resampleIfAnimated(kind, m_topology[kind].before, &SlabPiece::topoBefore);
        resampleIfAnimated(kind, m_topology[kind].after, &SlabPiece::topoAfter);
    }
    // Only after all the sampling, so that canBlend already notices a source that was switched off
    // there.
    for (const FaceKind kind : topoLayerKinds)
        blend(kind);
}

void SlabTopology::loadFaces(FaceKind kind)
{
    m_sampler.sampleTopoFaces(m_topology[kind].before, kind, &SlabPiece::topoBefore);
    m_sampler.sampleTopoFaces(m_topology[kind].after, kind, &SlabPiece::topoAfter);
}

void SlabTopology::loadWalls(FaceKind kind)
{
    TopoLayer& layer = m_topology[kind];
    if (layer.blendMode != TopoBlendMode::None) {
        m_sampler.sampleTopoSides(layer.before, kind, &SlabPiece::topoBefore);
        m_sampler.sampleTopoSides(layer.after, kind, &SlabPiece::topoAfter);
    }
    // The ramp is added to what the sampling wrote, so it must come second, and it goes into both
    // sets because the blend mode may read either.
    m_sampler.addTopoRamp(layer, kind, &SlabPiece::topoBefore);
    m_sampler.addTopoRamp(layer, kind, &SlabPiece::topoAfter);
}

void SlabTopology::resampleIfAnimated(FaceKind kind, TopoSource& source, TopoSamples samples)
{
    if (source.option != TopoOption::AnimatedMap)
        return;
    if (!isWallKind(kind))
        m_sampler.sampleTopoFaces(source, kind, samples);
    // Samples that were not replaced still have the ramp in them.
    else if (m_topology[kind].blendMode != TopoBlendMode::None && m_sampler.sampleTopoSides(source, kind, samples))
        m_sampler.addTopoRamp(m_topology[kind], kind, samples);
}

void SlabTopology::blend(FaceKind kind)
{
    TopoLayer& layer = m_topology[kind];
    if (!canBlend(layer)) {
        // Written to the layer itself, so the change outlasts this call.
        layer.blendMode = TopoBlendMode::None;
        return;
    }
    if (!layer.hasRelief())
        return;

    for (SlabPiece& piece : livePieces(m_pieces)) {
        for (int vertex = 0; vertex < piece.vertexCount(); ++vertex) {
            // A vertex belongs to exactly one layer, so the passes for the different kinds never
            // overwrite one another.
            if (piece.vertexLayers[vertex] == kind)
                piece.displacement[vertex] = displacementOf(piece, vertex, layer, m_layers);
        }
    }
}
