/*
 * Finds the closest point of a surface by branch and bound. The constructor samples the surface
 * into a grid of cells and builds a binary tree of boxes over them. A query walks the tree, nearer
 * child first, skips whatever is farther than the best point so far, and goes downhill by Newton
 * steps within the cells that remain. If the region rejected a nearer point on the way, the query
 * also searches along the region's loops. Queries take the surface again as an argument, and it
 * must have the shape that the tree was built from.
 */
#include "geometry/nurbs/SurfaceSearch.h"

#include <algorithm>
#include <limits>

namespace host {
namespace {

/// In each direction, at least.
constexpr int CellCount = 24;
/// How much further than its nine samples a cell may bulge.
constexpr double Margin = 1.5;
/// A cell that departs from a parallelogram by more than this share of its width may lie over itself.
constexpr double FoldShare = 0.2;

/// The start and the middle of every piece, and the end of the last.
std::vector<double> sampleParameters(const std::vector<Basis::Piece>& pieces)
{
    // n pieces give 2n + 1 values, because the end of a piece is the start of the next and is
    // stored once.
    std::vector<double> parameters;
    for (const Basis::Piece& piece : pieces)
        parameters.insert(parameters.end(), {piece.start, piece.at(0.5)});
    parameters.push_back(pieces.back().end);
    return parameters;
}

/// Whether a coordinate stands on a border of its piece and the distance falls beyond that.
bool isBlocked(const Basis::Piece& piece, double t, double slope)
{
    // A positive slope means that the distance falls towards smaller parameters, which at the
    // start lie outside the piece.
    return (t <= piece.start && slope > 0) || (t >= piece.end && slope < 0);
}

/// One step of Newton's method for the squared distance, along the coordinates that are free to move.
SurfaceParameter newtonStep(const NurbsSurface::Sample& s, const MVector& offset, bool movesU, bool movesV)
{
    // Half the derivatives of the squared distance; the second derivatives below are halved too,
    // so the step comes out right.
    const double slopeU = movesU ? offset * s.du : 0;
    const double slopeV = movesV ? offset * s.dv : 0;
    // Where the distance is not convex, the second try leaves the curvature out, which always leads downhill.
    for (const MVector& lever : {offset, MVector()}) {
        // A coordinate that is held gets 1 here and 0 in `uv`, which reduces the system to the
        // other one. With v held the step is (-slopeU / uu, 0).
        const double uu = movesU ? s.du * s.du + lever * s.duu : 1;
        const double vv = movesV ? s.dv * s.dv + lever * s.dvv : 1;
        const double uv = movesU && movesV ? s.du * s.dv + lever * s.duv : 0;
        const double determinant = uu * vv - uv * uv;
        // Accepts only a matrix that is positive definite by a clear margin, relative to its own
        // size. Otherwise the step could lead uphill or be huge.
        if (uu > 0 && determinant > 1e-12 * uu * vv)
            return {(uv * slopeV - vv * slopeU) / determinant, (uv * slopeU - uu * slopeV) / determinant};
    }
    // Reached when the tangents are parallel or one has vanished. A step straight down the slope
    // remains, or no step at all if both tangents are zero, which ends the descent.
    const double scale = s.du * s.du + s.dv * s.dv;
    return scale > 0 ? SurfaceParameter{-slopeU / scale, -slopeV / scale} : SurfaceParameter{};
}

/// The share of a step that stays in the piece. Clamping the two coordinates one by one would turn the step uphill.
double shareInside(const Basis::Piece& piece, double t, double step)
{
    // In a piece from 0 to 1, a step of 0.4 from 0.9 has room for 0.1 and gets the share 0.25. On
    // the border itself the answer is 1, not 0, so that the other coordinate can still move while
    // `moved` holds this one.
    const double room = (step > 0 ? piece.end : piece.start) - t;
    return room != 0 && std::abs(step) > std::abs(room) ? room / step : 1.0;
}

/// Ends exactly on a border that it comes within rounding of.
double moved(const Basis::Piece& piece, double t, double step)
{
    // `isBlocked` tests for the border itself, so a value a hair inside would count as free and
    // cost tiny, useless steps.
    const double rounding = 1e-12 * (piece.end - piece.start);
    t += step;
    return t > piece.end - rounding ? piece.end : t > piece.start + rounding ? t : piece.start;
}

/// Whether the squared distance curves upwards in every direction here.
bool isConvex(const NurbsSurface::Sample& s, const MVector& target)
{
    const MVector offset = s.point - target;
    const double uu = s.du * s.du + offset * s.duu;
    const double vv = s.dv * s.dv + offset * s.dvv;
    const double uv = s.du * s.dv + offset * s.duv;
    // A positive `uu` and a positive determinant together mean that both principal curvatures of
    // the squared distance are positive.
    return uu > 0 && uu * vv > uv * uv;
}

struct Descent {
    SurfaceParameter end;
    bool wasConvex = true; ///< If not, the cell may have other low points.
};

/// Goes downhill from a place in a cell until the distance stops falling.
Descent descend(const NurbsSurface& surface, const Basis::Piece& u, const Basis::Piece& v, SurfaceParameter place,
                const MVector& target)
{
    bool wasConvex = true;
    // The spans stay those of the cell, so on a crease the derivatives come from this cell's side.
    NurbsSurface::Sample here = surface.sample<2>(u.span, v.span, place);
    for (int iteration = 0; iteration < 40; ++iteration) {
        wasConvex = wasConvex && isConvex(here, target);
        const MVector offset = here.point - target;
        const SurfaceParameter step = newtonStep(here, offset, !isBlocked(u, place.u, offset * here.du),
                                                 !isBlocked(v, place.v, offset * here.dv));
        // Both coordinates take the smaller share, which keeps the direction of the step.
        double share = std::min(shareInside(u, place.u, step.u), shareInside(v, place.v, step.v));
        // Halves the step until the distance no longer grows, since a full Newton step may
        // overshoot.
        for (;; share /= 2) {
            const SurfaceParameter next{moved(u, place.u, share * step.u), moved(v, place.v, share * step.v)};
            const double way =
                std::abs(next.u - place.u) / (u.end - u.start) + std::abs(next.v - place.v) / (v.end - v.start);
            // Ends when the move is below 1e-7 of the cell's size or the step has been cut to
            // almost nothing. The negated tests also stop on NaN.
            if (!(way > 1e-7) || !(share > 1e-9))
                return {next, wasConvex};
            const NurbsSurface::Sample there = surface.sample<2>(u.span, v.span, next);
            // |there - target|^2 - |here - target|^2, without the cancellation
            if ((there.point - here.point) * (there.point - target + offset) <= 0) {
                // An equal distance is accepted as well; the limit on iterations keeps that from
                // going on without end.
                place = next;
                here = there;
                break;
            }
        }
    }
    return {place, wasConvex};
}

} // namespace

struct SurfaceSearch::Samples {
    std::vector<Basis::Piece> u;
    std::vector<Basis::Piece> v;
    std::vector<MVector> points; ///< Three by three for a cell, shared with its neighbours.

