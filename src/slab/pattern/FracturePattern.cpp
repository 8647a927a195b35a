/*
 * Lays a grid over the deform layer and gives its cells piece numbers. `buildGrid` settles the
 * grid size first, because an image replaces the size from the settings, and checks it before any
 * per-cell work on the surfaces. Brightness values become a piece-or-crack flag per cell, which
 * joins the trim flags and optional size groups in one `FractureField` for `growPieces`. Without
 * values, or when growth gives nothing, the grid and trim flags of the same field serve for
 * rectangular boxes instead.
 */
#include "slab/pattern/FracturePattern.h"

#include "core/geometry/Surface.h"
#include "core/node/Console.h"
#include "core/node/MapSampler.h"
#include "slab/SlabImage.h"
#include "slab/SlabLayers.h"
#include "slab/pattern/PieceGrowth.h"

#include <maya/MFnNurbsSurface.h>

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace {

/// One direction of the grid, so that bands can run along either.
struct Axis {
    int cellCount = 0;
    // Must be positive, since `layBands` advances by it. It has 64 bits so that a position plus a
    // huge size does not overflow before it is cut to the grid.
    std::int64_t boxSize = 1;
    int stride = 1; ///< From a cell's index to that of the next cell in this direction.
};

void fillBox(SlabCells& cells, Axis along, std::int64_t start, std::int64_t end, Axis across, std::int64_t band)
{
    const std::int64_t lastAlong = std::min<std::int64_t>(end, along.cellCount);
    const std::int64_t lastAcross = std::min<std::int64_t>(band + across.boxSize, across.cellCount);
    for (std::int64_t b = band; b < lastAcross; ++b) {
        for (std::int64_t a = start; a < lastAlong; ++a)
            cells.numbers[a * along.stride + b * across.stride] = cells.nextPiece;
    }
    // An empty box uses up a number too, so a piece number may have no cells.
    ++cells.nextPiece;
}

/// With `wrap`, a band begins with the overhang of the band before; after an exact fit that is an empty box.
void layBands(SlabCells& cells, Axis along, Axis across, bool wrap)
{
    std::int64_t firstSize = along.boxSize;
    for (std::int64_t band = 0; band < across.cellCount; band += across.boxSize) {
        std::int64_t end = 0;
        for (std::int64_t size = firstSize; end < along.cellCount; size = along.boxSize) {
            fillBox(cells, along, end, end + size, across, band);
            end += size;
        }
        // With 10 cells and boxes of 4, the first band ends at 12 and leaves an overhang of 2. The
        // second runs 2, 4, 4 and fits exactly, so the third starts with an empty box and then a
        // full one.
        if (wrap)
            firstSize = end - along.cellCount;
    }
}

/// Per cell, the distance of its centre from that of the cell to its left and of the cell below; 0 where there is none.
struct CellSpacing {
    std::vector<float> left;
    std::vector<float> below;
};

CellSpacing measureSpacing(const SlabGrid& grid, const Surface& source)
{
    CellSpacing spacing;
    // One row is enough: while cell x is measured, entry x - 1 already holds this row's centre and
    // entry x still holds the one from the row below.
    std::vector<MFloatPoint> row(grid.width);
    for (int y = 0; y < grid.height; ++y) {
        for (int x = 0; x < grid.width; ++x) {
            const MFloatPoint centre = worldPointAt(source, grid.cellCentre(x, y));
            spacing.left.push_back(x > 0 ? centre.distanceTo(row[x - 1]) : 0.0f);
            spacing.below.push_back(y > 0 ? centre.distanceTo(row[x]) : 0.0f);
            row[x] = centre;
        }
    }
    return spacing;
}

/// How many of the `room` cells from `cell` on, `stride` apart, are still free and together stay within `limit`.
int groupExtent(const std::vector<int>& groups, const std::vector<float>& spacing, int cell, int stride, int room,
                float limit)
{
    // The first cell counts whatever the limit, so a group is never empty. With a limit of 1 and
    // spacings of 0.3, the lengths 0.3, 0.6 and 0.9 pass and 1.2 stops the loop at an extent of 4.
    int extent = 1;
    for (float length = 0; extent < room && groups[cell + extent * stride] == 0; ++extent) {
        length += spacing[cell + extent * stride];
        if (length > limit)
            break;
    }
    return extent;
}

using CellValues = std::optional<std::vector<float>>;

constexpr const char* usingBoxes = "Using Default Data Map \n";

/// The grid takes the image's size.
CellValues readFractureFile(const MString& file, SlabGrid& grid)
{
    std::optional<SlabImage> image = SlabImage::read(file);
    // The grid is still untouched here, so the boxes that follow keep the size from the settings.
    if (!image) {
        printMessage("ERROR: Can't open file \n", usingBoxes);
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
            // The map coordinates run from 0 to 1 whatever the surface's parameter range; with a
            // width of 4 the first centre is at 0.125.
            sampler.add(worldPointAt(source, grid.cellCentre(x, y)), static_cast<float>((x + 0.5) / grid.width),
                        static_cast<float>((y + 0.5) / grid.height));
        }
    }
    CellValues values = sampler.sampleBrightness(mapName);
    if (!values)
        printMessage("Error sampling Fracture Map \n", usingBoxes);
    return values;
}

