/*
 * Converts angles by way of half turns and holds the UI unit, one setting shared by the whole
 * process, which uiToInternal and internalToUI read.
 */
#include <maya/MAngle.h>

#include <numbers>

namespace {

MAngle::Unit currentUnit = MAngle::kDegrees;

double halfTurnIn(MAngle::Unit unit)
{
    return unit == MAngle::kDegrees ? 180.0 : std::numbers::pi;
}

} // namespace

double MAngle::as(Unit other) const
{
    // An equal unit returns the value untouched, free of rounding. Otherwise 90 degrees becomes 90
    // / 180 * pi, or pi / 2.
    return other == m_unit ? m_value : m_value / halfTurnIn(m_unit) * halfTurnIn(other);
}

MAngle::Unit MAngle::uiUnit()
{
    return currentUnit;
}

MStatus MAngle::setUIUnit(Unit unit)
{
    // A refused unit leaves the current one in place.
    if (unit <= kInvalid || unit >= kLast)
        return MS::kInvalidParameter;
    currentUnit = unit;
    return MS::kSuccess;
}

double MAngle::uiToInternal(double uiValue)
{
    return MAngle(uiValue, currentUnit).as(internalUnit());
}

double MAngle::internalToUI(double internalValue)
{
    return MAngle(internalValue, internalUnit()).as(currentUnit);
}