    // Points are stored with v fastest. Cell (i, j) owns samples 2i to 2i + 2 by 2j to 2j + 2.
    const MVector& at(int i, int j) const { return points[i * (2 * v.size() + 1) + j]; }
};

// The state of one search. `m_bestDistance` only ever falls, and each bound is compared with it,
// so the sooner a good point is found, the less is visited. It holds references to its arguments
// and must not outlive them.
class SurfaceSearch::Query {
public:
    Query(const SurfaceSearch& search, const NurbsSurface& surface, const MVector& target, const TrimRegion& region)
        : m_search(search), m_surface(surface), m_target(target), m_region(region)
    {
    }

    SurfaceParameter run()
    {
        // This stays the answer if no offered place is accepted.
        m_best = {m_surface.u().start(), m_surface.v().start()};
        // Children are stored before their parent, so the root is the last branch.
        visit(m_search.m_branches.back());
        // If no nearer place was rejected, the trim did not affect the result and the loops can be
        // skipped.
        if (m_missedRegion) {
            followLoop(m_region.outer);
            for (const TrimRegion::Loop& hole : m_region.holes)
                followLoop(hole);
        }
        return m_best;
    }

private:
    double distanceAt(const SurfaceParameter& place) const { return m_surface.point(place).distanceTo(m_target); }

    void offer(const SurfaceParameter& place)
    {
        // The distance is tested before the region, so `m_missedRegion` is set only by a place
        // that would have won. A rejected place leaves the bound alone, and the search goes on for
        // farther ones.
        const double distance = distanceAt(place);
        if (!(distance < m_bestDistance))
            return;
        if (m_region.contains(place)) {
            m_best = {m_surface.u().clamp(place.u), m_surface.v().clamp(place.v)};
            m_bestDistance = distance;
        } else {
            m_missedRegion = true;
        }
    }

