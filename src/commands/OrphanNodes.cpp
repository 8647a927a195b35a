#include "commands/OrphanNodes.h"

#include "core/node/Connections.h"
#include "core/node/Mel.h"
#include "core/node/PluginBusy.h"
#include "core/node/TypeIds.h"

#include <maya/MFnDependencyNode.h>
#include <maya/MGlobal.h>
#include <maya/MItDependencyNodes.h>
#include <maya/MObject.h>
#include <maya/MObjectHandle.h>
#include <maya/MPlug.h>
#include <maya/MString.h>
#include <maya/MTypeId.h>

#include <algorithm>
#include <vector>

namespace {

bool bodyIsOrphan(const MFnDependencyNode& node)
{
    return !node.findPlug("GeometryMatrix").isConnected();
}

bool glueSolverIsOrphan(const MFnDependencyNode& node)
{
    return node.findPlug("InDetailInfo").numConnectedElements() == 0;
}

bool bakesForNobody(const MFnDependencyNode& node)
{
    return !node.findPlug("BakeInfo").isConnected();
}

bool fractureIsOrphan(const MFnDependencyNode& node)
{
    return bakesForNobody(node) || !node.findPlug("TargetCG").elementByLogicalIndex(0).isConnected();
}

bool explosiveIsOrphan(const MFnDependencyNode& node)
{
    return !node.findPlug("DevudMatrix").isConnected();
}

/// The nodes of one type, with the rule by which they go.
struct OrphanPass {
    MTypeId type;
    bool (*isOrphan)(const MFnDependencyNode&) = nullptr;
    std::vector<MObjectHandle> nodes = {}; ///< handles, because an earlier pass can take some of them along
};

/// In the order in which they run: a deletion in one pass can orphan the nodes of a later one.
std::vector<OrphanPass> orphanPasses(OrphanedExplosives explosives)
{
    std::vector<OrphanPass> passes;
    passes.push_back({TypeIds::voRigidBody, bodyIsOrphan});
    passes.push_back({TypeIds::glueSolver, glueSolverIsOrphan});
    passes.push_back({TypeIds::debrisSolver, bakesForNobody});
    passes.push_back({TypeIds::slab, fractureIsOrphan});
    passes.push_back({TypeIds::sweep, fractureIsOrphan});
    if (explosives == OrphanedExplosives::Delete)
        passes.push_back({TypeIds::explosive, explosiveIsOrphan});
    return passes;
}

void collectNodes(std::vector<OrphanPass>& passes)
{
    for (MItDependencyNodes it; !it.isDone(); it.next()) {
        const MObject node = it.item();
        const auto pass = std::ranges::find(passes, MFnDependencyNode(node).typeId(), &OrphanPass::type);
        if (pass != passes.end())
            pass->nodes.emplace_back(node);
    }
}

void deleteOrphans(const OrphanPass& pass)
{
    std::vector<MString> names;
    for (const MObjectHandle& handle : pass.nodes) {
        if (!handle.isValid())
            continue;
        if (const MFnDependencyNode node(handle.object()); pass.isOrphan(node))
            names.push_back(node.name());
    }
    for (const MString& name : names)
        MGlobal::executeCommand("delete " + melQuote(name), true, false);
}

/// Only a DAG node can be an intermediate object.
bool isIntermediate(const MObject& node)
{
    MStatus found;
    const MPlug flag = MFnDependencyNode(node).findPlug("intermediateObject", &found);
    bool intermediate = false;
    return found && flag.getValue(intermediate) && intermediate;
}

bool isSoundLink(const MPlug& link)
{
    const MPlug source = sourcePlug(link);
    return !source.isNull() && !isIntermediate(source.node());
}

void cutLink(const MPlug& link, MDGModifier& linkCuts)
{
    if (const MPlug source = sourcePlug(link); !source.isNull())
        linkCuts.disconnect(source, link);
}

/// A shape reaches a body by two links, and one is of no use without the other.
void cutBrokenGeometryLinks(const MFnDependencyNode& body, MDGModifier& linkCuts)
{
    const MPlug shapes = body.findPlug("GeometryShape");
    for (unsigned i = 0, count = shapes.numElements(); i < count; ++i) {
        const MPlug shape = shapes.elementByPhysicalIndex(i);
        const MPlug message = shape.child(body.attribute("GeometryShapeMsg"));
        const MPlug matrix = shape.child(body.attribute("GeometryShapeMatrix"));
        if (isSoundLink(message) && isSoundLink(matrix))
            continue;
        cutLink(message, linkCuts);
        cutLink(matrix, linkCuts);
    }
}

} // namespace

void cleanOrphanNodes(OrphanedExplosives explosives, MDGModifier& linkCuts)
{
    const BusyScope busy;
    std::vector<OrphanPass> passes = orphanPasses(explosives);
    collectNodes(passes);
    for (const OrphanPass& pass : passes)
        deleteOrphans(pass);

    const OrphanPass& bodies = passes.front();
    for (const MObjectHandle& body : bodies.nodes) {
        if (body.isValid())
            cutBrokenGeometryLinks(MFnDependencyNode(body.object()), linkCuts);
    }
    linkCuts.doIt();
}

void cleanOrphanNodes()
{
    MDGModifier linkCuts;
    cleanOrphanNodes(OrphanedExplosives::Delete, linkCuts);
}
