/*
 * Turns API arrays into a basis and CVs and copies knots back, reporting bad input as an empty
 * optional or a failed status.
 */
#include "geometry/api/NurbsArguments.h"

namespace host {

std::optional<Basis> basisFrom(unsigned int degree, int form, const MDoubleArray& knots)
{
    // Must precede the casts, which could turn a huge degree into a negative one.
    if (degree > Basis::MaxDegree || form < static_cast<int>(Form::Open) || form > static_cast<int>(Form::Periodic))
        return std::nullopt;
    return Basis::create(static_cast<int>(degree), static_cast<Form>(form), itemsOf(knots));
}

std::vector<MPoint> cvsFrom(const MPointArray& points, bool isRational)
{
    std::vector<MPoint> cvs = itemsOf(points);
    if (!isRational) {
        // The weight is dropped, not divided out: (2, 4, 6, 2) becomes (2, 4, 6, 1).
        for (MPoint& cv : cvs)
            cv.w = 1;
    }
    return cvs;
}

double knotOf(const Basis* basis, unsigned int index, MStatus* status)
{
    return report(status, basis && index < basis->knots().size()) ? basis->knots()[index] : 0.0;
}

MStatus copyKnots(const Basis* basis, MDoubleArray& knots)
{
    itemsOf(knots) = basis ? basis->knots() : std::vector<double>();
    return statusOf(basis != nullptr);
}

} // namespace host