    void searchCell(const Cell& cell)
    {
        const Basis::Piece& u = cell.u;
        const Basis::Piece& v = cell.v;
        const Descent fromMiddle = descend(m_surface, u, v, {u.at(0.5), v.at(0.5)}, m_target);
        offer(fromMiddle.end);
        // One descent is enough if the distance curved upwards all the way and the cell is nearly
        // flat. Otherwise four more start from the corners to look for other low points.
        if (fromMiddle.wasConvex && !cell.mayFold)
            return;
        for (const double cornerU : {u.start, u.end}) {
            for (const double cornerV : {v.start, v.end})
                offer(descend(m_surface, u, v, {cornerU, cornerV}, m_target).end);
        }
    }

    void visit(const Branch& branch)
    {
        if (branch.cell >= 0) {
            const Cell& cell = m_search.m_cells[branch.cell];
            // The box has already let this cell through; the cell's own bound, aligned with its
            // axis, may still rule it out.
            if (cell.distanceTo(m_target) < m_bestDistance)
                searchCell(cell);
            return;
        }
        const Branch* children[] = {&m_search.m_branches[branch.children[0]], &m_search.m_branches[branch.children[1]]};
        const double gaps[] = {children[0]->box.distanceTo(m_target), children[1]->box.distanceTo(m_target)};
        const int nearer = gaps[1] < gaps[0];
        for (const int child : {nearer, 1 - nearer}) {
            // Tested again for the second child, after the first may have lowered the bound. With
            // gaps of 2 and 3, a point found at 2.5 saves the second visit.
            if (gaps[child] < m_bestDistance)
                visit(*children[child]);
        }
    }

    void followLoop(const TrimRegion::Loop& loop)
    {
        for (std::size_t i = 0; i < loop.size(); ++i)
            followLine(loop[i], loop[(i + 1) % loop.size()]);
    }

    /// Samples the line, and again and again the stretch about the best sample.
    void followLine(const SurfaceParameter& a, const SurfaceParameter& b)
    {
        const auto at = [&](double share) {
            return SurfaceParameter{std::lerp(a.u, b.u, share), std::lerp(a.v, b.v, share)};
        };
        constexpr int Steps = 8;
        double best = 0.5;
        double bestDistance = distanceAt(at(best));
        // The first round steps by 1/16 from the middle and so covers the whole line. Each later
        // round divides the stride by 8 and reaches just as far as the neighbours of the last best
        // sample.
        for (double stride = 0.5 / Steps; stride > 1e-8; stride /= Steps) {
            // Copied because `best` changes while the samples are taken around it.
            const double middle = best;
            for (int step = -Steps; step <= Steps; ++step) {
                const double share = std::clamp(middle + step * stride, 0.0, 1.0);
                if (const double distance = distanceAt(at(share)); distance < bestDistance) {
                    best = share;
                    bestDistance = distance;
                }
            }
        }
        offer(at(best));
    }

