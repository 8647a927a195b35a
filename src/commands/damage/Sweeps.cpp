/*
 * Builds sweeps along curves that lie on a control surface, and changes or reports the profile
 * curve of existing ones. A sweep gets three inputs: the rail from the selection, a recoil curve
 * shared by the whole call, and a profile that is named, selected or newly made. The selection is
 * both the source of rails and a fallback for the profile, and curves on a surface serve only as
 * rails.
 */
#include "commands/damage/VoDamageHook.h"

#include "commands/kit/Search.h"
#include "core/node/Console.h"
#include "core/node/Mel.h"
#include "core/node/TypeIds.h"

#include <maya/MAngle.h>
#include <maya/MFnNurbsCurve.h>
#include <maya/MGlobal.h>
#include <maya/MStringArray.h>

namespace {

constexpr int octagonKind = 0;
constexpr int squareKind = 1;

/// Runs a command that makes a node, outside the undo queue.
SceneNode makeWithMel(const MString& command)
{
    // The command's first result is taken as the new node; a command that returns no names gives a
    // null node.
    MStringArray names;
    MGlobal::executeCommand(command, names, true, false);
    return names.length() > 0 ? SceneNode::named(names[0]) : SceneNode();
}

/// A command's angle flags take the user's unit, which need not be degrees; in degrees this is exactly 360.
double wholeTurnInUiUnit()
{
    return MAngle(360.0, MAngle::kDegrees).as(MAngle::uiUnit());
}

// Both shapes fit a unit square around the origin in the XY plane. The octagon is a circle of
// radius 0.5 with degree 1 and 8 sections; the square has corners at 0.5 and -0.5 and repeats its
// first point to close. The curve is put under the group Profiles, which is made on first use.
SceneNode makeDefaultProfile(int kind)
{
    if (!SceneNode::named("Profiles"))
        makeWithMel("group -em -name Profiles");
    const SceneNode curve = makeWithMel(
        kind == octagonKind ? "circle -c 0 0 0 -nr 0 0 1 -sw " + MString() + wholeTurnInUiUnit() +
                                  " -r 0.5 -d 1 -ut 0 -tol 0.01 -s 8 -ch 1"
                            : "curve -d 1 -per on -p 0.5 0.5 0 -p -0.5 0.5 0 -p -0.5 -0.5 0 -p 0.5 -0.5 0 -p 0.5 0.5 0 "
                              "-k -1 -k 0 -k 1 -k 2 -k 3");
    MGlobal::executeCommand("parent " + melQuote(curve.address()) + " Profiles", true, false);
    return curve.shape();
}

// The type is tested first, so the function set is opened only on a NURBS curve. One that fails to
// open or has no spans is refused.
bool isUsableCurve(const SceneNode& node)
{
    MStatus opened;
    return node.is(MFn::kNurbsCurve) && MFnNurbsCurve(node.path(), &opened).numSpans() > 0 && opened;
}

SceneNode usableCurveOf(const SceneNode& transform)
{
    for (const SceneNode& child : transform.children())
        if (transform.is(MFn::kTransform) && isUsableCurve(child))
            return child;
    return {};
}

/// The named curve, or else the last selected one that lies on no surface, or else a new one.
SceneNode chooseProfile(const MString& name, int defaultKind, const SceneNodes& selection)
{
    // A name that finds nothing leads straight to a default profile, without a look at the
    // selection. A name that finds something other than a free NURBS curve falls through to the
    // selection.
    const SceneNode named = SceneNode::named(name).shape();
    if (name.length() > 0 && !named) {
        printMessage("No profile\n");
        return makeDefaultProfile(defaultKind);
    }
    if (named.is(MFn::kNurbsCurve) && !named.isInUnderworld())
        return named;

    SceneNode profile;
    // Runs to the end without stopping at a match, so a later curve replaces an earlier one.
    for (const SceneNode& item : selection) {
        if (const SceneNode curve = usableCurveOf(item); curve && !item.isInUnderworld()) {
            printMessage("Curve Name: ", curve.name(), " \n");
            profile = curve;
        }
    }
    if (profile)
        return profile;
    printMessage("No profile found -- Using Default \n");
    return makeDefaultProfile(defaultKind);
}

// Climbs from the curve to the root of the DAG it lives in, then takes one step off the path to
// reach what that DAG hangs from.
SceneNode surfaceUnder(const SceneNode& curveOnSurface)
{
    MObject curve = curveOnSurface.object();
    MDagPath path = SceneNode(MFnDagNode(curve).dagRoot()).path();
    path.pop();
    return path.node();
}

SceneNodes selectedSweeps()
{
    SceneNodes sweeps;
    for (const SceneNode& item : selectedNodes())
        if (const SceneNode sweep = item.isInUnderworld() ? sweepAlong(item) : producerBehind(item, TypeIds::sweep))
            sweeps.push_back(sweep);
    return sweeps;
}

} // namespace

