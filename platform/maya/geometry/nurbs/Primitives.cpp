#include "geometry/nurbs/Primitives.h"

#include <numbers>

namespace host {
namespace {

MVector direction(double angle)
{
    return {std::cos(angle), std::sin(angle), 0};
}

} // namespace

bool ArcSettings::isWholeTurn() const
{
    return sweep >= 2 * std::numbers::pi - 1e-9;
}

NurbsCurve makeArc(const ArcSettings& arc)
{
    const bool isCubic = arc.degree == 3;
    const double step = arc.sweep / arc.sections;
    // At a knot, a uniform cubic blends three CVs as 1 : 4 : 1, which falls short of the circle that they lie on.
    const double reach = isCubic ? arc.radius * 3 / (2 + std::cos(step)) : arc.radius;
    const Basis basis =
        Basis::uniform(arc.degree, arc.isWholeTurn() ? Form::Periodic : Form::Open, arc.sections, arc.sections);

    std::vector<MVector> cvs;
    for (int cv = 0; cv < basis.cvCount(); ++cv)
        cvs.push_back(direction(arc.startAngle + step * (cv % basis.distinctCVCount() - isCubic)) * reach);

    if (isCubic && !arc.isWholeTurn()) {
        // Clamps the ends without changing the curve. `inward` is 1 at the start and -1 at the end.
        const auto clampEnd = [&](MVector* end, int inward, double angle) {
            end[0] = direction(angle) * arc.radius;
            end[inward] = (direction(angle) * 2 + direction(angle + inward * step)) * (reach / 3);
        };
        clampEnd(&cvs.front(), 1, arc.startAngle);
        clampEnd(&cvs.back(), -1, arc.startAngle + arc.sweep);
    }
    return NurbsCurve::create(basis, {cvs.begin(), cvs.end()}).value();
}

NurbsSurface makePlane(double width, double length, int degree, int spansU, int spansV)
{
    const Basis u = Basis::uniform(degree, Form::Open, spansU, 1);
    const Basis v = Basis::uniform(degree, Form::Open, spansV, 1);
    std::vector<MPoint> cvs;
    for (int i = 0; i < u.cvCount(); ++i) {
        for (int j = 0; j < v.cvCount(); ++j)
            cvs.emplace_back((u.greville(i) - 0.5) * width, (v.greville(j) - 0.5) * length, 0);
    }
    return NurbsSurface::create(u, v, std::move(cvs)).value();
}

NurbsSurface makeCylinder(const ArcSettings& profile, double height, int spans)
{
    const NurbsCurve ring = makeArc(profile);
    const Basis u = Basis::uniform(profile.degree, Form::Open, spans, spans);
    std::vector<MPoint> cvs;
    // With u going up, v must go clockwise for dP/du ^ dP/dv to point outwards.
    for (int i = 0; i < u.cvCount(); ++i) {
        for (const MPoint& cv : ring.cvs())
            cvs.emplace_back(cv.x, -cv.y, (u.greville(i) / spans - 0.5) * height);
    }
    return NurbsSurface::create(u, ring.basis(), std::move(cvs)).value();
}

} // namespace host
