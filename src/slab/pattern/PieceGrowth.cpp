#include "slab/pattern/PieceGrowth.h"

#include "core/Effect.h"
#include "core/math/GridCoord.h"

#include <maya/MIntArray.h>

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <queue>
#include <utility>

namespace {

/// Pieces grow in step for this many rings of cells; what is left then goes to whichever piece reaches it first.
constexpr int evenPasses = 50;
constexpr int largestSpeck = 4;

// While pieces grow, a cell that piece p will take in the next pass holds -p.
constexpr int unassigned = 0;
constexpr int excluded = std::numeric_limits<int>::min();

const std::array<GridCoord, 4> fillOrder{GridCoord(0, -1), GridCoord(0, 1), GridCoord(-1, 0), GridCoord(1, 0)};

class Growth {
public:
    explicit Growth(const FractureField& field) : m_field(field)
    {
        m_cells.grid = field.grid;
        m_cells.numbers.reserve(field.trimmed.size());
        for (const bool isTrimmed : field.trimmed)
            m_cells.numbers.push_back(isTrimmed ? excluded : unassigned);
    }

    std::optional<SlabCells> run()
    {
        plantSeeds();
        for (int pass = 1; !m_claimed.empty(); ++pass)
            pass <= evenPasses ? growOneRing() : sweepClaims();

        const bool stalled = std::ranges::find(m_cells.numbers, unassigned) != m_cells.numbers.end();
        if (stalled || m_cells.nextPiece < 3)
            return std::nullopt;
        std::ranges::replace(m_cells.numbers, excluded, SlabCells::trimmed);
        return std::move(m_cells);
    }

private:
    struct Visit {
        GridCoord cell;
        std::size_t nextSide = 0;
    };

    void plantSeeds()
    {
        for (int cell = 0; cell < m_cells.grid.cellCount(); ++cell) {
            if (m_cells.numbers[cell] == unassigned && m_field.onPieceSide[cell]) {
                m_cells.numbers[cell] = m_cells.nextPiece++;
                floodFill(cell);
            }
        }
    }

    void growOneRing()
    {
        std::vector<int> ring = std::exchange(m_claimed, {});
        std::ranges::sort(ring);
        for (const int cell : ring)
            takeClaimed(cell);
        for (const int cell : ring)
            floodFill(cell);
    }

    /// Takes the claimed cells in storage order, together with those that are claimed further on during the sweep.
    void sweepClaims()
    {
        std::priority_queue ahead(std::greater<int>(), std::exchange(m_claimed, {}));
        std::vector<int> behind;
        while (!ahead.empty()) {
            const int cell = ahead.top();
            ahead.pop();
            takeClaimed(cell);
            floodFill(cell);
            for (const int claim : m_claimed)
                claim > cell ? ahead.push(claim) : behind.push_back(claim);
            m_claimed.clear();
        }
        m_claimed = std::move(behind);
    }

    void takeClaimed(int cell) { m_cells.numbers[cell] = -m_cells.numbers[cell]; }

    bool joins(int cell, int from) const
    {
        return m_field.onPieceSide[cell] ||
               (!m_field.sizeGroups.empty() && m_field.sizeGroups[cell] == m_field.sizeGroups[from]);
    }

    /// Spreads the piece of `start` over the free cells that join it and claims the free cells around them.
    /// Depth first, on a stack of its own: one piece of an image can have millions of cells.
    void floodFill(int start)
    {
        const SlabGrid& grid = m_cells.grid;
        const int piece = m_cells.numbers[start];
        m_path.push_back({GridCoord(start % grid.width, start / grid.width)});
        while (!m_path.empty()) {
            const GridCoord from = m_path.back().cell;
            const GridCoord to = from + fillOrder[m_path.back().nextSide];
            if (++m_path.back().nextSide == fillOrder.size())
                m_path.pop_back();
            if (!grid.hasCell(to.x, to.y) || m_cells.at(to.x, to.y) != unassigned)
                continue;

            const int cell = grid.cellIndex(to.x, to.y);
            if (joins(cell, grid.cellIndex(from.x, from.y))) {
                m_cells.numbers[cell] = piece;
                m_path.push_back({to});
            } else {
                m_cells.numbers[cell] = -piece;
                m_claimed.push_back(cell);
            }
        }
    }

    const FractureField& m_field;
    SlabCells m_cells;
    std::vector<int> m_claimed;
    std::vector<Visit> m_path;
};

/// The piece that most of the eight cells around (x, y) belong to, the lowest of equals; 0 when none has a piece.
int majorityNeighbour(const SlabCells& cells, int x, int y)
{
    MIntArray around;
    for (int row = y - 1; row <= y + 1; ++row) {
        for (int column = x - 1; column <= x + 1; ++column) {
            if (column != x || row != y)
                around.append(cells.at(column, row));
        }
    }
    Effect::sortInts(around, 0, static_cast<int>(around.length()) - 1);

    int majority = 0;
    int longestRun = 0;
    int run = 0;
    for (unsigned i = 0; i < around.length(); ++i) {
        run = i > 0 && around[i] == around[i - 1] ? run + 1 : 1;
        if (around[i] > 0 && run > longestRun) {
            longestRun = run;
            majority = around[i];
        }
    }
    return majority;
}

void dissolveSpecks(SlabCells& cells)
{
    const std::vector<int> sizes = cells.countCells();
    for (int y = 0; y < cells.grid.height; ++y) {
        for (int x = 0; x < cells.grid.width; ++x) {
            int& number = cells.numbers[cells.grid.cellIndex(x, y)];
            if (number >= 0 && sizes[number] <= largestSpeck)
                number = majorityNeighbour(cells, x, y);
        }
    }
}

} // namespace

std::optional<SlabCells> growPieces(const FractureField& field)
{
    std::optional<SlabCells> cells = Growth(field).run();
    if (cells)
        dissolveSpecks(*cells);
    return cells;
}
