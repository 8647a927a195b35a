/*
 * Turns the command line into a set of options, or into an exit code when there is nothing to run.
 * Defaults are filled in first and parsing overwrites them.
 */
#include "host/Options.h"

#include <CLI/CLI.hpp>

namespace host {
namespace {

std::filesystem::path defaultPlugin()
{
    std::error_code ignored;
    // Goes up two levels from the executable, so /a/bin/tool looks under /a. If the link can't be
    // read, the path is empty and the result is DEFAULT_PLUGIN alone.
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / DEFAULT_PLUGIN;
}

} // namespace

std::variant<Options, ExitCode> parseOptions(int argumentCount, const char* const* arguments)
{
    Options options;
    options.plugin = defaultPlugin();

    CLI::App app("Loads a Maya plug-in, runs a MEL script and plays its scene, without Maya.");
    // Lets a wrapper script give defaults that its user can still override.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    CLI::Option* script = app.add_option("script", options.script, "The MEL script to run")->type_name("SCRIPT.mel");
    // Overrides the default above: a repeated --png takes the last folder, but a second script is
    // an error.
    script->multi_option_policy(CLI::MultiOptionPolicy::Throw);
    app.add_option("-c", options.command, "Run this text instead of a script")->type_name("MEL")->excludes(script);
    app.add_option("--plugin", options.plugin, "The module to load, in place of " DEFAULT_PLUGIN)->type_name("FILE");
    app.add_option("--workspace", options.workspace, "The workspace, in place of the current folder")->type_name("DIR");
    app.add_flag("--play", options.plays, "Visit every frame of the playback range");
    app.add_option("--png", options.pictureFolder, "Draw each frame into this folder")->type_name("DIR");
    app.add_option("--obj", options.meshFolder, "Write each frame's visible meshes into this folder")->type_name("DIR");

    try {
        app.parse(argumentCount, arguments);
        // `excludes` refuses both sources together; this refuses neither.
        if (app.count("script") + app.count("-c") == 0)
            throw CLI::RequiredError("A script or -c");
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as an exception, with code 0.
        return app.exit(error) == 0 ? ExitCode::Success : ExitCode::BadUsage;
    }
    return options;
}

} // namespace host
