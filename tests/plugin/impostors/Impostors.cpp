// A module that takes the names and type ids of the nodes that can be orphaned. Its nodes have the attributes that
// the clean-up looks at, nearly all as messages, so that a test can wire any of them to any other in one line.

#include "core/node/AttributeTable.h"

#include <maya/MFnPlugin.h>
#include <maya/MPxNode.h>

namespace {

const std::pair<const char*, unsigned> types[] = {
    {"VoRigidBody", 0x1073C4}, {"GlueSolver", 0x1073C5}, {"DebrisSolver", 0x1073B8},  {"Slab", 0x1073AA},
    {"Sweep", 0x1073BC},       {"Explosive", 0x1073B6},  {"MasterControl", 0x1073AE},
};

void* creator()
{
    struct Impostor : MPxNode {};
    return new Impostor;
}

MStatus initialize()
{
    MObject link;
    MObject message;
    MObject matrix;
    AttributeTable table("Impostor");
    table.message(link, "GeometryMatrix", "gmat");
    table.message(link, "DevudMatrix", "bmat");
    table.message(link, "BakeInfo", "bake");
    table.message(link, "InDetailInfo", "idti").array();
    table.message(link, "TargetCG", "trg").array();
    table.message(message, "GeometryShapeMsg", "gmsg");
    table.message(matrix, "GeometryShapeMatrix", "gmsm");
    table.compound(link, "GeometryShape", "geo", {message, matrix}).array();
    return table.status();
}

} // namespace

MStatus initializePlugin(MObject object)
{
    MFnPlugin plugin(object);
    for (const auto& [name, id] : types)
        plugin.registerNode(name, id, creator, initialize);
    return MS::kSuccess;
}

MStatus uninitializePlugin(MObject object)
{
    MFnPlugin plugin(object);
    for (const auto& [name, id] : types)
        plugin.deregisterNode(id);
    return MS::kSuccess;
}
