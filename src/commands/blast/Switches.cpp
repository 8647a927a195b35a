/*
 * Sets block flags, solver options and recording state on existing nodes, and varies an attribute
 * over selected slabs or sweeps. Nodes are reached by following `message` and `Source` wires from
 * a named node, or from the selection. The two solver switches write their plugs directly, while
 * `bake` and `applyModifier` queue values in `m_network` and report a commit that fails.
 */
#include "commands/blast/VoDevudHook.h"

#include "commands/kit/Search.h"
#include "core/math/ShuffledRandom.h"
#include "core/node/Console.h"
#include "core/node/TypeIds.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

enum ModifierKind { Slabs, Sweeps };

// Walks back from each handler through `Owner` to its DevudSurface, and from there through
// `Source` to a shape, which must be among those given. Null when no handler matches.
SceneNode handlerOf(const SceneNodes& sourceShapes)
{
    for (const SceneNode& handler : allNodes(TypeIds::devudDataHandler)) {
        const SceneNode owner = sourceNode(handler["Owner"]);
        if (owner.is(TypeIds::devudSurface) && std::ranges::count(sourceShapes, sourceNode(owner["Source"])) > 0)
            return handler;
    }
    return {};
}

bool isAttributeName(std::string_view text)
{
    // `weights[0].x` passes, while an empty text, a space or a semicolon does not. The unsigned
    // parameter matters because isalnum is undefined for negative values.
    return !text.empty() && std::ranges::all_of(text, [](unsigned char c) {
        return std::isalnum(c) || std::string_view("_.[]").find(static_cast<char>(c)) != std::string_view::npos;
    });
}

/// The Slab or Sweep that a selected item is or belongs to.
SceneNode producerOf(const SceneNode& item, const MTypeId& type)
{
    if (!item.is(MFn::kTransform))
        return item.is(type) ? item : SceneNode();
    // A transform in a surface's underworld belongs to a curve drawn on that surface, so for
    // sweeps it is taken as a rail.
    return type == TypeIds::sweep && item.isInUnderworld() ? sweepAlong(item) : producerBehind(item, type);
}

/// A node that several items lead to is listed for each.
SceneNodes selectedProducers(const MTypeId& type)
{
    SceneNodes producers;
    for (const SceneNode& item : selectedNodes())
        if (const SceneNode producer = producerOf(item, type))
            producers.push_back(producer);
    return producers;
}

} // namespace

void VoDevudHook::blockSolvers(const MString& name, int value)
{
    // A value of 5 blocks just as 1 does.
    for (const SceneNode& solver : destinationNodes(requireNode(name)["message"]))
        solver["BlockFlag"].setValue(value != 0);
}

void VoDevudHook::setDebrisSolver(const MString& name, int value)
{
    const SceneNode owner = requireNode(name);
    if (owner && !firstDestination(owner["message"], TypeIds::debrisSolver))
        return fail("it owns no DebrisSolver; name a layer transform");
    for (const SceneNode& solver : destinationNodes(owner["message"]))
        if (solver.is(TypeIds::debrisSolver))
            solver["SolverOption"].setValue(value);
}

void VoDevudHook::bake(const MString& surfaceName, int state)
{
    const SceneNode surface = requireDagNode(surfaceName);
    if (surface.children().empty())
        printMessage("NO SHAPE FOUND \n");
    if (!surface)
        return;
    const SceneNode handler = handlerOf(surface.children());
    if (!handler)
        return fail("it has no DevudDataHandler; name the transform of a control surface");
    m_network.set(handler, "RecordFlag", state);
    if (!m_network.commit())
        fail("RecordFlag of " + handler.name() + " cannot be set");
}

void VoDevudHook::applyModifier(int kind, const MString& attribute, double value)
{
    if (!isAttributeName(attribute.asChar()))
        return fail("that is no attribute name");
    // Any other kind ends the command quietly, without an error.
    if (kind != Slabs && kind != Sweeps)
        return;
    const SceneNodes producers = selectedProducers(kind == Slabs ? TypeIds::slab : TypeIds::sweep);
    if (producers.empty())
        return reportNothingSelected(kind == Slabs ? "slabs or their meshes" : "sweeps, their rails or their meshes");

    // drand48 gives 0 up to but not including 1, so the offset runs from minus to plus
    // `m_randomValue`. With value 5 and random 2, a draw of 0.75 sets 6. Each entry has its own
    // draw, so for a node listed twice the later one stands.
    for (const SceneNode& producer : producers)
        m_network.set(producer, attribute, value + m_randomValue * (2 * drand48() - 1));
    if (!m_network.commit())
        fail("the attribute cannot be set on every node");
}
