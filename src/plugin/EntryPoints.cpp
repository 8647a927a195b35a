#include "core/node/PluginBusy.h"
#include "plugin/Callbacks.h"
#include "plugin/Registration.h"

#include <maya/MFnPlugin.h>
#include <maya/MGlobal.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>

#include <iostream>

namespace {

void runQuietly(const char* mel)
{
    MGlobal::executeCommand(mel, false, false);
}

} // namespace

/// Always succeeds: without its menu, or without a type that Maya refused, the rest of the module is still of use.
MStatus initializePlugin(MObject object)
{
    pluginBusy = false;
    runQuietly("global int $VR_RampVersion = 2");
    runQuietly("source \"CreateVorundMenu\"");

    MFnPlugin plugin(object, "The Vorund developers", "Vorund 1.7 (Build R4)", "Any");
    registerTypes(plugin);
    plugin.registerUI("CreateVorundMenu", "RemoveVorundMenu", "", "");
    installCallbacks();

    runQuietly("global string $VR_CURRENTRIGIDSOLVER");
    std::cout.flush();
    return MS::kSuccess;
}

MStatus uninitializePlugin(MObject object)
{
    MFnPlugin plugin(object, "Unknown", "Unknown", "Any");
    removeCallbacks();
    deregisterTypes(plugin);
    return MS::kSuccess;
}
