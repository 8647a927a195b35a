/*
 * Turns map brightness, image pixels and ramps into one relief number per vertex of the live
 * pieces. One pass over the pieces gathers the values in a flat list and a second deals them out
 * again, so both must visit pieces and vertices in the same order. Map and image values replace
 * the samples, while the ramp is added to them, so a layer's ramp has to come after its side
 * samples. A source that cannot be read has its option set to None, and later calls then skip it.
 */
#include "slab/topology/TopoSampler.h"

#include "core/math/Conversions.h"
#include "core/node/Console.h"
#include "core/node/MapSampler.h"
#include "slab/SlabImage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

bool isMap(TopoOption option)
{
    return option == TopoOption::Map || option == TopoOption::AnimatedMap;
}

float reliefOf(double brightness, const TopoSource& source)
{
    // A root of a negative brightness would be NaN, so zero and below skip the gamma. With gamma 2
    // and threshold 0.5, a brightness of 0.25 becomes 0.5 and gives a relief of 0.
    if (source.gamma != 1 && brightness > 0)
        brightness = std::pow(brightness, 1 / source.gamma);
    return static_cast<float>(brightness - source.threshold);
}

std::optional<std::vector<float>> sampleRelief(MapSampler& sampler, TopoSource& source)
{
    // Having no points is not a failure: the source keeps its option and can be sampled again
    // later.
    if (sampler.count() == 0)
        return std::nullopt;

    std::optional<std::vector<float>> values = sampler.sampleBrightness(source.mapName);
    if (!values) {
        printMessage("Error sampling Topo Map \n");
        source.option = TopoOption::None;
        return std::nullopt;
    }
    for (float& value : *values)
        value = reliefOf(value, source);
    return values;
}

/// The image is spread over the grid's vertices, one more than its cells, so its far edges are never reached.
float reliefInImage(const SlabImage& image, SlabUV uv, const SlabGrid& grid, const TopoSource& source)
{
    // Dividing by du() gives the vertex's number along u. On a grid 9 cells wide with an image 100
    // pixels wide, the last vertex, number 9, reads column 9 / 10 * 100 = 90.
    const int column = truncateToInt((uv.u - grid.range.uStart) / grid.du() * (1.0 / (grid.width + 1)) * image.width);
    const int row = truncateToInt((uv.v - grid.range.vStart) / grid.dv() * (1.0 / (grid.height + 1)) * image.height);
    const std::int64_t pixel = std::int64_t{row} * image.width + column;
    if (pixel >= 0 && pixel < std::ssize(image.brightness))
        return reliefOf(image.brightness[pixel], source);
    // An index exactly one past the last pixel gives 0 without a message.
    if (pixel != std::ssize(image.brightness))
        printMessage("out of bounds \n");
    return 0;
}

/// The outer ramp keeps to the border of a surface whose parameters run from 0 to 1.
bool isOnUnitBorder(SlabUV uv)
{
    return uv.u >= 1 || uv.u <= 0 || uv.v >= 1 || uv.v <= 0;
}

} // namespace

// Only references are kept, so the pieces, the surface and the grid must outlive the sampler.
TopoSampler::TopoSampler(SlabPieces& pieces, const Surface& surface, const SlabGrid& grid)
    : m_pieces(pieces), m_surface(surface), m_grid(grid)
{
}

void TopoSampler::sampleTopoFaces(TopoSource& source, FaceKind layer, TopoSamples samples) const
{
    const std::optional<std::vector<float>> values = isMap(source.option)                ? facesFromMap(source)
                                                     : source.option == TopoOption::File ? facesFromFile(source)
                                                                                         : std::nullopt;
    if (!values)
        return;

    auto value = values->begin();
    for (SlabPiece& piece : livePieces(m_pieces)) {
        // Upper vertices start at 0 and their lower counterparts at below(0). The samples are
        // written in place, so the vector must already have room for the layer.
        const int firstVertex = layer == FaceKind::Upper ? 0 : piece.below(0);
        std::copy_n(value, piece.layerVertexCount(), (piece.*samples).begin() + firstVertex);
        value += piece.layerVertexCount();
    }
}

std::optional<std::vector<float>> TopoSampler::facesFromMap(TopoSource& source) const
{
    MapSampler sampler;
    for (const SlabPiece& piece : livePieces(m_pieces)) {
        for (int vertex = 0; vertex < piece.layerVertexCount(); ++vertex)
            sampler.add(worldPointAt(m_surface, piece.uvAt(vertex)), piece.uValues[vertex], piece.vValues[vertex]);
    }
    return sampleRelief(sampler, source);
}

std::optional<std::vector<float>> TopoSampler::facesFromFile(TopoSource& source) const
{
    const std::optional<SlabImage> image = SlabImage::read(source.file);
    if (!image) {
        printMessage("ERROR: Can't open Topo File: ", source.file, "\n");
        source.option = TopoOption::None;
        return std::nullopt;
    }

    std::vector<float> values;
    for (const SlabPiece& piece : livePieces(m_pieces)) {
        for (int vertex = 0; vertex < piece.layerVertexCount(); ++vertex)
            values.push_back(reliefInImage(*image, piece.uvAt(vertex), m_grid, source));
    }
    return values;
}

bool TopoSampler::sampleTopoSides(TopoSource& source, FaceKind layer, TopoSamples samples) const
{
    if (!isMap(source.option))
        return false;

    // The UV entry with a side vertex's index lies on some wall strip, but not at that vertex. The relief of existing
    // scenes depends on it.
    MapSampler sampler;
    for (const SlabPiece& piece : livePieces(m_pieces)) {
        for (int vertex = piece.sideVertexStart(); vertex < piece.vertexCount(); ++vertex)
            sampler.add(piece.restPoints[vertex], piece.uValues[vertex], piece.vValues[vertex]);
    }
    const std::optional<std::vector<float>> values = sampleRelief(sampler, source);
    if (!values)
        return false;

    // The list holds a value for every side vertex, inner and outer alike, so the iterator
    // advances even where the layer does not match.
    auto value = values->begin();
    for (SlabPiece& piece : livePieces(m_pieces)) {
        for (int vertex = piece.sideVertexStart(); vertex < piece.vertexCount(); ++vertex, ++value) {
            if (piece.vertexLayers[vertex] == layer)
                (piece.*samples)[vertex] = *value;
        }
    }
    return true;
}

void TopoSampler::addTopoRamp(const TopoLayer& settings, FaceKind layer, TopoSamples samples) const
{
    if (!settings.sampleRamp)
        return;

    // All pieces with side vertices have the same profile.
    std::vector<float> heights;
    for (SlabPiece& piece : livePieces(m_pieces)) {
        // The loop starts at the number of heights already known, so the ramp is evaluated once
        // per row. If the first piece has 4 weights it adds 4 heights, and later pieces start at 4
        // and add none. A piece without weights adds none either.
        for (std::size_t row = heights.size(); row < piece.sideWeights.size(); ++row)
            heights.push_back(static_cast<float>(settings.ramp.evaluate(piece.sideWeights[row]) * settings.rampScale));

        for (int point = 0; point < piece.outlineSize(); ++point) {
            if (layer == FaceKind::OuterSide && !isOnUnitBorder(piece.outline[point].uv))
                continue;
            for (int row = 0; row < piece.sideVerticesPerPoint(); ++row) {
                if (const int vertex = piece.sideVertex(point, row); piece.vertexLayers[vertex] == layer)
                    (piece.*samples)[vertex] += heights[row];
            }
        }
    }
}
