/*
 * Lets a plug-in register and remove its commands, data types, node types and menu procedures.
 * Each request runs through change, which finds the Module behind the plug-in object and turns
 * exceptions into a printed message and a failure status. The Module records what was registered,
 * and the deregister functions consult that record, so a plug-in can take back only what it added
 * itself. The define must come before the include, where it keeps the header from defining its
 * version string.
 */
#define MNoVersionString
#include <maya/MFnPlugin.h>

#include "graph/Error.h"
#include "graph/Plugins.h"
#include "graph/Status.h"
#include "mel/Console.h"
#include "mel/modules/Module.h"
#include "mel/modules/PluginCommand.h"

#include <algorithm>

using namespace host;
using mel::Module;

namespace {

/// A status cannot say why, so the reason for a refusal is printed.
template <class Change>
MStatus change(const MObject& object, Change&& apply)
{
    try {
        Module* module = objectAs<Module>(object);
        if (!module)
            throw Error("The object is not a plug-in.");
        // Exceptions from the change are caught as well, so the lambdas below simply throw to
        // refuse.
        apply(*module);
        return MS::kSuccess;
    } catch (const Error& error) {
        mel::printError(error.what());
        return MS::kFailure;
    }
}

// Shared by data and node types, which differ only in their list and in the function that removes
// them.
void deregister(std::vector<Module::Registered>& types, const MTypeId& id, void (*remove)(MTypeId))
{
    const auto type = std::ranges::find_if(types, [&](const Module::Registered& entry) { return entry.id == id; });
    if (type == types.end())
        throw Error("The plug-in has registered no type with the id " + std::to_string(id.id()) + ".");
    // The entry is erased last: if the removal throws, the type is still on record and can be
    // removed later.
    remove(id);
    types.erase(type);
}

} // namespace

MFnPlugin::MFnPlugin(MObject& object, const char*, const char*, const char*, MStatus* status) : m_module(object)
{
    // An object that is no plug-in is only reported here; later calls on it fail in change.
    report(status, objectAs<Module>(object) != nullptr);
}

MStatus MFnPlugin::registerCommand(const MString& name, MCreatorFunction creator, MCreateSyntaxFunction syntax)
{
    return change(m_module, [&](Module& module) {
        // The creator is tested first, so no command is built around a null one.
        if (!creator || !mel::addCommand(name.asChar(), mel::pluginCommand(name.asChar(), creator, syntax)))
            throw Error(std::string("Cannot register the command ") + name.asChar() + ".");
        // Recorded only once the command has been added, so a refused name never enters the list.
        module.commands.emplace_back(name.asChar());
    });
}

MStatus MFnPlugin::deregisterCommand(const MString& name)
{
    return change(m_module, [&](Module& module) {
        // Erasing from the plug-in's own list doubles as the ownership check: a count of 0 means
        // the command is not its own, and it stays in place.
        if (std::erase(module.commands, name.asChar()) == 0)
            throw Error(std::string("The plug-in has registered no command ") + name.asChar() + ".");
        mel::removeCommand(name.asChar());
    });
}

MStatus MFnPlugin::registerData(const MString& name, const MTypeId& id, MCreatorFunction creator, MPxData::Type)
{
    return change(m_module, [&](Module& module) {
        // If this throws, the line that records the type is not reached.
        registerPluginData(name.asChar(), id, creator);
        module.dataTypes.push_back({name.asChar(), id});
    });
}

MStatus MFnPlugin::deregisterData(const MTypeId& id)
{
    return change(m_module, [&](Module& module) { deregister(module.dataTypes, id, deregisterPluginData); });
}

MStatus MFnPlugin::registerNode(const MString& name, const MTypeId& id, MCreatorFunction creator,
                                MInitializeFunction initialize, MPxNode::Type type, const MString*)
{
    return change(m_module, [&](Module& module) {
        // As with data, registration comes first and the record follows only when it succeeds.
        registerPluginNode(name.asChar(), id, creator, initialize, type);
        module.nodeTypes.push_back({name.asChar(), id});
    });
}

MStatus MFnPlugin::deregisterNode(const MTypeId& id)
{
    return change(m_module, [&](Module& module) { deregister(module.nodeTypes, id, deregisterPluginNode); });
}

MStatus MFnPlugin::registerUI(const MString& creationProcedure, const MString& deletionProcedure, const MString&,
                              const MString&)
{
    return change(m_module, [&](Module& module) {
        // The procedures are only noted by name here, not called; registering again replaces the
        // earlier names.
        module.createUiProcedure = creationProcedure.asChar();
        module.deleteUiProcedure = deletionProcedure.asChar();
    });
}
