/*
 * Sets up the knots of a B-spline direction and finds spans, creases and pieces in them. `create`
 * tests knots that come from outside, while `uniform` lays out its own; both use the private
 * constructor, which checks nothing. A span from `spanAt` or `pieces` is what `weights` needs for
 * evaluation.
 */
#include "geometry/nurbs/Basis.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace host {

Basis::Basis(int degree, Form form, std::vector<double> knots)
    : m_degree(degree), m_form(form), m_knots(std::move(knots))
{
}

std::optional<Basis> Basis::create(int degree, Form form, std::vector<double> knots)
{
    // 2 * degree knots mean degree + 1 CVs, just enough for one span.
    if (degree < 1 || degree > MaxDegree || std::ssize(knots) < 2 * degree)
        return std::nullopt;
    if (!std::ranges::all_of(knots, [](double knot) { return std::isfinite(knot); }) || !std::ranges::is_sorted(knots))
        return std::nullopt;
    Basis basis(degree, form, std::move(knots));
    if (basis.start() == basis.end())
        return std::nullopt;
    return basis;
}

Basis Basis::uniform(int degree, Form form, int spans, double length)
{
    std::vector<double> knots;
    // A cubic with 2 spans and length 2 gets 0 0 0 1 2 2 2 when open and -2 -1 0 1 2 3 4 when
    // periodic.
    for (int step = 1 - degree; step < spans + degree; ++step)
        knots.push_back(length * (form == Form::Periodic ? step : std::clamp(step, 0, spans)) / spans);
    return {degree, form, std::move(knots)};
}

int Basis::spanAt(double t) const
{
    // The knots that end the spans. The domain's end belongs to the span before it.
    const auto first = m_knots.begin() + m_degree;
    const auto last = first + spanCount();
    // `upper_bound` passes over equal knots, so a parameter on a knot falls into the next span
    // that has any width.
    return static_cast<int>((t < end() ? std::upper_bound(first, last, t) : std::lower_bound(first, last, t)) - first);
}

double Basis::greville(int cv) const
{
    return std::accumulate(m_knots.begin() + cv, m_knots.begin() + cv + m_degree, 0.0) / m_degree;
}

bool Basis::isCrease(double t) const
{
    return std::ssize(std::ranges::equal_range(m_knots, t)) >= m_degree;
}

std::vector<Basis::Piece> Basis::pieces(int atLeast) const
{
    std::vector<Piece> spans;
    for (int span = 0; span < spanCount(); ++span) {
        const Piece whole{span, m_knots[span + m_degree - 1], m_knots[span + m_degree]};
        if (whole.start < whole.end)
            spans.push_back(whole);
    }
    // Rounds up: for 24 pieces from 5 spans, 23 / 5 + 1 = 5 cuts each make 25.
    const int cuts = (std::max(atLeast, 1) - 1) / static_cast<int>(spans.size()) + 1;
    std::vector<Piece> result;
    for (const Piece& whole : spans) {
        for (int cut = 0; cut < cuts; ++cut)
            result.push_back({whole.span, whole.at(1.0 * cut / cuts), whole.at((cut + 1.0) / cuts)});
    }
    return result;
}

} // namespace host