/// Values that are all equal stay as they are.
void normalizeValues(std::vector<float>& values)
{
    const float low = std::min(std::ranges::min(values), 1.0f);
    const float high = std::max(std::ranges::max(values), 0.0f);
    if (high == low)
        return;
    // Brightness from 0.2 to 0.6 is stretched to 0 to 1, so that 0.3 becomes 0.25.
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
    // Taken after normalizing, so that the mean and a threshold from the settings are both
    // compared with the stretched values.
    const float threshold = pattern.automaticThreshold ? meanValue(values) : pattern.threshold;

    std::vector<bool> onPieceSide(values.size());
    // A value equal to the threshold counts as bright: at 0.5 against 0.5 the cell is on the piece
    // side only when `piecesAreDark` is off.
    for (std::size_t cell = 0; cell < values.size(); ++cell)
        onPieceSide[cell] = (threshold > values[cell]) == pattern.piecesAreDark;
    return onPieceSide;
}

/// The cells within the margins, and those whose lower left corner a trimmed surface has lost.
std::vector<bool> findTrimmedCells(const SlabGrid& grid, const SlabTrimSettings& trim, const Surface& deform)
{
    const bool hasTrimCurves = deform.surfaceFn.isTrimmedSurface();
    // Everything starts out trimmed and the loops visit only what lies inside the margins. Margins
    // that meet or overlap therefore leave the whole grid trimmed.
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
    // Trimming comes after numbering, so the margins cut into the box layout without shifting it.
    for (std::size_t cell = 0; cell < cells.numbers.size(); ++cell) {
        if (field.trimmed[cell])
            cells.numbers[cell] = SlabCells::trimmed;
    }
    return cells;
}

} // namespace

SlabCells buildBoxPattern(const SlabGrid& grid, const SlabBoxSettings& boxes)
{
    SlabCells cells{.grid = grid, .numbers = std::vector<int>(grid.cellCount(), 0), .isBoxPattern = true};
    // Cells are stored row by row, so a step in U moves the index by 1 and a step in V by the
    // grid's width.
    const Axis u{grid.width, boxes.sizeU, 1};
    const Axis v{grid.height, boxes.sizeV, grid.width};
    switch (boxes.wrap) {
    case SlabBoxWrap::None:
        layBands(cells, u, v, false);
        break;
    case SlabBoxWrap::AlongU:
        layBands(cells, u, v, true);
        break;
    // The axes swap roles: bands become columns, and the overhang carries on from the top of one
    // to the bottom of the next.
    case SlabBoxWrap::AlongV:
        layBands(cells, v, u, true);
        break;
    }
    return cells;
}

std::vector<int> buildSizeGroups(const SlabGrid& grid, const Surface& source, int percentage)
{
    const CellSpacing spacing = measureSpacing(grid, source);
    // The limits are relative to the widest spacing on the whole grid: 20 percent of a largest
    // spacing of 5 allows a group to span 1.
    const float share = static_cast<float>(percentage) / 100.0f;
    const float limitU = share * std::ranges::max(spacing.left);
    const float limitV = share * std::ranges::max(spacing.below);

    std::vector<int> groups(grid.cellCount(), 0);
    int group = 0;
    for (int y = 0; y < grid.height; ++y) {
        for (int x = 0; x < grid.width; ++x) {
            const int cell = grid.cellIndex(x, y);
            if (groups[cell] != 0)
                continue;
            // Testing the bottom row and the left column for free cells is enough. An earlier
            // group that reached into the rectangle would have started at or below row y, and so
            // would also cover part of the bottom row.
            const int width = groupExtent(groups, spacing.left, cell, 1, grid.width - x, limitU);
            const int height = groupExtent(groups, spacing.below, cell, grid.width, grid.height - y, limitV);
            ++group;
            for (int row = y; row < y + height; ++row)
                std::fill_n(groups.begin() + grid.cellIndex(x, row), width, group);
        }
    }
    return groups;
}

SlabCells buildGrid(const SlabPatternSettings& pattern, const SlabLayers& layers)
{
    FractureField field;
    // A reference, so that the size `readFractureFile` sets also reaches the field handed to
    // `growPieces`.
    SlabGrid& grid = field.grid;
    grid = {parameterRangeOf(*layers.deform), pattern.sizeU, pattern.sizeV};

    CellValues values;
    if (pattern.option == SlabFractureOption::File)
        values = readFractureFile(pattern.file, grid);
    // Has to follow the image, which may have changed the size, and precede the loops that index
    // cells with an int.
    if (!grid.idsFitAnInt()) {
        printMessage("ERROR: Fracture grid of ", grid.width, " x ", grid.height, " cells is too large \n");
        return {};
    }
    if (pattern.option == SlabFractureOption::Map)
        values = sampleFractureMap(pattern.mapName, grid, *layers.source);

    field.trimmed = findTrimmedCells(grid, pattern.trim, *layers.deform);
    if (values) {
        field.onPieceSide = findPieceSide(std::move(*values), pattern);
        if (pattern.useMinDebrisSize)
            field.sizeGroups = buildSizeGroups(grid, *layers.source, pattern.minDebrisPercentage);
        // `growPieces` only reads the field, so the trim flags are still there for the boxes when
        // it gives nothing.
        if (std::optional<SlabCells> grown = growPieces(field))
            return std::move(*grown);
    }
    return trimmedBoxes(field, pattern.boxes);
}
