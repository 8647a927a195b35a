/*
 * Adds slab damage to selected layers of a control surface. DamageSite::of starts from a layer
 * shape and follows wires to the DevudSurface, the source shape, the sibling layers, the debris
 * solver and the data handler. buildDamageNetwork then makes a producer and a DamageObject, feeds
 * them from that site, and sends the result to a damage mesh and its reference. New debris from
 * the producer goes to the layer's solver, and the damage is recorded through the surface's
 * handler.
 */
#include "commands/damage/VoDamageHook.h"

#include "commands/kit/Search.h"
#include "core/node/TypeIds.h"

#include <string_view>

namespace {

SceneNode findDevudSurface(const SceneNode& layerShape)
{
    SceneNode found;
    const auto hasSource = [&](const SceneNode& node) {
        if (!node.is(TypeIds::devudSurface))
            return false;
        // `found` is set even when the test fails, so a DevudSurface without a connected `Source`
        // is still returned if the search meets no better one.
        found = node;
        return node["Source"].isConnected();
    };
    // A trim's other inputs are the curves that cut it, which may come from anywhere.
    findUpstream(layerShape, depthFirst, hasSource, [](const SceneNode& node) { return node.typeName() == "trim"; });
    return found;
}

/// By way of the primary debris mesh; where that is gone or has history of its own, the solver that the layer owns.
SceneNode findDebrisSolver(const SceneNode& layerTransform)
{
    for (const SceneNode& node : descendants(layerTransform)) {
        if (std::string_view(node.name().asChar()).find("_primDeb") == std::string_view::npos)
            continue;
        const SceneNodes shapes = node.children();
        // Goes back two wires: from the mesh's `inMesh` to the emitter, and from its `BakeInfo` to
        // the solver.
        const SceneNode solver = shapes.empty() ? SceneNode() : sourceNode(sourceNode(shapes[0]["inMesh"])["BakeInfo"]);
        if (solver.is(TypeIds::debrisSolver))
            return solver;
        // Only the first node with that name is tried; if it leads to no solver, the fallback
        // below decides.
        break;
    }
    return firstDestination(layerTransform["message"], TypeIds::debrisSolver);
}

} // namespace

std::optional<DamageSite> DamageSite::of(const SceneNode& layerShape)
{
    const SceneNode devudSurface = findDevudSurface(layerShape);
    if (!devudSurface)
        return std::nullopt;

    const SceneNode source = sourceNode(devudSurface["Source"]);
    // Where the source has no connection, the layer shape stands in for it, so `sourceShape` is
    // not null. Element 0 of `layers` is the shape the search began from, and the loop fills the
    // others from 1 on.
    DamageSite site{layerShape.parent(),
                    source ? source : layerShape,
                    {layerShape},
                    findDebrisSolver(layerShape.parent()),
                    findDownstream(devudSurface, depthFirst, ofType(TypeIds::devudDataHandler))};
    for (unsigned i = 1; i < site.layers.size(); ++i)
        site.layers[i] = firstLayerShape(devudSurface, i);
    // Missing layers are tolerated, but without both a solver and a handler there is nothing to
    // feed or to record through, so the site is refused.
    return site.debrisSolver && site.dataHandler ? std::optional(site) : std::nullopt;
}

void VoDamageHook::addSlabDamage()
{
    bool built = false;
    for (const SceneNode& item : selectedNodes()) {
        if (const auto site =
                item.is(MFn::kTransform) ? DamageSite::of(item.firstChild(MFn::kNurbsSurface)) : std::nullopt) {
            // Each suitable layer gets a network of its own, and items that are no such layer are
            // skipped without a message unless none is left.
            buildDamageNetwork(*site, TypeIds::slab, "_slab#");
            built = true;
        }
    }
    if (!built)
        reportNothingSelected("the layer transform of a control surface");
}

/// A Slab or a Sweep, and the DamageObject and meshes that show what is left of it. Gives the former.
SceneNode VoDamageHook::buildDamageNetwork(const DamageSite& site, const MTypeId& producerType, const char* role)
{
    Network& network = m_network;
    const MString prefix = m_name.value_or(site.sourceShape.parent().name());
    const SceneNode group = network.addDagNode("transform", site.layerTransform, prefix + "_obj#");
    const SceneNode mesh = network.addMesh(group, prefix + "_dmg#", prefix + "_dmgShape#");
    const SceneNode reference = network.addMesh(group, prefix + "_dmgRef#", prefix + "_dmgRefShape#");
    const SceneNode producer = network.addNode(producerType, prefix + role);
    const SceneNode damage = network.addNode(TypeIds::damageObject, prefix + "_dmgObj#");

    network.wire(sceneTime(), producer["Time"]);
    // A missing layer leaves its `TargetCG` element unconnected, and the others keep their index:
    // with layer 2 absent, layer 3 still goes to element 3.
    for (unsigned i = 0; i < site.layers.size(); ++i)
        if (site.layers[i])
            network.wire(site.layers[i]("worldSpace", 0), producer("TargetCG", i));
    network.wire(site.sourceShape("worldSpace", 0), producer["SourceCG"]);
    network.wire(mesh.parent()["matrix"], producer["DamageMatrix"]);
    // The solver takes debris from many producers, so each one gets a free element instead of
    // replacing an earlier wire.
    network.wire(producer["NewDebris"], nextFreeElement(site.debrisSolver["NewDebris"]));

    network.wire(sceneTime(), damage["currentTime"]);
    network.wire(producer["OutMesh"], damage["InMesh"]);
    network.wire(producer["OutTranslation"], damage["InTranslation"]);
    network.wire(producer["BakeInfo"], damage["BakeInfo"]);
    // The DamageObject gets the mesh transform's world matrix, whereas the producer above gets its
    // local one.
    network.wire(mesh.parent()("worldMatrix", 0), damage["DamageMatrix"]);
    network.wireRecording(site.dataHandler, damage);

    network.wireMeshPair(damage["OutMesh"], mesh, damage["RefMesh"], reference);
    network.wire(damage["OutTranslation"], group["translate"]);
    // The group turns about the point where the mesh transform sits, and its own position comes
    // from the DamageObject.
    network.wire(mesh.parent()["translate"], group["rotatePivot"]);
    network.lockTransform(group);
    network.commit();

    // Names are appended, so a call that builds on three layers returns three producers.
    appendToResult(producer.name());
    return producer;
}
