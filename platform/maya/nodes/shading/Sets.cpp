/*
 * Declares the set and shading group node types, gives a reset scene its default material and
 * groups, and finds the shading engines that a shape belongs to. Membership is kept as
 * connections: a shape's instObjGroups element, or an object group inside it, feeds an element of
 * a set's dagSetMembers. shadingMemberships reads it back by following those connections from the
 * shape.
 */
#include "nodes/shading/Sets.h"

#include "graph/Connections.h"
#include "graph/Dag.h"
#include "graph/Scene.h"
#include "nodes/Install.h"

namespace host {
namespace {

int lastGroupId = 0;

class GroupId final : public Behaviour {
    void created(Node& node) override { node.plug("groupId").write(static_cast<double>(++lastGroupId)); }
};

void makeDefaultNodes()
{
    // Numbering restarts with the scene, so the next groupId node gets 1 again.
    lastGroupId = 0;
    Node& material = scene().createNode("lambert", "lambert1");
    for (const char* name : {"initialShadingGroup", "initialParticleSE"})
        connect(material.plug("outColor"), scene().createNode("shadingEngine", name).plug("surfaceShader"));
}

} // namespace

void installSets()
{
    NodeType& groupId = nodeTypes().declare("groupId", "node", MFn::kGroupId);
    groupId.add(attribute::integer("groupId", "id")).asOutput();
    groupId.behavesAs<GroupId>();

    NodeType& set = nodeTypes().declare("objectSet", "node", MFn::kSet);
    // With kDelete an array element goes away when its connection is broken, so departed members
    // leave no empty places.
    set.add(attribute::message("dagSetMembers", "dsm")).asArray().disconnectBehavior = MFnAttribute::kDelete;
    set.add(attribute::message("groupNodes", "gn")).asArray().disconnectBehavior = MFnAttribute::kDelete;

    NodeType& engine = nodeTypes().declare("shadingEngine", "objectSet", MFn::kShadingEngine);
    engine.add(attribute::message("surfaceShader", "ss"));

    scene().onReset(makeDefaultNodes);
}

std::vector<Membership> shadingMemberships(Node& shape)
{
    std::vector<Membership> memberships;
    // One plug can feed several sets, so all its destinations are visited and those that are not
    // shading engines are passed over. The whole shape passes an empty groupId plug, which becomes
    // nullopt.
    const auto collect = [&](const Plug& member, const Plug& groupId) {
        for (const Plug& place : member.destinations())
            if (place.node().hasFn(MFn::kShadingEngine))
                memberships.push_back(
                    {member, place, groupId ? std::optional(groupId.value().integer()) : std::nullopt});
    };

    // Memberships are looked up for the first instance alone, the same element that addMember
    // connects.
    const Plug instance = shape.plug(*baseAttributes().instObjGroups).element(0);
    collect(instance, {});
    for (const Plug& group : instance.child(*shape.findAttribute("objectGroups")).elements())
        collect(group, group.child(*shape.findAttribute("objectGroupId")));
    return memberships;
}

} // namespace host
