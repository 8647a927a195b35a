/*
 * Traces the outline of each numbered piece, simplifies the outlines together and raises a solid
 * from each. Outlines, centres and the returned pieces share one index, the piece number, so an
 * outline too small to build still fills its slot with a dead piece.
 */
#include "slab/solid/SlabCutting.h"

#include "slab/outline/OutlineSimplification.h"
#include "slab/outline/OutlineTracing.h"
#include "slab/solid/SlabSolidBuilder.h"

namespace {

/// The mean of the cell centres, for each piece number that has cells.
std::vector<SlabUV> findUVCentres(const SlabCells& cells)
{
    std::vector<SlabUV> centres(cells.nextPiece + 1);
    for (int y = 0; y < cells.grid.height; ++y) {
        for (int x = 0; x < cells.grid.width; ++x) {
            if (const int number = cells.at(x, y); number > 0) {
                const SlabUV centre = cells.grid.cellCentre(x, y);
                centres[number].u += centre.u;
                centres[number].v += centre.v;
            }
        }
    }

    const std::vector<int> sizes = cells.countCells();
    for (std::size_t number = 1; number < centres.size(); ++number) {
        // A number without cells is skipped, which avoids a division by zero.
        if (sizes[number] > 0)
            centres[number] = {centres[number].u / sizes[number], centres[number].v / sizes[number]};
    }
    return centres;
}

} // namespace

SlabPieces buildPieces(const SlabCells& cells, const RockSettings& settings, const SlabLayers& layers)
{
    std::vector<PieceOutline> outlines = traceOutlines(cells);
    simplifyOutlines(outlines, cells, settings.optimizeOuterEdges);
    const std::vector<SlabUV> centres = findUVCentres(cells);

    SlabSolidBuilder builder(settings, layers, cells.grid);
    SlabPieces pieces;
    pieces.reserve(outlines.size());
    // In ascending order, because the builder carries its running face number from piece to piece.
    for (std::size_t number = 0; number < outlines.size(); ++number)
        pieces.push_back(builder.buildPiece(outlines[number], centres[number]));
    return pieces;
}
