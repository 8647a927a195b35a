/*
 * Finds the way from a surface point to the slab's other layers. `LayerOffsets` keeps the range,
 * degree and closedness of both directions. Where neither is of degree 1 the plain normal will do;
 * otherwise normals sampled on both sides of the point are averaged, and `mitreFactor` makes up
 * for the bend.
 */
#include "slab/solid/LayerOffset.h"

#include "core/geometry/Surface.h"
#include "slab/SlabLayers.h"

#include <maya/MFnNurbsSurface.h>

#include <cmath>

namespace {

/// How far to each side of a point its faces' normals are taken, in parameter units.
constexpr double reach = 0.01;

} // namespace

double mitreFactor(const MVector& a, const MVector& b)
{
    // Normals 90 degrees apart have a half angle of 45 and give about 1.41. Near 180 the cosine
    // approaches 0, and the quotient would explode.
    const double cosine = std::cos(a.angle(b) / 2);
    return cosine > 1e-6 ? 1 / cosine : 1;
}

double LayerOffsets::Direction::ahead(double parameter) const
{
    // On a closed surface, a step past the end lands on the far side of the seam.
    return parameter + reach <= end ? parameter + reach : closed ? start : end;
}

double LayerOffsets::Direction::behind(double parameter) const
{
    return parameter - reach >= start ? parameter - reach : closed ? end : start;
}

LayerOffsets::LayerOffsets(const Surface& surface, const SlabRange& range) : m_surface(surface)
{
    const MFnNurbsSurface& surfaceFn = surface.surfaceFn;
    m_u = {range.uStart, range.uEnd, surfaceFn.degreeU() == 1, surfaceFn.formInU() == MFnNurbsSurface::kClosed};
    m_v = {range.vStart, range.vEnd, surfaceFn.degreeV() == 1, surfaceFn.formInV() == MFnNurbsSurface::kClosed};
}

LayerOffset LayerOffsets::offsetDirection(SlabUV uv) const
{
    if (!m_u.linear && !m_v.linear)
        return {normalAt(m_surface, uv)};

    if (m_u.linear && m_v.linear) {
        const MVector a = normalAt(m_surface, {m_u.ahead(uv.u), m_v.ahead(uv.v)});
        const MVector b = normalAt(m_surface, {m_u.behind(uv.u), m_v.ahead(uv.v)});
        const MVector c = normalAt(m_surface, {m_u.ahead(uv.u), m_v.behind(uv.v)});
        const MVector d = normalAt(m_surface, {m_u.behind(uv.u), m_v.behind(uv.v)});
        const double acrossU = mitreFactor(a, b);
        // When a and b agree there is no bend across U, and the diagonal pair b and c shows one
        // across V.
        return {((a + b + c + d) / 4.0).normal(), acrossU != 1 ? acrossU : mitreFactor(b, c)};
    }

    const MVector a = normalAt(m_surface, m_u.linear ? SlabUV{m_u.ahead(uv.u), uv.v} : SlabUV{uv.u, m_v.ahead(uv.v)});
    const MVector b = normalAt(m_surface, m_u.linear ? SlabUV{m_u.behind(uv.u), uv.v} : SlabUV{uv.u, m_v.behind(uv.v)});
    return {((a + b) / 2.0).normal(), mitreFactor(a, b)};
}
