/*
 * Pairs a number with its unit and converts only when two times meet or another unit is asked for.
 * Sums and differences go through as() to the left side's unit, while comparisons put both sides
 * on the common scale of ticks(). The UI unit is shared by the whole program and read when a time
 * is default-constructed.
 */
#pragma once

#include <maya/MStatus.h>

/// A time or a duration: a number and its unit. Arithmetic gives the left side's unit; a plain number is in that unit.
class MTime {
public:
    enum Unit {
        kInvalid,
        kHours,
        kMinutes,
        kSeconds,
        kMilliseconds,
        kGames,     ///< 15 frames a second
        kFilm,      ///< 24
        kPALFrame,  ///< 25
        kNTSCFrame, ///< 30
        kShowScan,  ///< 48
        kPALField,  ///< 50
        kNTSCField, ///< 60
        kLast
    };

    /// Frame 0 in the UI unit.
    MTime() : m_unit(uiUnit()) {}
    // Without a unit the value counts film frames, whatever the UI unit is. The conversion is
    // implicit, so in `time < 12.0` the 12 means film frames, half a second.
    MTime(double value, Unit unit = kFilm) : m_value(value), m_unit(unit) {}

    double value() const { return m_value; }
    Unit unit() const { return m_unit; }
    // The same unit returns the stored number untouched, so no rounding creeps in.
    double as(Unit other) const { return other == m_unit ? m_value : convertedTo(other); }
    MStatus setValue(double value);

    static Unit uiUnit();
    static MStatus setUIUnit(Unit unit);

    // Times in different units can be equal: 1 second and 24 film frames are the same moment.
    bool operator==(const MTime& other) const { return ticks() == other.ticks(); }
    bool operator<(const MTime& other) const { return ticks() < other.ticks(); }
    bool operator<=(const MTime& other) const { return ticks() <= other.ticks(); }
    bool operator>(const MTime& other) const { return ticks() > other.ticks(); }
    bool operator>=(const MTime& other) const { return ticks() >= other.ticks(); }

    // as() yields a plain number, so this ends in the overload below: 1 second plus 12 film frames
    // is 1.5 seconds.
    MTime operator+(const MTime& other) const { return *this + other.as(m_unit); }
    MTime operator-(const MTime& other) const { return *this - other.as(m_unit); }
    // Without this overload a plain number would turn into a time in film frames instead of this
    // time's unit.
    MTime operator+(double number) const { return {m_value + number, m_unit}; }
    MTime operator-(double number) const { return {m_value - number, m_unit}; }
    MTime operator*(double factor) const { return {m_value * factor, m_unit}; }
    MTime operator/(double divisor) const { return {m_value / divisor, m_unit}; }
    MTime& operator+=(const MTime& other) { return *this = *this + other; }
    MTime& operator-=(const MTime& other) { return *this = *this - other; }
    MTime& operator+=(double number) { return *this = *this + number; }
    MTime& operator-=(double number) { return *this = *this - number; }
    MTime& operator*=(double factor) { return *this = *this * factor; }
    MTime& operator/=(double divisor) { return *this = *this / divisor; }

private:
    double ticks() const;
    double convertedTo(Unit other) const;

    double m_value = 0;
    Unit m_unit = kFilm;
};
