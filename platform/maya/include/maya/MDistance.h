#pragma once

#include <maya/MStatus.h>

/// A length and its unit. Geometry and matrices are always in centimetres; the UI unit is what the user types and sees.
class MDistance {
public:
    enum Unit { kInvalid, kInches, kFeet, kYards, kMiles, kMillimeters, kCentimeters, kKilometers, kMeters, kLast };

    constexpr MDistance() = default;
    constexpr MDistance(double value, Unit unit = kCentimeters) : m_value(value), m_unit(unit) {}

    double value() const { return m_value; }
    Unit unit() const { return m_unit; }
    double as(Unit other) const;
    double asCentimeters() const { return as(kCentimeters); }

    static Unit internalUnit() { return kCentimeters; }
    static Unit uiUnit();
    static MStatus setUIUnit(Unit unit);
    static double uiToInternal(double uiValue);
    static double internalToUI(double internalValue);

private:
    double m_value = 0;
    Unit m_unit = kCentimeters;
};
