#include "mel/Session.h"

#include "graph/QueuedCommands.h"
#include "graph/Scene.h"
#include "mel/Script.h"
#include "mel/Text.h"
#include "mel/language/Interpreter.h"
#include "mel/menus/MenuTree.h"
#include "mel/modules/Modules.h"

#include <maya/MAngle.h>
#include <maya/MDistance.h>

#include <malloc.h>

namespace host::mel {
namespace {

void resetSceneSettings()
{
    MTime::setUIUnit(MTime::kFilm);
    MDistance::setUIUnit(MDistance::kCentimeters);
    MAngle::setUIUnit(MAngle::kDegrees);
    session().sceneFile.clear();
    session().playback = {};
}

} // namespace

std::filesystem::path workingFolder()
{
    std::error_code removed;
    return std::filesystem::current_path(removed);
}

Session& session()
{
    static Session instance;
    return instance;
}

void openWorkspace(const std::filesystem::path& folder)
{
    std::error_code ignored;
    if (!std::filesystem::is_directory(folder, ignored))
        fail("The workspace " + inQuotes(folder.string()) + " is not a folder.");
    session().workspace = std::filesystem::canonical(folder);
}

void resetSession()
{
    scene().reset();
    unloadAllModules();
    menuTree().clear();
    interpreter().reset();
    session() = {};
}

void install()
{
    // A scene frees and builds its large meshes again every frame. Left to itself, glibc raises the size from which it
    // maps a block on its own each time such a block is freed, until the meshes come from the heap; their freed pages
    // then stay resident. A fixed threshold gives every block of 1 MB or more back to the system when it is freed.
    // Smaller blocks, such as the arrays of a mesh of some thousand faces, come from the heap and go back to it, where
    // the next frame takes them again, rather than being mapped and faulted in page by page every frame.
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
    // A fixed threshold also keeps glibc from raising its trim threshold, so the top of the heap would be given back
    // and grown again every frame. Blocks that fit in a few MB of top come from resident pages and go back to them.
    mallopt(M_TOP_PAD, 4 * 1024 * 1024);
    setCommandRunner([](const std::string& command) { return tryExecute(command).has_value(); });
    scene().onReset(resetSceneSettings);
}

} // namespace host::mel