    const SurfaceSearch& m_search;
    const NurbsSurface& m_surface;
    const MVector m_target;
    const TrimRegion& m_region;
    SurfaceParameter m_best;
    double m_bestDistance = std::numeric_limits<double>::infinity();
    bool m_missedRegion = false; ///< A nearer point was trimmed away, so the answer may lie on a loop.
};

SurfaceSearch::SurfaceSearch(const NurbsSurface& surface)
{
    // The pieces follow the spans, so no cell crosses a knot. Five full spans are cut into 25
    // pieces, not 24.
    Samples samples{surface.u().pieces(CellCount), surface.v().pieces(CellCount), {}};
    const std::vector<double> alongV = sampleParameters(samples.v);
    for (const double u : sampleParameters(samples.u)) {
        for (const double v : alongV)
            samples.points.push_back(surface.sample<0>({u, v}).point);
    }
    m_cells.reserve(samples.u.size() * samples.v.size());
    // A binary tree with n leaves has 2n - 1 branches in all, so this is room enough.
    m_branches.reserve(2 * m_cells.capacity());
    addBranch(samples, 0, static_cast<int>(samples.u.size()), 0, static_cast<int>(samples.v.size()));
}

SurfaceParameter SurfaceSearch::closest(const NurbsSurface& surface, const MVector& target,
                                        const TrimRegion& region) const
{
    return Query(*this, surface, target, region).run();
}

// Covers the cells from `first` up to but not including `end` in each direction, and returns the
// index of the new branch.
int SurfaceSearch::addBranch(const Samples& samples, int firstU, int endU, int firstV, int endV)
{
    if (endU - firstU == 1 && endV - firstV == 1)
        return addLeaf(samples, firstU, firstV);

    Branch branch;
    // Halving the longer side keeps the boxes compact. That side has at least two cells here, so
    // neither half is empty and the recursion ends.
    if (endU - firstU >= endV - firstV) {
        const int cut = (firstU + endU) / 2;
        branch.children = {addBranch(samples, firstU, cut, firstV, endV), addBranch(samples, cut, endU, firstV, endV)};
    } else {
        const int cut = (firstV + endV) / 2;
        branch.children = {addBranch(samples, firstU, endU, firstV, cut), addBranch(samples, firstU, endU, cut, endV)};
    }
    branch.box = m_branches[branch.children[0]].box;
    branch.box.include(m_branches[branch.children[1]].box);
    m_branches.push_back(branch);
    return static_cast<int>(m_branches.size()) - 1;
}

int SurfaceSearch::addLeaf(const Samples& samples, int u, int v)
{
    const auto at = [&](int i, int j) { return samples.at(2 * u + i, 2 * v + j); };
    // The cross product of the two lines through the middle: its direction is the cell's axis and
    // its length roughly the cell's area.
    const MVector area = (at(2, 1) - at(0, 1)) ^ (at(1, 2) - at(1, 0));
    Cell cell{samples.u[u], samples.v[v], at(1, 1), area.normal()};
    Box box{cell.center, cell.center};
    double sag = 0;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const MVector spoke = at(i, j) - cell.center;
            cell.radius = std::max(cell.radius, spoke.length());
            cell.halfThickness = std::max(cell.halfThickness, Margin * std::abs(spoke * cell.axis));
            box.include({at(i, j), at(i, j)});
        }
        // Sag is how far a middle sample lies from the midpoint of its two outer ones, the largest
        // over three rows and three columns.
        sag = std::max(
            {sag, ((at(i, 0) + at(i, 2)) / 2 - at(i, 1)).length(), ((at(0, i) + at(2, i)) / 2 - at(1, i)).length()});
    }
    // Zero for a parallelogram. A square with one corner lifted by 0.4 gives 0.1.
    const double twist = (at(0, 0) - at(0, 2) - at(2, 0) + at(2, 2)).length() / 4;
    // The area over the longest extent leaves the narrow side: a flat 4 by 1 cell has a radius of
    // about 2.06 and a width of about 0.97. This needs the radius before sag is added.
    const double width = area.length() / (2 * cell.radius);
    // Negated so that a cell shrunk to a point, whose width is 0 / 0, counts as one that may fold.
    cell.mayFold = !(sag + twist < FoldShare * width);
    cell.radius += sag;
    cell.halfThickness += cell.mayFold ? sag : 0;

    m_cells.push_back(cell);
    const MVector padding = MVector::one * sag;
    // The surface may bulge past its samples, so the box grows by the sag on every side.
    m_branches.push_back({{box.low - padding, box.high + padding}, static_cast<int>(m_cells.size()) - 1});
    return static_cast<int>(m_branches.size()) - 1;
}

void SurfaceSearch::Box::include(const Box& other)
{
    low = {std::min(low.x, other.low.x), std::min(low.y, other.low.y), std::min(low.z, other.low.z)};
    high = {std::max(high.x, other.high.x), std::max(high.y, other.high.y), std::max(high.z, other.high.z)};
}

double SurfaceSearch::Box::distanceTo(const MVector& point) const
{
    // At most one of the two differences is positive, and inside the box's range the gap is 0.
    const auto gap = [&](unsigned axis) { return std::max({low[axis] - point[axis], 0.0, point[axis] - high[axis]}); };
    return MVector(gap(0), gap(1), gap(2)).length();
}

// The distance to a flat drum about the cell's axis, 0 inside it. With a height of 3, 5 aside, a
// half thickness of 1 and a radius of 2, the gaps are 2 and 3 and the distance about 3.6.
double SurfaceSearch::Cell::distanceTo(const MVector& point) const
{
    const MVector offset = point - center;
    const double height = offset * axis;
    const double aside = (offset - axis * height).length();
    return MVector(std::max(std::abs(height) - halfThickness, 0.0), std::max(aside - radius, 0.0)).length();
}

} // namespace host
