/*
 * Evaluates a rational B-spline curve and finds the parameter closest to a target. Evaluation sums
 * the weighted CVs of one span and then divides by the summed weight. The closest point search
 * splits the curve into arcs with bounding balls, which are built on first use and kept until the
 * CVs change, and runs `closestOn` just on arcs whose ball is near enough to matter.
 */
#include "geometry/nurbs/NurbsCurve.h"

#include "geometry/nurbs/Weighted.h"

#include <limits>

namespace host {

std::optional<NurbsCurve> NurbsCurve::create(Basis basis, std::vector<MPoint> cvs)
{
    NurbsCurve curve(std::move(basis));
    if (!curve.setCVs(std::move(cvs)))
        return std::nullopt;
    return curve;
}

bool NurbsCurve::setCVs(std::vector<MPoint> cvs)
{
    if (std::ssize(cvs) != m_basis.cvCount() || !havePositiveWeights(cvs))
        return false;
    m_cvs = std::move(cvs);
    // The arcs store centres and radii of the old shape. `transform` comes through here too, so it
    // also drops them.
    m_arcs.reset();
    return true;
}

void NurbsCurve::transform(const MMatrix& matrix)
{
    setCVs(transformedCVs(m_cvs, matrix));
}

template <int Order>
std::array<MVector, Order + 1> NurbsCurve::evaluate(int span, double t) const
{
    const auto weights = m_basis.weights<Order>(span, t);
    std::array<WeightedSum, Order + 1> sums;
    for (int i = 0; i <= m_basis.degree(); ++i) {
        for (int k = 0; k <= Order; ++k)
            sums[k].add(weights.derivative[k][i], m_cvs[weights.firstCV + i]);
    }

    // The quotient rule
    std::array<MVector, Order + 1> result;
    // Each derivative is built from the finished ones before it, so this order must stay.
    result[0] = sums[0].position / sums[0].weight;
    if constexpr (Order >= 1)
        result[1] = (sums[1].position - result[0] * sums[1].weight) / sums[0].weight;
    if constexpr (Order >= 2)
        result[2] = (sums[2].position - result[1] * (2 * sums[1].weight) - result[0] * sums[2].weight) / sums[0].weight;
    return result;
}

MPoint NurbsCurve::point(double t) const
{
    t = m_basis.clamp(t);
    return evaluate<0>(m_basis.spanAt(t), t)[0];
}

// A cubic with 4 full spans asks for max(16, 2 * 3 * 4) = 24 pieces, six to a span. Degree 1 is
// straight between knots and needs one piece a span.
std::vector<NurbsCurve::Arc> NurbsCurve::makeArcs() const
{
    // Short enough to bend one way only, so that an arc has one closest point.
    const int count = m_basis.degree() == 1 ? 1 : std::max(16, 2 * m_basis.degree() * m_basis.spanCount());
    // The radius is measured to the two ends alone; the margin allows for a bulge between them.
    constexpr double Margin = 1.2;

    std::vector<Arc> arcs;
    for (const Basis::Piece& piece : m_basis.pieces(count)) {
        const auto at = [&](double share) { return evaluate<0>(piece.span, piece.at(share))[0]; };
        const MVector center = at(0.5);
        arcs.push_back({piece, center, Margin * std::max((at(0) - center).length(), (at(1) - center).length())});
    }
    return arcs;
}

/// Newton's method on the slope of the distance, kept inside a shrinking bracket.
double NurbsCurve::closestOn(const Basis::Piece& piece, const MVector& target) const
{
    double low = piece.start;
    double high = piece.end;
    double t = piece.at(0.5);
    for (int step = 0; step < 60; ++step) {
        const auto [point, first, second] = evaluate<2>(piece.span, t);
        const double slope = (point - target) * first;
        // Slope and bend are half the derivatives of the squared distance, and the halves cancel
        // in `slope / bend`.
        const double bend = first * first + (point - target) * second;
        (slope > 0 ? high : low) = t;

        double next =
            bend > 0 ? std::clamp(t - slope / bend, piece.start, piece.end) : (slope > 0 ? piece.start : piece.end);
        // Negated so that a NaN, like a step out of the bracket, falls back to halving it.
        if (!(next >= low && next <= high))
            next = (low + high) / 2;
        if (std::abs(next - t) <= 1e-13 * (piece.end - piece.start))
            return next;
        t = next;
    }
    return t;
}

double NurbsCurve::closestParameter(const MPoint& target) const
{
    const std::vector<Arc>& arcs = m_arcs.get([this] { return makeArcs(); });
    double best = m_basis.start();
    double bestDistance = std::numeric_limits<double>::infinity();
    const auto gapTo = [&](const Arc& arc) { return target.distanceTo(arc.center) - arc.radius; };
    const auto consider = [&](const Arc& arc) {
        const double t = closestOn(arc.piece, target);
        const double distance = target.distanceTo(evaluate<0>(arc.piece.span, t)[0]);
        // Where two places are equally near, such as the joined ends of a closed curve, the
        // smaller parameter wins whatever the order of the arcs. The `<=` in the loop below lets
        // such ties get here.
        if (distance < bestDistance || (distance == bestDistance && t < best)) {
            best = t;
            bestDistance = distance;
        }
    };

    // Starting with the nearest ball gives a small `bestDistance` early, which rules out more of
    // the others.
    const Arc& likeliest = *std::ranges::min_element(arcs, {}, gapTo);
    consider(likeliest);
    for (const Arc& arc : arcs) {
        if (&arc != &likeliest && gapTo(arc) <= bestDistance)
            consider(arc);
    }
    return best;
}

} // namespace host
