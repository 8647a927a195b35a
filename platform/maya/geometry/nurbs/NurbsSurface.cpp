/*
 * Evaluates a B-spline surface with its partial derivatives, and derives points, normals and
 * closest points from that. A sample sums the CVs along v and then along u, and is divided by the
 * weight if the surface is rational. Closest point queries go to a `SurfaceSearch`, which is built
 * on first use and dropped whenever the CVs change. The trim is handed over with each query, so
 * changing it leaves the search valid.
 */
#include "geometry/nurbs/NurbsSurface.h"

#include "geometry/nurbs/SurfaceSearch.h"
#include "geometry/nurbs/Weighted.h"

#include <numeric>

namespace host {
namespace {

/// [a][b] is differentiated a times by u and b times by v.
template <int Order>
using Partials = std::array<std::array<WeightedSum, Order + 1>, Order + 1>;

// Serves when all weights are 1: the basis functions sum to 1, so the summed weight is 1, its
// derivatives are 0 and no division is needed.
template <int Order>
NurbsSurface::Sample polynomialSample(const Partials<Order>& sums)
{
    NurbsSurface::Sample sample;
    sample.point = sums[0][0].position;
    if constexpr (Order >= 1) {
        sample.du = sums[1][0].position;
        sample.dv = sums[0][1].position;
    }
    if constexpr (Order >= 2) {
        sample.duu = sums[2][0].position;
        sample.duv = sums[1][1].position;
        sample.dvv = sums[0][2].position;
    }
    return sample;
}

/// Divides by the weight, with the quotient rule for the derivatives.
template <int Order>
NurbsSurface::Sample rationalSample(const Partials<Order>& sums)
{
    const auto w = [&](int a, int b) { return sums[a][b].weight; };
    NurbsSurface::Sample s = polynomialSample<Order>(sums);
    // The point must be divided first, then the first derivatives, then the second, since each
    // formula uses the finished results before it.
    s.point /= w(0, 0);
    if constexpr (Order >= 1) {
        s.du = (s.du - s.point * w(1, 0)) / w(0, 0);
        s.dv = (s.dv - s.point * w(0, 1)) / w(0, 0);
    }
    if constexpr (Order >= 2) {
        s.duu = (s.duu - s.du * (2 * w(1, 0)) - s.point * w(2, 0)) / w(0, 0);
        s.duv = (s.duv - s.du * w(0, 1) - s.dv * w(1, 0) - s.point * w(1, 1)) / w(0, 0);
        s.dvv = (s.dvv - s.dv * (2 * w(0, 1)) - s.point * w(0, 2)) / w(0, 0);
    }
    return s;
}

double towardsMiddle(const Basis& basis, double t, double share)
{
    t = basis.clamp(t);
    const double step = share * (basis.end() - basis.start());
    return t < std::midpoint(basis.start(), basis.end()) ? t + step : t - step;
}

} // namespace

std::optional<NurbsSurface> NurbsSurface::create(Basis u, Basis v, std::vector<MPoint> cvs)
{
    NurbsSurface surface(std::move(u), std::move(v));
    if (!surface.setCVs(std::move(cvs)))
        return std::nullopt;
    return surface;
}

bool NurbsSurface::setCVs(std::vector<MPoint> cvs)
{
    if (cvs.size() != static_cast<std::size_t>(m_u.cvCount()) * m_v.cvCount() || !havePositiveWeights(cvs))
        return false;
    m_cvs = std::move(cvs);
    m_isRational = std::ranges::any_of(m_cvs, [](const MPoint& cv) { return cv.w != 1; });
    m_search.reset();
    return true;
}

void NurbsSurface::transform(const MMatrix& matrix)
{
    // Trim loops are in parameters, so a transform leaves them as they are.
    setCVs(transformedCVs(m_cvs, matrix));
}

template <int Order>
NurbsSurface::Sample NurbsSurface::sample(const SurfaceParameter& place) const
{
    const SurfaceParameter inside{m_u.clamp(place.u), m_v.clamp(place.v)};
    return sample<Order>(m_u.spanAt(inside.u), m_v.spanAt(inside.v), inside);
}

template <int Order>
NurbsSurface::Sample NurbsSurface::sample(int spanU, int spanV, const SurfaceParameter& place) const
{
    const auto inU = m_u.weights<Order>(spanU, place.u);
    const auto inV = m_v.weights<Order>(spanV, place.v);
    Partials<Order> sums;
    for (int i = 0; i <= m_u.degree(); ++i) {
        // CVs that follow each other in v are neighbours in memory, so `row[j]` needs no further
        // index. This holds only while `cvIndex` counts v fastest.
        const MPoint* row = &m_cvs[cvIndex(inU.firstCV + i, inV.firstCV)];
        for (int b = 0; b <= Order; ++b) {
            WeightedSum along;
            for (int j = 0; j <= m_v.degree(); ++j)
                along.add(inV.derivative[b][j], row[j]);
            // The row's sum is reused for each u derivative. With Order 2 this fills the six
            // partials with a + b <= 2 and leaves the other three alone.
            for (int a = 0; a + b <= Order; ++a)
                sums[a][b].add(inU.derivative[a][i], along);
        }
    }
    return m_isRational ? rationalSample<Order>(sums) : polynomialSample<Order>(sums);
}

// The template bodies are in this source file, so other sources can link only to the orders
// instantiated here.
template NurbsSurface::Sample NurbsSurface::sample<0>(const SurfaceParameter&) const;
template NurbsSurface::Sample NurbsSurface::sample<1>(const SurfaceParameter&) const;
template NurbsSurface::Sample NurbsSurface::sample<2>(const SurfaceParameter&) const;
template NurbsSurface::Sample NurbsSurface::sample<0>(int, int, const SurfaceParameter&) const;
template NurbsSurface::Sample NurbsSurface::sample<1>(int, int, const SurfaceParameter&) const;
template NurbsSurface::Sample NurbsSurface::sample<2>(int, int, const SurfaceParameter&) const;

MVector NurbsSurface::normal(const SurfaceParameter& place, const MMatrix* matrix) const
{
    SurfaceParameter at = place;
    // Each nudge prepares the next try, always measured from `place`. The tries are thus at 0,
    // 1e-6, 1e-4 and 1e-2 of the domain, and the closing 0.0 only gives the last try its turn.
    for (const double nudge : {1e-6, 1e-4, 1e-2, 0.0}) {
        const Sample here = sample<1>(at);
        // Transforming the tangents instead of the normal keeps the result perpendicular under
        // uneven scaling.
        const MVector du = matrix ? here.du * *matrix : here.du;
        const MVector dv = matrix ? here.dv * *matrix : here.dv;
        const MVector across = du ^ dv;
        const double size = across.length();
        // Compared with the squared tangent lengths, so the test does not depend on the surface's
        // scale. It fails if either tangent vanishes, as at a pole, or if the two are parallel.
        if (size > 1e-11 * (du * du + dv * dv))
            return across / size;
        at = {towardsMiddle(m_u, place.u, nudge), towardsMiddle(m_v, place.v, nudge)};
    }
    return MVector::yAxis;
}

const SurfaceSearch& NurbsSurface::search() const
{
    return m_search.get([this] { return SurfaceSearch(*this); });
}

SurfaceParameter NurbsSurface::closest(const MPoint& target) const
{
    return search().closest(*this, target, TrimRegion());
}

SurfaceParameter NurbsSurface::closestInTrim(const MPoint& target) const
{
    return search().closest(*this, target, m_trim);
}

} // namespace host
