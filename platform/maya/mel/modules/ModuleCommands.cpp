/*
 * Gives scripts the commands that load, unload and ask about plug-ins, and leaves the work to
 * loadModule(), unloadModule() and findModule(). Lists of names are handled in order. An error
 * stops at the name that caused it, and what was done for the earlier names stays done.
 */
#include "mel/Command.h"
#include "mel/Text.h"
#include "mel/modules/Modules.h"

namespace host::mel {
namespace {

Module& moduleNamed(const std::string& name)
{
    Module* module = findModule(name);
    if (!module)
        fail("Plug-in " + inQuotes(name) + " is not loaded.");
    return *module;
}

Strings namesOf(const std::vector<Module::Registered>& types)
{
    Strings names;
    for (const Module::Registered& type : types)
        names.push_back(type.name);
    return names;
}

Value runLoadPlugin(const Arguments& arguments)
{
    arguments.expectOperands(1, SIZE_MAX);
    Strings names;
    for (const std::string& name : arguments.names()) {
        // A bare name that is already loaded is not searched for on disk again. One with a slash
        // goes to loadModule(), which checks that it means the same file.
        const Module* loaded = name.find('/') == std::string::npos ? findModule(name) : nullptr;
        names.push_back(loaded ? loaded->name : loadModule(name).name);
    }
    return names;
}

Value runUnloadPlugin(const Arguments& arguments)
{
    arguments.expectOperands(1, SIZE_MAX);
    for (const std::string& name : arguments.names())
        unloadModule(moduleNamed(name));
    return arguments.names();
}

Value runPluginInfo(const Arguments& arguments)
{
    const std::string name = arguments.soleName();
    // Has to precede moduleNamed(), which throws when the plug-in is not loaded.
    if (arguments.has("loaded"))
        return findModule(name) != nullptr;

    const Module& module = moduleNamed(name);
    if (arguments.has("dependNode"))
        return namesOf(module.nodeTypes);
    if (!arguments.has("command"))
        fail("Nothing was asked for.");
    return module.commands;
}

const Command loadPlugin("loadPlugin", {}, runLoadPlugin);
const Command unloadPlugin("unloadPlugin", {}, runUnloadPlugin);
const Command pluginInfo("pluginInfo", {QueryFlag, {"l", "loaded"}, {"dn", "dependNode"}, {"c", "command"}},
                         runPluginInfo);

} // namespace
} // namespace host::mel
