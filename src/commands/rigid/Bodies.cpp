/*
 * Adds selected transforms to the current VoSolver as external bodies, and sets the reset flag on
 * all bodies of the scene. A transform qualifies only if every shape below it can collide. The
 * bodies are queued one by one, each with its own slot, and committed together at the end.
 */
#include "commands/rigid/VoRigidHook.h"

#include "commands/kit/Search.h"
#include "commands/rigid/SolverLinks.h"
#include "core/node/TypeIds.h"

#include <algorithm>

namespace {

bool isColliderShape(const SceneNode& node)
{
    // A surface with a DevudSurface upstream is a control surface's layer, not an object to
    // collide with.
    const bool isLayerShape =
        node.is(MFn::kNurbsSurface) && findUpstream(node, breadthFirst, ofType(TypeIds::devudSurface));
    return isBodyShape(node) && !isLayerShape;
}

bool canBecomeCollider(const SceneNode& item)
{
    if (!canBecomeBody(item))
        return false;
    SceneNodes leaves = descendants(item);
    std::erase_if(leaves, [](const SceneNode& node) { return node.is(MFn::kTransform); });
    // The test for emptiness is needed because all_of() is true of an empty list: a group without
    // shapes would pass.
    return !leaves.empty() && std::ranges::all_of(leaves, isColliderShape);
}

void createExternalBody(Network& network, const SceneNode& transform, const SolverSlot& slot)
{
    const SceneNode body = network.addNode(TypeIds::voRigidBody);
    body["ActiveFlag"].setValue(false);
    // External bodies take the world matrix, so the motion of parent transforms counts; glued
    // pieces take the local one.
    network.wire(transform("worldMatrix", 0), body["GeometryMatrix"]);
    wireAll(network, shapeLinks(transform, body));
    network.wire(sceneTime(), body["Time"]);
    network.wire(body["RigidBodyInfo"], slot["ExtRigidBodyInfo"]);
}

} // namespace

void VoRigidHook::addExternalBodies()
{
    const SceneNode solver = currentSolver();
    SceneNodes transforms = selectedNodes();
    std::erase_if(transforms, std::not_fn(canBecomeCollider));
    if (transforms.empty())
        return reportNothingSelected(
            "transforms that hold only meshes and NURBS surfaces, and are no rigid bodies yet");

    // Nothing is connected until the commit below, so the counter must outlive the loop. On an
    // empty array three transforms get slots 0, 1 and 2.
    FreeIndices slots(solver["ExtRigidBodyInfo"]);
    for (const SceneNode& transform : transforms)
        createExternalBody(m_network, transform, {solver, slots.take()});
    m_network.commit();
}

void VoRigidHook::resetBodies(bool value)
{
    for (const SceneNode& body : allNodes(TypeIds::voRigidBody))
        body["ResetFlag"].setValue(value);
}
