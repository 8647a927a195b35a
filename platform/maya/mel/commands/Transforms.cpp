/*
 * Moves, rotates, scales and queries the objects or components that a script names. Each command
 * takes space and relativity from its flags, converts numbers from the user's units to Maya's
 * internal ones, and then handles its targets one by one through a Placement, or through control
 * points when a component is moved. The first three take bare numbers ahead of the names, while
 * xform takes them as flag values and can also read them back.
 */
#include "mel/Command.h"
#include "mel/Lookup.h"
#include "mel/commands/Geometry.h"
#include "mel/commands/Placement.h"

#include <maya/MAngle.h>
#include <maya/MDistance.h>

#include <algorithm>

namespace host::mel {
namespace {

using Conversion = double (*)(double);

// Serves as the Conversion for scale factors, which have no unit.
double unchanged(double number)
{
    return number;
}

MVector internal(const Vector& given, Conversion convert)
{
    return {convert(given[0]), convert(given[1]), convert(given[2])};
}

Floats shown(const MVector& vector, Conversion convert)
{
    return {convert(vector.x), convert(vector.y), convert(vector.z)};
}

// If several space flags are given, world wins over object and object over local; `usual` applies
// only when none is given.
Placing placingOf(const Arguments& arguments, Space usual)
{
    const Space space = arguments.has("worldSpace")    ? Space::World
                        : arguments.has("objectSpace") ? Space::Object
                        : arguments.has("localSpace")  ? Space::Parent
                                                       : usual;
    return {space, arguments.has("relative")};
}

/// What `move`, `rotate` and `scale` share: a number for each axis, or for those that `move` chooses, then the objects.
class AxisValues {
public:
    AxisValues(const Arguments& arguments, Conversion convert)
    {
        // Without an axis flag all three numbers are required. `move -x 5 ball` reads one operand,
        // so `used` ends at 1 and only the x value is set.
        const bool choosesAxes = arguments.has("x") || arguments.has("y") || arguments.has("z");
        std::size_t used = 0;
        for (int axis = 0; axis < 3; ++axis) {
            if (choosesAxes && !arguments.has(std::string_view("xyz").substr(axis, 1)))
                continue;
            // Must come before the read below, which would run past the end if too few operands
            // were given.
            arguments.expectOperands(used + 1, SIZE_MAX);
            m_values[axis] = convert(numberFrom(arguments.operands()[used++]));
        }
        // The numbers lead the list of names as well, so the first `used` entries are skipped to
        // leave the targets.
        const Strings names = arguments.names();
        m_targets = targetItems({names.begin() + used, names.end()});
    }

    const Selection& targets() const { return m_targets; }

