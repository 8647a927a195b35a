/*
 * Connects scene events to the plug-in, and keeps the id of each installed callback in one list,
 * from which they are all removed again.
 */
#include "plugin/Callbacks.h"

#include "commands/OrphanNodes.h"
#include "core/node/PluginBusy.h"

#include <maya/MConditionMessage.h>
#include <maya/MGlobal.h>
#include <maya/MMessage.h>
#include <maya/MSceneMessage.h>

#include <vector>

namespace {

std::vector<MCallbackId> installed;

void refreshPluginWindow(void*)
{
    MGlobal::executeCommand("UpdateDevudWindow", false, false);
}

// Maya calls this with true as a deletion begins and false as it ends, so the orphans are cleared
// only after it, and not while pluginBusy is set.
void onDeleteCondition(bool deleting, void*)
{
    if (!deleting && !pluginBusy)
        cleanOrphanNodes();
}

} // namespace

void installCallbacks()
{
    for (const auto message : {MSceneMessage::kSceneUpdate, MSceneMessage::kAfterNew, MSceneMessage::kAfterImport})
        installed.push_back(MSceneMessage::addCallback(message, refreshPluginWindow));
    installed.push_back(MConditionMessage::addConditionCallback("delete", onDeleteCondition));
}

void removeCallbacks()
{
    for (const MCallbackId id : installed)
        MMessage::removeCallback(id);
    installed.clear();
}
