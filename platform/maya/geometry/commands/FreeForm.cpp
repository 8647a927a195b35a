/*
 * Makes NURBS curves and surfaces from CVs and knots given flag by flag. The readers collect the
 * values in the order of the flags, Basis::create() and the create() of the geometry check them,
 * and requireRepeats() then checks that periodic geometry closes on itself. fail() does not
 * return, so addShape() is reached only with geometry that passed, and a refused command makes no
 * nodes.
 */
#include "geometry/commands/Making.h"
#include "graph/Dag.h"
#include "mel/Objects.h"

// The commands that take CVs and knots one by one.
namespace host::mel {
namespace {

constexpr Flag PointFlag{"p", "point", "fff"};
constexpr Flag WeightedPointFlag{"pw", "pointWeight", "ffff"};
constexpr Flag KnotFlag{"k", "knot", "f"};
constexpr Flag PeriodicFlag{"per", "periodic", "b"};

// One CV for each use, in the order given, so -point and -pointWeight may be mixed in one command.
std::vector<MPoint> readCVs(const Arguments& arguments)
{
    std::vector<MPoint> cvs;
    for (const FlagUse& use : arguments.uses()) {
        // Parameters of a surface are not lengths, so they are not converted from UI units as
        // positions are.
        if (use.is("positionUV"))
            cvs.emplace_back(use.number(0), use.number(1), 0);
        if (use.is("point") || use.is("pointWeight"))
            cvs.emplace_back(inCentimetres(use.vector()));
        // The CV was added by the test just above, which accepts this flag too. The position is
        // not multiplied by the weight: with centimetres as the unit, -pw 1 2 3 0.5 gives (1, 2,
        // 3) with w = 0.5.
        if (use.is("pointWeight"))
            cvs.back().w = use.number(3);
    }
    return cvs;
}

std::vector<double> readKnots(const Arguments& arguments, std::string_view flag)
{
    std::vector<double> knots;
    for (const FlagUse& use : arguments.uses()) {
        if (use.is(flag))
            knots.push_back(use.number());
    }
    return knots;
}

Form readForm(const Arguments& arguments, std::string_view flag)
{
    const std::string form = arguments.text(flag, "open");
    // Checked first because the choice below takes whatever is neither open nor closed as
    // periodic.
    if (form != "open" && form != "closed" && form != "periodic")
        fail("The form must be \"open\", \"closed\" or \"periodic\".");
    return form == "open" ? Form::Open : form == "closed" ? Form::Closed : Form::Periodic;
}

Basis checkedBasis(int degree, Form form, std::vector<double> knots)
{
    // Knots number CVs + degree - 1, so the smallest cubic, with 4 CVs, has 6: twice its degree.
    std::optional<Basis> basis = Basis::create(degree, form, std::move(knots));
    if (!basis)
        fail("There must be at least twice as many knots as the degree, and they must rise.");
    return std::move(*basis);
}

void requireRepeat(const MPoint& cv, const MPoint& original)
{
    if (!cv.isEquivalent(original, 1e-6))
        fail("Periodic geometry must end by repeating as many of its first CVs as its degree.");
}

void requireRepeats(const NurbsCurve& curve)
{
    const Basis& basis = curve.basis();
    // A periodic cubic with 7 CVs has 4 distinct ones, so CVs 4, 5 and 6 are compared with 0, 1
    // and 2. The CVs before those are compared with themselves and pass.
    for (int cv = 0; cv < basis.cvCount(); ++cv)
        requireRepeat(curve.cvs()[cv], curve.cvs()[cv % basis.distinctCVCount()]);
}

void requireRepeats(const NurbsSurface& surface)
{
    const Basis& u = surface.u();
    const Basis& v = surface.v();
    const auto cv = [&](int i, int j) { return surface.cvs()[surface.cvIndex(i, j)]; };
    for (int i = 0; i < u.cvCount(); ++i) {
        // Each direction wraps by its own count. With 7 CVs in a periodic cubic u and 4 distinct
        // ones in v, CV (5, 2) must repeat (1, 2).
        for (int j = 0; j < v.cvCount(); ++j)
            requireRepeat(cv(i, j), cv(i % u.distinctCVCount(), j % v.distinctCVCount()));
    }
}

NurbsCurve readCurve(const Arguments& arguments)
{
    const int degree = degreeFrom(arguments, "degree");
    const Form form = arguments.boolean("periodic", false) ? Form::Periodic : Form::Open;
    std::vector<MPoint> cvs = readCVs(arguments);
    // Four points of degree 3 make one span; three make none and are refused before a basis is
    // built. The count is taken here because the CVs are moved away later.
    const int spans = static_cast<int>(cvs.size()) - degree;
    if (spans < 1)
        fail("A curve needs more points than its degree.");

    const Basis basis = arguments.has("knot") ? checkedBasis(degree, form, readKnots(arguments, "knot"))
                                              : Basis::uniform(degree, form, spans, spans);
    // Knots that are given fix the number of CVs by themselves, so a mismatch shows only here: 7
    // points of degree 3 need 9 knots.
    std::optional<NurbsCurve> curve = NurbsCurve::create(basis, std::move(cvs));
    if (!curve)
        fail("The knots must number points + degree - 1, and the weights be positive.");
    requireRepeats(*curve);
    return std::move(*curve);
}

Value runCurve(const Arguments& arguments)
{
    arguments.expectOperands(0);
    return addShape(arguments, "curve", readCurve(arguments)).name();
}

Value runCurveOnSurface(const Arguments& arguments)
{
    arguments.expectOperands(1);
    Node& surface = *nodeOf(shapeNamed(arguments.names().front()));
    if (!surface.hasFn(MFn::kNurbsSurface))
        fail("\"" + surface.name() + "\" is no NURBS surface.");
    // The surface's shape node becomes the parent of the curve's transform.
    return partialPathName(addShape(arguments, "curve", readCurve(arguments), &surface));
}

Value runSurface(const Arguments& arguments)
{
    arguments.expectOperands(0);
    const Basis u =
        checkedBasis(degreeFrom(arguments, "degreeU"), readForm(arguments, "formU"), readKnots(arguments, "knotU"));
    const Basis v =
        checkedBasis(degreeFrom(arguments, "degreeV"), readForm(arguments, "formV"), readKnots(arguments, "knotV"));
    // The knots alone set the size of the grid: 6 knots of degree 3 in u and 2 of degree 1 in v
    // need 4 x 2 = 8 points.
    std::optional<NurbsSurface> surface = NurbsSurface::create(u, v, readCVs(arguments));
    if (!surface)
        fail("These knots need " + std::to_string(u.cvCount()) + " x " + std::to_string(v.cvCount()) +
             " points, with positive weights.");
    requireRepeats(*surface);
    return addShape(arguments, "surface", std::move(*surface)).name();
}

const Command curve("curve", {NameFlag, DegreeFlag, PointFlag, WeightedPointFlag, KnotFlag, PeriodicFlag}, runCurve);
// Offers no -point, so the CVs come only from -positionUV, with z = 0.
const Command curveOnSurface("curveOnSurface",
                             {NameFlag, DegreeFlag, {"uv", "positionUV", "ff"}, KnotFlag, PeriodicFlag},
                             runCurveOnSurface);
const Command surface("surface",
                      {NameFlag,
                       PointFlag,
                       WeightedPointFlag,
                       {"du", "degreeU", "i"},
                       {"dv", "degreeV", "i"},
                       {"fu", "formU", "s"},
                       {"fv", "formV", "s"},
                       {"ku", "knotU", "f"},
                       {"kv", "knotV", "f"}},
                      runSurface);

} // namespace
} // namespace host::mel
