#pragma once

#include "geometry/Lazy.h"
#include "geometry/nurbs/Basis.h"
#include "geometry/nurbs/TrimRegion.h"

#include <maya/MMatrix.h>
#include <maya/MPoint.h>

namespace host {

class SurfaceSearch;

/// A CV is a plain position with its weight in w; CV (u, v) has the index u * CVs in v + v.
/// Parameters are clamped to the domain.
class NurbsSurface {
public:
    /// A point and its partial derivatives, as far as they were asked for.
    struct Sample {
        MVector point;
        MVector du, dv;
        MVector duu, duv, dvv;
    };

    /// Empty unless the bases have that many CVs and every weight is positive.
    static std::optional<NurbsSurface> create(Basis u, Basis v, std::vector<MPoint> cvs);

    const Basis& u() const { return m_u; }
    const Basis& v() const { return m_v; }
    const std::vector<MPoint>& cvs() const { return m_cvs; }
    int cvIndex(int u, int v) const { return u * m_v.cvCount() + v; }
    /// Fails for another number of CVs or a weight that is not positive.
    bool setCVs(std::vector<MPoint> cvs);
    void transform(const MMatrix& matrix);

    const TrimRegion& trim() const { return m_trim; }
    void setTrim(TrimRegion trim) { m_trim = std::move(trim); }

    /// With derivatives up to `Order`, which is 0, 1 or 2.
    template <int Order>
    Sample sample(const SurfaceParameter& place) const;
    /// The same for spans that are known, which also decides the side of a crease.
    template <int Order>
    Sample sample(int spanU, int spanV, const SurfaceParameter& place) const;

    MPoint point(const SurfaceParameter& place) const { return sample<0>(place).point; }
    /// The unit vector along dP/du ^ dP/dv of the surface under a matrix. At a pole it is the limit from inside.
    MVector normal(const SurfaceParameter& place, const MMatrix* matrix = nullptr) const;

    /// On the whole surface, trimmed away or not.
    SurfaceParameter closest(const MPoint& target) const;
    SurfaceParameter closestInTrim(const MPoint& target) const;

private:
    NurbsSurface(Basis u, Basis v) : m_u(std::move(u)), m_v(std::move(v)) {}

    const SurfaceSearch& search() const;

    Basis m_u;
    Basis m_v;
    std::vector<MPoint> m_cvs;
    bool m_isRational = false;
    TrimRegion m_trim;
    Lazy<SurfaceSearch> m_search;
};

} // namespace host
