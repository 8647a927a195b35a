#include "commands/kit/DamageSite.h"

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
        const SceneNode solver = shapes.empty() ? SceneNode() : sourceNode(sourceNode(shapes[0]["inMesh"])["BakeInfo"]);
        if (solver.is(TypeIds::debrisSolver))
            return solver;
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
    DamageSite site{layerShape.parent(),
                    source ? source : layerShape,
                    {layerShape},
                    findDebrisSolver(layerShape.parent()),
                    findDownstream(devudSurface, depthFirst, ofType(TypeIds::devudDataHandler))};
    for (unsigned i = 1; i < site.layers.size(); ++i)
        site.layers[i] = firstLayerShape(devudSurface, i);
    return site.debrisSolver && site.dataHandler ? std::optional(site) : std::nullopt;
}
