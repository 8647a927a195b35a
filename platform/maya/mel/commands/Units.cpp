/*
 * Lets a script read or change the units in which times, lengths and angles are typed and shown.
 * The tables pair Maya's unit enumerators with their names; a query searches them by unit, a
 * change searches them by name. A change first resolves all three units, then sets them, and sets
 * the current time once more if the time unit differs.
 */
#include "graph/Scene.h"
#include "mel/Command.h"
#include "mel/Text.h"

#include <maya/MAngle.h>
#include <maya/MDistance.h>

namespace host::mel {
namespace {

// A unit without a separate long name repeats its short one, so `chosenUnit` can compare both for
// every row: `cm` is also found as `centimeter`, `pal` only as itself.
template <class Quantity>
struct UnitName {
    typename Quantity::Unit unit;
    std::string_view shortName;
    std::string_view longName = shortName;
};

constexpr UnitName<MTime> TimeUnits[] = {{MTime::kHours, "hour"},     {MTime::kMinutes, "min"},
                                         {MTime::kSeconds, "sec"},    {MTime::kMilliseconds, "millisec"},
                                         {MTime::kGames, "game"},     {MTime::kFilm, "film"},
                                         {MTime::kPALFrame, "pal"},   {MTime::kNTSCFrame, "ntsc"},
                                         {MTime::kShowScan, "show"},  {MTime::kPALField, "palf"},
                                         {MTime::kNTSCField, "ntscf"}};

constexpr UnitName<MDistance> LinearUnits[] = {{MDistance::kMillimeters, "mm", "millimeter"},
                                               {MDistance::kCentimeters, "cm", "centimeter"},
                                               {MDistance::kMeters, "m", "meter"},
                                               {MDistance::kKilometers, "km", "kilometer"},
                                               {MDistance::kInches, "in", "inch"},
                                               {MDistance::kFeet, "ft", "foot"},
                                               {MDistance::kYards, "yd", "yard"},
                                               {MDistance::kMiles, "mi", "mile"}};

constexpr UnitName<MAngle> AngleUnits[] = {{MAngle::kDegrees, "deg", "degree"}, {MAngle::kRadians, "rad", "radian"}};

// Gives an empty string if the present unit is not in the table.
template <class Quantity, std::size_t Count>
std::string currentName(const UnitName<Quantity> (&names)[Count])
{
    for (const UnitName<Quantity>& name : names)
        if (name.unit == Quantity::uiUnit())
            return std::string(name.shortName);
    return {};
}

/// The unit that a flag names, or without the flag the present one.
template <class Quantity, std::size_t Count>
typename Quantity::Unit chosenUnit(const UnitName<Quantity> (&names)[Count], const FlagUse* use)
{
    if (!use)
        return Quantity::uiUnit();
    // Names must match exactly, in their short or long form; anything else ends the command.
    for (const UnitName<Quantity>& name : names)
        if (name.shortName == use->text() || name.longName == use->text())
            return name.unit;
    fail("Unknown unit " + inQuotes(use->text()) + ".");
}

Value queryUnit(const Arguments& arguments)
{
    // One query gives one answer: time comes before angle, and the linear unit answers when
    // neither flag is given.
    if (arguments.has("time"))
        return currentName(TimeUnits);
    return arguments.has("angle") ? currentName(AngleUnits) : currentName(LinearUnits);
}

Value runCurrentUnit(const Arguments& arguments)
{
    arguments.expectOperands(0);
    if (arguments.isQuery())
        return queryUnit(arguments);

    // Every name is checked before any unit changes.
    const MTime::Unit time = chosenUnit(TimeUnits, arguments.find("time"));
    const MDistance::Unit linear = chosenUnit(LinearUnits, arguments.find("linear"));
    const MAngle::Unit angle = chosenUnit(AngleUnits, arguments.find("angle"));
    MDistance::setUIUnit(linear);
    MAngle::setUIUnit(angle);
    // Without the time flag `time` equals the present unit, so this step is skipped.
    if (time != MTime::uiUnit()) {
        // The moment stays, but every node that reads it now gets another number.
        MTime::setUIUnit(time);
        // Must follow the change of unit. One second reads as 24 in `film` and as 25 in `pal`.
        scene().setTime(scene().time());
    }
    return {};
}

const Command currentUnit("currentUnit", {QueryFlag, {"t", "time", "s"}, {"l", "linear", "s"}, {"a", "angle", "s"}},
                          runCurrentUnit);

} // namespace
} // namespace host::mel
