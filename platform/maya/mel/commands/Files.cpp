/*
 * Handles the workspace path, the scene file and simple directory work for scripts. The workspace
 * and the scene file's path live in session(), and relative names for import and rename are joined
 * to the workspace. A new scene or an import first does its work and then sends the scene
 * messages, the general update before the specific one, so that listeners see the finished scene.
 */
#include "graph/Messages.h"
#include "graph/Scene.h"
#include "mel/Command.h"
#include "mel/Script.h"
#include "mel/Session.h"

namespace host::mel {

namespace fs = std::filesystem;

namespace {

Value runWorkspace(const Arguments& arguments)
{
    if (!arguments.has("fullName"))
        fail("Nothing was asked for.");
    return session().workspace.string();
}

Value newScene(const Arguments& arguments)
{
    // Asked for whether or not the scene was changed, and checked before the reset discards it.
    if (!arguments.has("force"))
        fail("The scene is not saved; use -force to drop it.");
    scene().reset();
    sendSceneMessage(MSceneMessage::kSceneUpdate);
    sendSceneMessage(MSceneMessage::kAfterNew);
    return "untitled";
}

Value importScript(const std::string& name)
{
    // A file in the workspace wins over one found from the current directory. An absolute name
    // replaces the workspace in the join, so it works too.
    const fs::path file = fs::exists(session().workspace / name) ? session().workspace / name : fs::path(name);
    runFile(file);
    sendSceneMessage(MSceneMessage::kSceneUpdate);
    sendSceneMessage(MSceneMessage::kAfterImport);
    return file.string();
}

Value runFileCommand(const Arguments& arguments)
{
    // A reference, so that the assignment for -rename below changes the session itself.
    std::string& sceneFile = session().sceneFile;
    // With -shortName only the last part is given: "scenes/a.ma" becomes "a.ma".
    if (arguments.isQuery() && arguments.has("sceneName"))
        return arguments.has("shortName") ? fs::path(sceneFile).filename().string() : sceneFile;
    if (arguments.isQuery())
        fail("Nothing that can be queried was asked for.");
    // When several actions are given only one is done: -newFile comes before -import, and -import
    // before -rename.
    if (arguments.has("newFile"))
        return newScene(arguments);
    if (arguments.has("import"))
        return importScript(arguments.soleName());
    if (!arguments.has("rename"))
        fail("One of -new, -import and -rename is needed.");
    // Sets only the remembered path; no file is written or moved on disk.
    sceneFile = (session().workspace / arguments.text("rename")).string();
    return sceneFile;
}

Value runFileTest(const Arguments& arguments)
{
    const fs::path path = arguments.soleName();
    if (!arguments.has("d"))
        fail("The -d flag is needed.");
    // Passing an error code keeps is_directory from throwing, so a path that is missing or cannot
    // be read answers false.
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

Value runSysFile(const Arguments& arguments)
{
    if (!arguments.has("makeDir"))
        fail("Only -makeDir is supported.");
    // The error code is the answer, not the returned bool, because create_directories returns
    // false for a directory that already exists. That case counts as success here.
    std::error_code failure;
    fs::create_directories(arguments.soleName(), failure);
    return !failure;
}

const Command workspace("workspace", {QueryFlag, {"fn", "fullName"}}, runWorkspace);
const Command file("file",
                   {QueryFlag,
                    {"f", "force"},
                    {"new", "newFile"},
                    {"i", "import"},
                    {"rn", "rename", "s"},
                    {"sn", "sceneName"},
                    {"shn", "shortName"},
                    {"wcn", "withoutCopyNumber"}},
                   runFileCommand);
const Command fileTest("filetest", {{"d", "d"}}, runFileTest);
const Command sysFile("sysFile", {{"md", "makeDir"}}, runSysFile);

} // namespace
} // namespace host::mel
