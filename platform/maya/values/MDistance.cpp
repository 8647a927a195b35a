/*
 * Converts lengths by way of centimetres and holds the UI unit, one setting shared by the whole
 * process, which uiToInternal and internalToUI read.
 */
#include <maya/MDistance.h>

namespace {

MDistance::Unit currentUnit = MDistance::kCentimeters;

double centimetresPer(MDistance::Unit unit)
{
    // Indexed by the unit's number, so the entries must keep the order of MDistance::Unit.
    constexpr double centimetres[] = {1, 2.54, 30.48, 91.44, 160'934.4, 0.1, 1, 100'000, 100, 1};
    return centimetres[unit];
}

} // namespace

double MDistance::as(Unit other) const
{
    // 12 inches to feet is 12 * 2.54 / 30.48 = 1. Equal units skip the arithmetic and its
    // rounding.
    return other == m_unit ? m_value : m_value * centimetresPer(m_unit) / centimetresPer(other);
}

MDistance::Unit MDistance::uiUnit()
{
    return currentUnit;
}

MStatus MDistance::setUIUnit(Unit unit)
{
    if (unit <= kInvalid || unit >= kLast)
        return MS::kInvalidParameter;
    currentUnit = unit;
    return MS::kSuccess;
}

double MDistance::uiToInternal(double uiValue)
{
    return MDistance(uiValue, currentUnit).as(internalUnit());
}

double MDistance::internalToUI(double internalValue)
{
    return MDistance(internalValue, internalUnit()).as(currentUnit);
}
