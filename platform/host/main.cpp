/*
 * Runs one scene from start to finish: options, workspace, plug-in, script, then the frames to
 * write. Errors from any step after parsing are printed and become the exit code.
 */
#include "host/Options.h"
#include "host/Player.h"
#include "mel/Console.h"
#include "mel/Script.h"
#include "mel/Session.h"
#include "mel/modules/Modules.h"
#include "viewport/Viewport.h"

namespace host {
namespace {

void runScene(const Options& options)
{
    mel::openWorkspace(options.workspace);
    if (!options.pictureFolder.empty())
        Viewport::loadDrawing();
    mel::loadModule(options.plugin);
    if (options.command)
        mel::execute(*options.command);
    else
        mel::runFile(options.script);

    // Made after the script, so a script that fails leaves no new output folders. It is destroyed
    // on return, before the session is reset.
    FrameWriter writer(options);
    if (options.plays)
        playRange(writer);
    else if (writer.hasWork())
        showCurrentFrame(writer);
}

ExitCode run(const Options& options)
{
    // Stays a failure unless the whole scene completes.
    ExitCode outcome = ExitCode::Failure;
    try {
        runScene(options);
        outcome = ExitCode::Success;
    } catch (const mel::Error& error) {
        mel::printError(error.describe());
    } catch (const std::exception& error) {
        mel::printError(error.what());
    }
    // Also after an error: nodes close their files as they are destroyed, which needs their module.
    mel::resetSession();
    return outcome;
}

} // namespace
} // namespace host

int main(int argumentCount, char** arguments)
{
    const auto parsed = host::parseOptions(argumentCount, arguments);
    const auto* options = std::get_if<host::Options>(&parsed);
    // Without options, parsing has already printed its message and its code is passed on.
    return static_cast<int>(options ? host::run(*options) : std::get<host::ExitCode>(parsed));
}