    /// With `others` on the axes that were not chosen.
    MVector over(const MVector& others) const
    {
        // Chosen axes keep the script's number: with only x set to 5, others of (1, 2, 3) give (5,
        // 2, 3).
        return {m_values[0].value_or(others.x), m_values[1].value_or(others.y), m_values[2].value_or(others.z)};
    }

private:
    std::array<std::optional<double>, 3> m_values;
    Selection m_targets;
};

Placement placementOf(const SelectionItem& item)
{
    if (!item.component.empty())
        fail("Components can only be moved.");
    return Placement(*item.node);
}

// `valuesOver` receives the numbers for axes the script left out. A relative move passes zeros, so
// those axes stay put; an absolute one passes the present position in the same space.
void moveItem(const SelectionItem& item, Placing placing, const std::function<MVector(const MVector&)>& valuesOver)
{
    if (item.component.empty()) {
        const Placement placement(*item.node);
        return placement.translate(valuesOver(placing.isRelative ? MVector() : placement.translation(placing.space)),
                                   placing);
    }
    // Each point is its own base. For a point at (1, 2, 3) and x chosen as 5, a relative move
    // gives (6, 2, 3) and an absolute one (5, 2, 3). Only world space is told apart here, so
    // object and parent space act alike.
    moveControlPoints(item, placing.space == Space::World, [&](const MVector& point) {
        return placing.isRelative ? point + valuesOver(MVector()) : valuesOver(point);
    });
}

Value runMove(const Arguments& arguments)
{
    const AxisValues values(arguments, MDistance::uiToInternal);
    for (const SelectionItem& item : values.targets())
        moveItem(item, placingOf(arguments, Space::World), [&](const MVector& others) { return values.over(others); });
    return {};
}

Value runRotate(const Arguments& arguments)
{
    const AxisValues values(arguments, MAngle::uiToInternal);
    const Placing placing = placingOf(arguments, Space::Parent);
    for (const SelectionItem& item : values.targets()) {
        const Placement placement = placementOf(item);
        placement.rotate(values.over(placing.isRelative ? MVector() : placement.rotation(placing.space)), placing);
    }
    return {};
}

Value runScale(const Arguments& arguments)
{
    const AxisValues values(arguments, unchanged);
    const Placing placing = placingOf(arguments, Space::Parent);
    for (const SelectionItem& item : values.targets()) {
        const Placement placement = placementOf(item);
        placement.rescale(values.over(placing.isRelative ? MVector(1, 1, 1) : placement.scale(Space::Parent)), placing);
    }
    return {};
}

// Answers one question for each item: the flags are tried in the order below and the first one
// present decides.
Floats query(const SelectionItem& item, const Arguments& arguments, Space space)
{
    if (!item.component.empty() && arguments.has("translation")) {
        Floats numbers;
        for (const MVector& point : controlPoints(item, space == Space::World))
            std::ranges::copy(shown(point, MDistance::internalToUI), std::back_inserter(numbers));
        return numbers;
    }
    const Placement placement = placementOf(item);
    if (arguments.has("translation"))
        return shown(placement.translation(space), MDistance::internalToUI);
    if (arguments.has("rotation"))
        return shown(placement.rotation(space), MAngle::internalToUI);
    if (arguments.has("scale"))
        return shown(placement.scale(space), unchanged);
    if (arguments.has("pivots"))
        return shown(placement.pivot(space), MDistance::internalToUI);
    if (!arguments.has("matrix"))
        fail("Nothing was asked for.");
    return numbersOf(placement.matrix(space));
}

// The matrix goes first, so that single parts given in the same call act on its result. A
// component can only take a translation: any other flag fails in `placementOf` before the last
// step moves a point.
void apply(const SelectionItem& item, const Arguments& arguments, Placing placing)
{
    if (const FlagUse* use = arguments.find("matrix")) {
        Floats numbers;
        for (const Value& value : use->values)
            numbers.push_back(value.toFloat());
        placementOf(item).setMatrix(matrixOf(numbers), placing);
    }
    if (const FlagUse* use = arguments.find("pivots"))
        placementOf(item).setPivot(internal(use->vector(), MDistance::uiToInternal), placing.space);
    if (const FlagUse* use = arguments.find("scale"))
        placementOf(item).rescale(internal(use->vector(), unchanged), placing);
    if (const FlagUse* use = arguments.find("rotation"))
        placementOf(item).rotate(internal(use->vector(), MAngle::uiToInternal), placing);
    if (const FlagUse* use = arguments.find("translation"))
        moveItem(item, placing, [&](const MVector&) { return internal(use->vector(), MDistance::uiToInternal); });
}

Value runXform(const Arguments& arguments)
{
    const Placing placing = placingOf(arguments, Space::Parent);
    Floats answers;
    for (const SelectionItem& item : targetItems(arguments.names())) {
        // Answers from several items run together in target order; two objects asked for their
        // rotation give six numbers.
        if (arguments.isQuery())
            std::ranges::copy(query(item, arguments, placing.space), std::back_inserter(answers));
        else
            apply(item, arguments, placing);
    }
    return arguments.isQuery() ? answers : Value();
}

std::vector<Flag> withPlacingFlags(std::vector<Flag> flags)
{
    flags.insert(flags.end(), {{"r", "relative"}, {"ws", "worldSpace"}, {"os", "objectSpace"}});
    return flags;
}

const Command move("move", withPlacingFlags({{"x", "x"}, {"y", "y"}, {"z", "z"}, {"ls", "localSpace"}}), runMove);
const Command rotate("rotate", withPlacingFlags({}), runRotate);
const Command scale("scale", {{"r", "relative"}}, runScale);
const Command xform("xform",
                    withPlacingFlags({QueryFlag,
                                      {"t", "translation", "fff"},
                                      {"ro", "rotation", "fff"},
                                      {"s", "scale", "fff"},
                                      {"piv", "pivots", "fff"},
                                      {"m", "matrix", "ffffffffffffffff"}}),
                    runXform);

} // namespace
} // namespace host::mel
