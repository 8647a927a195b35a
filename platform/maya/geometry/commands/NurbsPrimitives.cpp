/*
 * Runs the `circle`, `cylinder` and `nurbsPlane` commands, which turn flags into NURBS geometry
 * and a placing matrix and hand both to `addPrimitive`. Circle and cylinder share one path:
 * `readArc` checks the degree and the sweep, then `sectionsFor` settles how finely the arc is cut.
 * The plane has no arc and reads its degree and patches directly. Position and direction come from
 * `placement`, apart from the shape itself. Angles are in radians once `angle` has read them.
 */
#include "geometry/commands/Making.h"
#include "geometry/nurbs/Primitives.h"

#include <maya/MAngle.h>

#include <numbers>

namespace host::mel {
namespace {

using std::numbers::pi;

constexpr Flag PivotFlag{"p", "pivot", "fff"};

/// Takes a primitive from about z at the origin to where two flags put it.
MMatrix placement(const Arguments& arguments, std::string_view axisFlag, const Vector& axis, std::string_view placeFlag)
{
    // The matrix acts on row vectors, so its fourth row is the translation, and writing that row
    // leaves the turn as it was. Without the place flag the default is the origin.
    MMatrix matrix = turnedTo(arguments, axisFlag, MVector::zAxis, axis);
    inCentimetres(arguments.vector(placeFlag, {})).get(matrix[3]);
    return matrix;
}

double angle(const Arguments& arguments, std::string_view flag, double fallbackRadians)
{
    // The flag's number is in the user's angle unit and must be converted; the fallback is already
    // in radians and must not be.
    return arguments.has(flag) ? MAngle::uiToInternal(arguments.number(flag, 0)) : fallbackRadians;
}

/// How far the curve strays from the circle, which it does most in the middle of a span.
double deviation(const ArcSettings& arc)
{
    return std::abs(MVector(makeArc(arc).point(0.5)).length() - arc.radius);
}

/// The fewest sections that keep the curve within the tolerance, if one is to be used, or else the number given.
int sectionsFor(const Arguments& arguments, ArcSettings arc)
{
    const int least = arc.isWholeTurn() ? 3 : 1;
    if (!arguments.boolean("useTolerance", false))
        return divisions(arguments, "sections", 8, least);
    const double tolerance = positiveLength(arguments, "tolerance", 0.01);
    // `arc` is a copy, so these trial counts reach the caller only through the result. The
    // tolerance is tested before the limit, so 1000 sections are still accepted if they come close
    // enough.
    for (arc.sections = least; deviation(arc) > tolerance; ++arc.sections) {
        if (arc.sections == 1000)
            fail("The tolerance is too fine.");
    }
    return arc.sections;
}

ArcSettings readArc(const Arguments& arguments, double startAngle, double sweep)
{
    ArcSettings arc{positiveLength(arguments, "radius", 1), startAngle, sweep, arguments.integer("degree", 3)};
    if (arc.degree != 1 && arc.degree != 3)
        fail("The degree must be 1 or 3.");
    // The small allowance lets through a whole turn that rounding has pushed just over 2 pi.
    // Written as a negation, the test also refuses a sweep that is not a number.
    if (!(sweep > 0 && sweep <= 2 * pi + 1e-9))
        fail("The sweep must be more than nothing and at most a whole turn.");
    // Comes last because the deviation is measured on an arc whose radius, sweep and degree are
    // already set.
    arc.sections = sectionsFor(arguments, arc);
    return arc;
}

std::vector<Flag> withArcFlags(std::vector<Flag> flags)
{
    flags.insert(flags.end(), {NameFlag,
                               HistoryFlag,
                               DegreeFlag,
                               {"r", "radius", "f"},
                               {"s", "sections", "i"},
                               {"ut", "useTolerance", "b"},
                               {"tol", "tolerance", "f"}});
    return flags;
}

Value runCircle(const Arguments& arguments)
{
    const ArcSettings arc = readArc(arguments, pi / 2, angle(arguments, "sweep", 2 * pi));
    return addPrimitive(arguments, "nurbsCircle", makeArc(arc), placement(arguments, "normal", {0, 0, 1}, "center"));
}

Value runCylinder(const Arguments& arguments)
{
    const double start = angle(arguments, "startSweep", 0);
    // `endSweep` is where the arc ends, not how far it goes: a start of 90 degrees with no end
    // given leaves a sweep of 270, and an end at or before the start is refused in `readArc`.
    const ArcSettings profile = readArc(arguments, start, angle(arguments, "endSweep", 2 * pi) - start);
    const double height = profile.radius * positiveNumber(arguments, "heightRatio", 2);
    return addPrimitive(arguments, "nurbsCylinder", makeCylinder(profile, height, divisions(arguments, "spans", 1)),
                        placement(arguments, "axis", {1, 0, 0}, "pivot"));
}

Value runNurbsPlane(const Arguments& arguments)
{
    const int degree = degreeFrom(arguments, "degree");
    const double width = positiveLength(arguments, "width", 1);
    const double length = width * positiveNumber(arguments, "lengthRatio", 1);
    NurbsSurface plane =
        makePlane(width, length, degree, divisions(arguments, "patchesU", 1), divisions(arguments, "patchesV", 1));
    return addPrimitive(arguments, "nurbsPlane", std::move(plane), placement(arguments, "axis", {1, 0, 0}, "pivot"));
}

// The second name of an entry is the one that the run function asks for, so the two must change
// together.
const Command circle("circle", withArcFlags({{"c", "center", "fff"}, {"nr", "normal", "fff"}, {"sw", "sweep", "f"}}),
                     runCircle);
const Command cylinder("cylinder",
                       withArcFlags({PivotFlag,
                                     AxisFlag,
                                     {"ssw", "startSweep", "f"},
                                     {"esw", "endSweep", "f"},
                                     {"hr", "heightRatio", "f"},
                                     {"nsp", "spans", "i"}}),
                       runCylinder);
const Command nurbsPlane("nurbsPlane",
                         {NameFlag,
                          HistoryFlag,
                          PivotFlag,
                          AxisFlag,
                          DegreeFlag,
                          {"w", "width", "f"},
                          {"lr", "lengthRatio", "f"},
                          {"u", "patchesU", "i"},
                          {"v", "patchesV", "i"}},
                         runNurbsPlane);

} // namespace
} // namespace host::mel
