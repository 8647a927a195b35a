#include <maya/MTime.h>

#include <cmath>

namespace {

MTime::Unit currentUnit = MTime::kFilm;

bool isValid(MTime::Unit unit)
{
    return unit > MTime::kInvalid && unit < MTime::kLast;
}

/// A tick is 1/6000 of a second, so that every unit is a whole number of them.
double ticksPer(MTime::Unit unit)
{
    constexpr double ticks[] = {0, 21'600'000, 360'000, 6000, 6, 400, 250, 240, 200, 125, 120, 100};
    return ticks[isValid(unit) ? unit : MTime::kFilm];
}

} // namespace

double MTime::ticks() const
{
    // A frame that went through another unit comes back a rounding error away from its tick.
    const double exact = m_value * ticksPer(m_unit);
    const double whole = std::rint(exact);
    return std::abs(exact - whole) <= 1e-14 * std::abs(exact) ? whole : exact;
}

double MTime::convertedTo(Unit other) const
{
    return ticks() / ticksPer(other);
}

MStatus MTime::setValue(double value)
{
    m_value = value;
    return MS::kSuccess;
}

MTime::Unit MTime::uiUnit()
{
    return currentUnit;
}

MStatus MTime::setUIUnit(Unit unit)
{
    if (!isValid(unit))
        return MS::kInvalidParameter;
    currentUnit = unit;
    return MS::kSuccess;
}
