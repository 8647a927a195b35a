#pragma once

#include "geometry/Lazy.h"
#include "geometry/nurbs/Basis.h"

#include <maya/MMatrix.h>
#include <maya/MPoint.h>

namespace host {

/// A CV is a plain position with its weight in w. Parameters are clamped to the domain.
class NurbsCurve {
public:
    /// Empty unless the basis has that many CVs and every weight is positive.
    static std::optional<NurbsCurve> create(Basis basis, std::vector<MPoint> cvs);

    const Basis& basis() const { return m_basis; }
    const std::vector<MPoint>& cvs() const { return m_cvs; }
    /// Fails for another number of CVs or a weight that is not positive.
    bool setCVs(std::vector<MPoint> cvs);
    void transform(const MMatrix& matrix);

    MPoint point(double t) const;
    double closestParameter(const MPoint& target) const;

private:
    /// A piece of the curve and a ball that holds it.
    struct Arc {
        Basis::Piece piece;
        MVector center;
        double radius = 0;
    };

    explicit NurbsCurve(Basis basis) : m_basis(std::move(basis)) {}

    template <int Order>
    std::array<MVector, Order + 1> evaluate(int span, double t) const;
    std::vector<Arc> makeArcs() const;
    double closestOn(const Basis::Piece& piece, const MVector& target) const;

    Basis m_basis;
    std::vector<MPoint> m_cvs;
    Lazy<std::vector<Arc>> m_arcs;
};

} // namespace host