void VoDamageHook::sweepWithProfile(const MString& profileName)
{
    createSweeps(profileName, squareKind);
}

void VoDamageHook::createSweeps(const MString& profileName, int profileKind)
{
    // Taken first, because making a curve selects it.
    const SceneNodes selection = selectedNodes();
    // The recoil curve and the profile are settled once, before the loop, so all sweeps built by
    // this call share them.
    const SceneNode recoil = recoilCurve();
    const SceneNode profile = chooseProfile(profileName, profileKind, selection);

    bool built = false;
    for (const SceneNode& item : selection) {
        // An item counts as a rail only if it lies on a surface and holds a usable curve, and that
        // surface must also yield a DamageSite. Other items, such as a selected profile, are
        // passed over.
        const SceneNode rail = item.isInUnderworld() ? usableCurveOf(item) : SceneNode();
        const auto site = rail ? DamageSite::of(surfaceUnder(item)) : std::nullopt;
        if (!site)
            continue;
        const SceneNode sweep = buildDamageNetwork(*site, TypeIds::sweep, "_sweep#");
        m_network.wire(rail("worldSpace", 0), sweep["InCurve"]);
        m_network.wire(recoil["message"], sweep["RecoilGraph"]);
        m_network.wire(profile("worldSpace", 0), sweep["InProfile"]);
        m_network.commit();
        built = true;
    }
    if (!built)
        reportNothingSelected("a curve that lies on a layer of a control surface");
}

// Makes the curve only if the kept name finds none, and then keeps the new name, so that later
// calls on this command object find the same curve.
SceneNode VoDamageHook::recoilCurve()
{
    if (!SceneNode::named(m_recoilCurveName))
        m_recoilCurveName = makeWithMel("createNode animCurveTU").name();
    return SceneNode::named(m_recoilCurveName);
}

void VoDamageHook::modifyProfile(const MString& profileName)
{
    const SceneNode profile = requireDagNode(profileName).shape();
    if (!profile)
        return;
    if (!isUsableCurve(profile))
        return fail("that is no NURBS curve with a span");
    const SceneNodes sweeps = selectedSweeps();
    if (sweeps.empty())
        return reportNothingSelected("the rail or the mesh of a sweep");

    for (const SceneNode& sweep : sweeps) {
        // An input takes one source at a time, so the old profile is cut before the new one is
        // wired. A sweep listed twice just has the new profile cut and wired again.
        if (const MPlug old = sourcePlug(sweep["InProfile"]); !old.isNull())
            m_network.cut(old, sweep["InProfile"]);
        m_network.wire(profile("worldSpace", 0), sweep["InProfile"]);
        m_network.commit();
    }
}

void VoDamageHook::findProfile()
{
    // Answers with the transform of the first profile found; further selected sweeps are not
    // looked at.
    for (const SceneNode& sweep : selectedSweeps())
        if (const SceneNode profile = sourceNode(sweep["InProfile"]))
            return setResult(profile.parent().path().partialPathName());
    setResult(MString());
}
