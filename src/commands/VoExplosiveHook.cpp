/*
 * Builds explosive nodes from the selection or from a fresh locator, and manages their links to
 * DevudSurface nodes. doIt hands each flag to a handler; the handlers find their nodes by name or
 * selection, queue nodes and wires in `m_network`, and commit. An explosive takes its place from a
 * driver transform through `DevudMatrix`, and its `Clip` output feeds an element of the surface's
 * `Clip` array. The attach, detach and select handlers find these links again by following the
 * wires, so no list of them is kept here.
 */
#include "commands/VoExplosiveHook.h"

#include "commands/kit/Search.h"
#include "core/node/Console.h"
#include "core/node/TypeIds.h"

#include <maya/MGlobal.h>

namespace {

/// Its first evaluation gives an explosive the default ramps that the artist then edits.
void evaluate(const SceneNode& explosive)
{
    // Reading the output plug is what forces the evaluation. The last argument keeps the getAttr
    // out of Maya's undo queue.
    MGlobal::executeCommand("getAttr " + melPlug(explosive, "Clip"), true, false);
}

/// The element of a DevudSurface's `Clip` that an explosive feeds; null when it is not attached.
MPlug attachment(const SceneNode& explosive, const SceneNode& devudSurface)
{
    for (const MPlug& destination : destinationPlugs(explosive["Clip"]))
        if (devudSurface == destination.node())
            return destination;
    return {};
}

} // namespace

MSyntax VoExplosiveHook::newSyntax()
{
    using enum MSyntax::MArgType;
    return syntaxOf({
        {"-a", "-attach", kString, kString},
        {"-d", "-detach", kString, kString},
        {"-sel", "-select", kString},
        {"-new", "-newexplosive"},
        {"-dft", "-default"},
    });
}

MStatus VoExplosiveHook::doIt(const MArgList& arguments)
{
    const MArgDatabase flags(syntax(), arguments, &m_outcome);
    if (!m_outcome)
        return m_outcome;
    // The two creating flags are independent, so one call may do both. Of the three below, the
    // first one given wins: attach, then detach, then select.
    dispatch(flags, "-newexplosive", &VoExplosiveHook::newExplosive);
    dispatch(flags, "-default", &VoExplosiveHook::defaultExplosive);
    if (!dispatch(flags, "-attach", &VoExplosiveHook::attachExplosive) &&
        !dispatch(flags, "-detach", &VoExplosiveHook::detachExplosive))
        dispatch(flags, "-select", &VoExplosiveHook::selectExplosiveDriver);
    return m_outcome;
}

SceneNode VoExplosiveHook::addExplosive(const SceneNode& driver)
{
    const SceneNode explosive = m_network.addNode(TypeIds::explosive);
    // selectExplosiveDriver later follows this wire back, so it must come from the driver's
    // transform and not from its shape.
    m_network.wire(driver("worldMatrix", 0), explosive["DevudMatrix"]);
    // The curve is linked by its `message`, which tells the explosive which curve node is its own
    // but carries no curve value.
    m_network.wire(m_network.addNode("animCurveTU", "DevudWave#")["message"], explosive["DevudWaveGraph"]);
    return explosive;
}

void VoExplosiveHook::newExplosive()
{
    SceneNode explosive;
    for (const SceneNode& item : selectedNodes()) {
        // Only selected transforms are considered, and the kind of their shape decides which input
        // is wired besides the matrix. Locators have no geometry to give, so they supply the
        // matrix alone.
        const SceneNode shape = item.is(MFn::kTransform) ? item.shape() : SceneNode();
        const bool isNurbs = shape.is(MFn::kNurbsSurface) || shape.is(MFn::kNurbsCurve);
        if (isNurbs || shape.is(MFn::kMesh)) {
            explosive = addExplosive(item);
            m_network.wire(shape(isNurbs ? "worldSpace" : "worldMesh", 0), explosive["DevudGeometry"]);
        } else if (shape.is(MFn::kParticle)) {
            explosive = addExplosive(item);
            m_network.wire(shape["worldPosition"], explosive["DevudVectors"]);
        } else if (shape.is(MFn::kLocator) || shape.is(MFn::kPluginLocatorNode)) {
            explosive = addExplosive(item);
        }
    }
    // This is still null when no selected item was suitable, and then nothing has been queued.
    if (!explosive)
        return reportNothingSelected("surfaces, curves, meshes, particles or locators");
    m_network.commit();
    // With several items selected, all their explosives are committed together but only the last
    // one made is evaluated here.
    evaluate(explosive);
}

void VoExplosiveHook::defaultExplosive()
{
    const SceneNode transform = m_network.addDagNode("transform", {}, "BombLocator#");
    m_network.addDagNode(TypeIds::explosiveLocator, transform, "BombLocatorShape#");
    const SceneNode explosive = addExplosive(transform);
    m_network.commit();
    evaluate(explosive);
    MGlobal::selectByName(transform.address(), MGlobal::kReplaceList);
}

void VoExplosiveHook::attachExplosive(const MString& explosiveName, const MString& surfaceName)
{
    const SceneNode explosive = requireExplosive(explosiveName);
    const SceneNode devudSurface = requireDevudSurface(surfaceName);
    if (!explosive || !devudSurface)
        return;
    // Without this test a second attach would take another free element, and the same explosive
    // would feed the surface twice.
    if (!attachment(explosive, devudSurface).isNull())
        return printMessage("Explosive Already Connected \n");
    m_network.wire(explosive["Clip"], nextFreeElement(devudSurface["Clip"]));
    m_network.commit();
}

void VoExplosiveHook::detachExplosive(const MString& explosiveName, const MString& surfaceName)
{
    const SceneNode explosive = requireExplosive(explosiveName);
    if (const MPlug clip = attachment(explosive, requireDevudSurface(surfaceName)); !clip.isNull()) {
        // The cut names the exact element found, so other explosives on the same surface keep
        // theirs.
        m_network.cut(explosive["Clip"], clip);
        m_network.commit();
    }
}

void VoExplosiveHook::selectExplosiveDriver(const MString& explosiveName)
{
    if (const SceneNode driver = sourceNode(requireExplosive(explosiveName)["DevudMatrix"]))
        MGlobal::selectByName(driver.address(), MGlobal::kReplaceList);
}

SceneNode VoExplosiveHook::requireExplosive(const MString& name)
{
    // A null node is handed back as it is, and a node of another type fails the command. Callers
    // therefore test for null alone.
    const SceneNode node = requireNode(name);
    if (!node || node.is(TypeIds::explosive))
        return node;
    fail("\"" + name + "\" is no Explosive node");
    return {};
}

SceneNode VoExplosiveHook::requireDevudSurface(const MString& surfaceName)
{
    const SceneNode surface = requireDagNode(surfaceName);
    // The search runs downstream from the shape, so the name must be that of the source surface or
    // its transform.
    const SceneNode devudSurface = findDownstream(surface.shape(), breadthFirst, ofType(TypeIds::devudSurface));
    if (surface && !devudSurface)
        fail("\"" + surfaceName + "\" is no control surface");
    return devudSurface;
}
