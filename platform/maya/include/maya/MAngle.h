#pragma once

#include <maya/MStatus.h>

/// An angle and its unit. The API and connections carry radians; the UI unit is what the user types and sees.
class MAngle {
public:
    enum Unit { kInvalid, kRadians, kDegrees, kLast };

    constexpr MAngle() = default;
    constexpr MAngle(double value, Unit unit = kRadians) : m_value(value), m_unit(unit) {}

    double value() const { return m_value; }
    Unit unit() const { return m_unit; }
    double as(Unit other) const;
    double asRadians() const { return as(kRadians); }
    double asDegrees() const { return as(kDegrees); }

    static Unit internalUnit() { return kRadians; }
    static Unit uiUnit();
    static MStatus setUIUnit(Unit unit);
    static double uiToInternal(double uiValue);
    static double internalToUI(double internalValue);

private:
    double m_value = 0;
    Unit m_unit = kRadians;
};
