#include "slab/pattern/FracturePattern.h"

#include "core/geometry/Surface.h"
#include "core/node/MapSampler.h"
#include "slab/SlabImage.h"
#include "slab/pattern/BoxPattern.h"
#include "slab/pattern/PieceGrowth.h"
#include "slab/pattern/SizeGroups.h"

#include <maya/MFnNurbsSurface.h>

#include <algorithm>
#include <iostream>
#include <numeric>

namespace {

using CellValues = std::optional<std::vector<float>>;

constexpr const char* usingBoxes = "Using Default Data Map \n";

/// The grid takes the image's size.
CellValues readFractureFile(const MString& file, SlabGrid& grid)
{
    std::optional<SlabImage> image = SlabImage::read(file);
    if (!image) {
        std::cout << "ERROR: Can't open file \n" << usingBoxes;
        return std::nullopt;
    }
    grid.width = image->width;
    grid.height = image->height;
    return std::move(image->brightness);
}

CellValues sampleFractureMap(const MString& mapName, const SlabGrid& grid, const Surface& source)
{
    MapSampler sampler;
    for (int y = 0; y < grid.height; ++y) {
        for (int x = 0; x < grid.width; ++x) {
            sampler.add(worldPointAt(source, grid.cellCentre(x, y)), static_cast<float>((x + 0.5) / grid.width),
                        static_cast<float>((y + 0.5) / grid.height));
        }
    }
    CellValues values = sampler.sampleBrightness(mapName);
    if (!values)
        std::cout << "Error sampling Fracture Map \n" << usingBoxes;
    return values;
}

/// Values that are all equal stay as they are.
void normalizeValues(std::vector<float>& values)
{
    const float low = std::min(std::ranges::min(values), 1.0f);
    const float high = std::max(std::ranges::max(values), 0.0f);
    if (high == low)
        return;
    for (float& value : values)
        value = (value - low) / (high - low);
}

float meanValue(const std::vector<float>& values)
{
    return std::accumulate(values.begin(), values.end(), 0.0f) / static_cast<float>(values.size());
}

std::vector<bool> findPieceSide(std::vector<float> values, const SlabPatternSettings& pattern)
{
    if (pattern.normalize)
        normalizeValues(values);
    const float threshold = pattern.automaticThreshold ? meanValue(values) : pattern.threshold;

    std::vector<bool> onPieceSide(values.size());
    for (std::size_t cell = 0; cell < values.size(); ++cell)
        onPieceSide[cell] = (threshold > values[cell]) == pattern.piecesAreDark;
    return onPieceSide;
}

/// The cells within the margins, and those whose lower left corner a trimmed surface has lost.
std::vector<bool> findTrimmedCells(const SlabGrid& grid, const SlabTrimSettings& trim, const Surface& deform)
{
    const bool hasTrimCurves = deform.surfaceFn.isTrimmedSurface();
    std::vector<bool> trimmed(grid.cellCount(), true);
    for (int y = trim.startV; y < grid.height - trim.endV; ++y) {
        for (int x = trim.startU; x < grid.width - trim.endU; ++x) {
            const SlabUV corner = grid.paramsAt(x, y);
            trimmed[grid.cellIndex(x, y)] = hasTrimCurves && !deform.isPointInTrimmedRegion(corner.u, corner.v);
        }
    }
    return trimmed;
}

SlabCells trimmedBoxes(const FractureField& field, const SlabBoxSettings& boxes)
{
    SlabCells cells = buildBoxPattern(field.grid, boxes);
    for (std::size_t cell = 0; cell < cells.numbers.size(); ++cell) {
        if (field.trimmed[cell])
            cells.numbers[cell] = SlabCells::trimmed;
    }
    return cells;
}

} // namespace

SlabCells buildGrid(const SlabPatternSettings& pattern, const SlabLayers& layers)
{
    FractureField field;
    SlabGrid& grid = field.grid;
    grid = {parameterRangeOf(*layers.deform), pattern.sizeU, pattern.sizeV};

    CellValues values;
    if (pattern.option == SlabFractureOption::File)
        values = readFractureFile(pattern.file, grid);
    if (!grid.idsFitAnInt()) {
        std::cout << "ERROR: Fracture grid of " << grid.width << " x " << grid.height << " cells is too large \n";
        return {};
    }
    if (pattern.option == SlabFractureOption::Map)
        values = sampleFractureMap(pattern.mapName, grid, *layers.source);

    field.trimmed = findTrimmedCells(grid, pattern.trim, *layers.deform);
    if (values) {
        field.onPieceSide = findPieceSide(std::move(*values), pattern);
        if (pattern.useMinDebrisSize)
            field.sizeGroups = buildSizeGroups(grid, *layers.source, pattern.minDebrisPercentage);
        if (std::optional<SlabCells> grown = growPieces(field))
            return std::move(*grown);
    }
    return trimmedBoxes(field, pattern.boxes);
}
