/*
 * Holds three tables of what the module gives to Maya: data types, commands and nodes. Small
 * templates build each row from the static members of a class, so a class joins the module by one
 * line in its table. Registration and deregistration walk the same tables, and so cannot drift
 * apart. Data types are registered before the nodes and deregistered after them.
 */
#include "plugin/Registration.h"

#include "commands/DevudShader.h"
#include "commands/FluidHook.h"
#include "commands/MasterControlHook.h"
#include "commands/ParticleDyn.h"
#include "commands/VoExplosiveHook.h"
#include "commands/blast/VoDevudHook.h"
#include "commands/damage/VoDamageHook.h"
#include "commands/rigid/VoMergeHook.h"
#include "commands/rigid/VoRigidHook.h"
#include "damage/DamageEmit.h"
#include "damage/VoDamageBake.h"
#include "debris/DebrisEmit.h"
#include "debris/FluidParticle.h"
#include "debris/VoDebrisNode.h"
#include "exchange/BakeData.h"
#include "exchange/DebrisData.h"
#include "exchange/DebrisSolverData.h"
#include "exchange/RecordData.h"
#include "exchange/VoConstraintData.h"
#include "exchange/VoExplosiveData.h"
#include "exchange/VoRigidBodyData.h"
#include "explosive/VoDeformDataModifier.h"
#include "explosive/VoDevudSurface.h"
#include "explosive/VoExplosiveLocator.h"
#include "explosive/VoExplosiveNode.h"
#include "record/MasterControl.h"
#include "record/RecordNode.h"
#include "rigid/GlueBake.h"
#include "rigid/VoFieldNode.h"
#include "rigid/VoGlueSolverNode.h"
#include "rigid/VoRigidBodyLocator.h"
#include "rigid/VoRigidBodyNode.h"
#include "slab/RockNode.h"
#include "solver/VoRigidSolver.h"
#include "sweep/VoSweepNode.h"

// The header defines the version string and, on Windows, the library's entry routine; EntryPoints.cpp has both.
#define MNoPluginEntry
#define MNoVersionString
#include <maya/MFnPlugin.h>
#include <maya/MPxData.h>
#include <maya/MPxNode.h>
#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MSyntax.h>
#include <maya/MTypeId.h>

#include <vector>

namespace {

struct DataEntry {
    const char* name = nullptr;
    MTypeId id;
    void* (*creator)() = nullptr;
};

struct CommandEntry {
    const char* name = nullptr;
    void* (*creator)() = nullptr;
    // Stays null for a command that declares no syntax, which registerCommand accepts.
    MSyntax (*newSyntax)() = nullptr;
};

// Saved scenes refer to a node by its name or its id, so changing either one cuts existing scenes
// off from the type.
struct NodeEntry {
    const char* name = nullptr;
    MTypeId id;
    void* (*creator)() = nullptr;
    MStatus (*initialize)() = nullptr;
    MPxNode::Type kind = MPxNode::kDependNode;
};

template <class Data>
DataEntry data(const char* name)
{
    return {name, Data::id, Data::creator};
}

template <class Command>
CommandEntry command(const char* name)
{
    // Tested at compile time: for a class without newSyntax the first branch is discarded, so it
    // need not declare one.
    if constexpr (requires { Command::newSyntax(); })
        return {name, Command::creator, Command::newSyntax};
    else
        return {name, Command::creator};
}

// The kind has to match the Maya proxy class that the node derives from, such as kLocatorNode for
// a locator; the default suits a plain MPxNode.
template <class Node>
NodeEntry node(const char* name, MPxNode::Type kind = MPxNode::kDependNode)
{
    return {name, Node::id, Node::creator, Node::initialize, kind};
}

// clang-format off
std::vector<DataEntry> dataTypes()
{
    // Built at each call and not kept as a global table, so that the static ids of the classes are
    // already initialized when they are copied here.
    return {
        data<DebrisData>("DebrisData"),
        data<BakeData>("BakeData"),
        data<RecordData>("RecordData"),
        data<DebrisSolverData>("DebrisSolverData"),
        data<VoRigidBodyData>("RigidBodyData"),
        data<VoConstraintData>("ConstraintData"),
        data<VoExplosiveData>("ExplosiveData"),
    };
}

std::vector<CommandEntry> commands()
{
    return {
        command<MasterControlHook>("mchook"),
        command<FluidHook>("fluidhook"),
        command<ParticleDyn>("ParticleDyn"),
        command<DevudShader>("blastshader"),
        command<VoExplosiveHook>("explosivehook"),
        command<VoDevudHook>("blasthook"),
        command<VoDamageHook>("damagehook"),
        command<VoRigidHook>("rbhook"),
        command<VoMergeHook>("rbmerge"),
    };
}

std::vector<NodeEntry> nodes()
{
    // Scripts and scenes see the quoted name, which often differs from the class: RecordNode is
    // "DevudDataHandler" and RockNode is "Slab".
    return {
        node<DebrisEmit>("DebrisEmit", MPxNode::kEmitterNode),
        node<DamageEmit>("DamageEmit", MPxNode::kEmitterNode),
        node<VoDamageBake>("DamageObject"),
        node<FluidParticle>("FluidParticle"),
        node<RockNode>("Slab"),
        node<RecordNode>("DevudDataHandler"),
        node<MasterControl>("MasterControl"),
        node<VoExplosiveNode>("Explosive"),
        node<VoDevudSurface>("DevudSurface"),
        node<VoDebrisNode>("DebrisSolver"),
        node<VoRigidSolver>("VoSolver", MPxNode::kLocatorNode),
        node<VoExplosiveLocator>("ExplosiveLocator", MPxNode::kLocatorNode),
        node<VoDeformDataModifier>("DeformDataRamp"),
        node<VoRigidBodyNode>("VoRigidBody"),
        node<VoRigidBodyLocator>("VoRigidBodyLocator", MPxNode::kLocatorNode),
        node<VoFieldNode>("VoField"),
        node<VoSweepNode>("Sweep"),
        node<GlueBake>("GlueObject"),
        node<VoGlueSolverNode>("GlueSolver"),
    };
}
// clang-format on

void reportRefusal(const MStatus& status, const char* name)
{
    // A failed status converts to false. It is only printed and not passed on, so the calling loop
    // goes on to its next entry.
    if (!status)
        status.perror(MString("ERROR registering ") + name);
}

} // namespace

void registerTypes(MFnPlugin& plugin)
{
    // The data types come first, because the nodes' attributes are made of them.
    for (const DataEntry& entry : dataTypes())
        reportRefusal(plugin.registerData(entry.name, entry.id, entry.creator, MPxData::kData), entry.name);
    for (const CommandEntry& entry : commands())
        reportRefusal(plugin.registerCommand(entry.name, entry.creator, entry.newSyntax), entry.name);
    // registerNode runs the class's initialize, so a failure to create its attributes is also
    // reported here, under the node's name.
    for (const NodeEntry& entry : nodes())
        reportRefusal(plugin.registerNode(entry.name, entry.id, entry.creator, entry.initialize, entry.kind),
                      entry.name);
}

void deregisterTypes(MFnPlugin& plugin)
{
    // The returned statuses are ignored, so an entry that was refused at registration does not
    // keep the later ones from being removed.
    for (const CommandEntry& entry : commands())
        plugin.deregisterCommand(entry.name);
    for (const NodeEntry& entry : nodes())
        plugin.deregisterNode(entry.id);
    // Last, as the reverse of registration: the nodes whose attributes hold these types are gone
    // by now.
    for (const DataEntry& entry : dataTypes())
        plugin.deregisterData(entry.id);
}
