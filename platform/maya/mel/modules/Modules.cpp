/*
 * Loads plug-ins as shared libraries, calls their entry points and unloads them again. Loading
 * goes through locate(), opened() and initialize(); unloading refuses while a node still uses the
 * plug-in, then goes through uninitialize(), forget() and dlclose(). `modules` holds what is
 * loaded, in the order of loading, so a plain reference to a Module can be relied on only until
 * forget().
 */
#include "mel/modules/Modules.h"

#include "graph/Plugins.h"
#include "graph/Scene.h"
#include "graph/Undo.h"
#include "mel/CommandTable.h"
#include "mel/Console.h"
#include "mel/Script.h"
#include "mel/Text.h"
#include "mel/modules/PluginCommand.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <map>

namespace host::mel {

namespace fs = std::filesystem;

namespace {

using EntryPoint = MStatus (*)(MObject);

std::vector<Ref<Module>> modules;
// Where each plug-in was last loaded from, so that its bare name finds it again after unloading.
std::map<std::string, fs::path> lastFolders;

fs::path locate(const fs::path& nameOrPath)
{
    // The empty folder comes first and leaves the name as given. A name that already has a folder
    // in it is tried nowhere else.
    std::vector<fs::path> folders{fs::path()};
    if (!nameOrPath.has_parent_path()) {
        if (const char* path = std::getenv("MAYA_PLUG_IN_PATH"))
            for (const std::string& folder : split(path, ":"))
                folders.emplace_back(folder);
        folders.push_back(lastFolders[nameOrPath.stem()]);
    }
    std::error_code ignored;
    for (const fs::path& folder : folders)
        for (const fs::path& file : {folder / nameOrPath, folder / (nameOrPath.string() + ".so")})
            if (fs::is_regular_file(file, ignored))
                return fs::canonical(file);
    fail("Plug-in " + inQuotes(nameOrPath.string()) + " was not found.");
}

/// By its C++ name, as Maya looks for it: an entry point with C linkage is not found.
EntryPoint entryPoint(void* library, const std::string& name)
{
    // `initializePlugin` has 16 letters, which gives `_Z16initializePlugin7MObject`.
    const std::string mangled = "_Z" + std::to_string(name.size()) + name + "7MObject";
    return reinterpret_cast<EntryPoint>(dlsym(library, mangled.c_str()));
}

void* openLibrary(const fs::path& file)
{
    // RTLD_NOW reports unresolved symbols here instead of at some later call. RTLD_LOCAL keeps a
    // plug-in's symbols from serving libraries loaded after it, which matters as plug-ins share
    // names such as initializePlugin.
    void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        fail("Cannot load the plug-in: " + std::string(dlerror()));
    if (dlsym(library, "MApiVersion") && entryPoint(library, "initializePlugin") &&
        entryPoint(library, "uninitializePlugin"))
        return library;
    dlclose(library);
    fail(inQuotes(file.string()) + " is not a plug-in: it lacks an entry point or the API version.");
}

bool enter(Module& module, const std::string& name)
{
    // The pointer needs no check, since openLibrary() turns away a library that lacks either entry
    // point.
    return entryPoint(module.library, name)(module.toMObject());
}

void runUiProcedure(const std::string& procedure)
{
    if (!procedure.empty())
        tryExecute(procedure);
}

/// Takes back whatever the module has left registered, which would point into code that is about to go.
void forget(Module& module)
{
    for (const std::string& command : module.commands)
        removeCommand(command);
    for (const Module::Registered& type : module.nodeTypes)
        deregisterPluginNode(type.id);
    for (const Module::Registered& type : module.dataTypes)
        deregisterPluginData(type.id);
    std::erase(modules, Ref<Module>(&module));
}

/// Maps the library and counts the module as loaded, before it has registered anything.
Ref<Module> opened(const fs::path& file)
{
    scene();
    const Ref<Module> module = makeRef<Module>();
    module->name = file.stem();
    module->file = file;
    // Throws for a file that is not a plug-in, before `modules` or lastFolders has changed.
    module->library = openLibrary(file);
    modules.push_back(module);
    lastFolders[module->name] = file.parent_path();
    return module;
}

void initialize(Module& module)
{
    // Lasts to the end of the function, so it covers the UI procedure as well as the entry point.
    const Recording off(nullptr);
    if (!enter(module, "initializePlugin")) {
        const std::string reason = "initializePlugin failed in " + inQuotes(module.file.string()) + ".";
        // The library stays mapped: a module that failed half way may have left callbacks behind.
        forget(module);
        fail(reason);
    }
    runUiProcedure(module.createUiProcedure);
}

bool uninitialize(Module& module)
{
    const Recording off(nullptr);
    // The UI goes first, while the plug-in's commands are still there to be called. The undo
    // history goes before the library does, since its steps may refer to the plug-in.
    runUiProcedure(module.deleteUiProcedure);
    undoStack().clear();
    return enter(module, "uninitializePlugin");
}

} // namespace

Module& loadModule(const fs::path& nameOrPath)
{
    const fs::path file = locate(nameOrPath);
    if (Module* loaded = findModule(file.filename())) {
        if (loaded->file != file)
            fail("Another plug-in named " + inQuotes(loaded->name) + " is loaded already.");
        return *loaded;
    }
    const Ref<Module> module = opened(file);
    initialize(*module);
    return *module;
}

void unloadModule(Module& module)
{
    if (commandOutcome().isRunning)
        fail("A plug-in cannot be unloaded from inside a plug-in's command.");
    // This check and the one above come before uninitialize(), so that a refusal leaves the
    // plug-in as it was.
    for (const Module::Registered& type : module.nodeTypes)
        if (scene().uses(nodeTypes().get(type.name)))
            fail("Plug-in " + inQuotes(module.name) + " is still in use by a node of type " + type.name + ".");
    if (!uninitialize(module))
        fail("uninitializePlugin failed in " + inQuotes(module.file.string()) + ".");
    // Copied out because forget() may drop the last Ref and destroy the module. The library is
    // closed last, when nothing registered points into it any more.
    void* library = module.library;
    forget(module);
    dlclose(library);
}

void unloadAllModules()
{
    // Each round must shrink `modules`, or the loop would not end: unloadModule() forgets the
    // module when it succeeds, the handler when it fails. The newest goes first, and the local Ref
    // keeps it alive for the handler. After a failure the library stays mapped.
    while (!modules.empty()) {
        const Ref<Module> module = modules.back();
        try {
            unloadModule(*module);
        } catch (const Error& error) {
            printError(error.what());
            forget(*module);
        }
    }
    lastFolders.clear();
}

// Compares only the last part of the path: `foo`, `foo.so` and `/a/foo.so` all find a loaded
// foo.so, whatever its folder. That is why loadModule() goes on to compare the full paths.
Module* findModule(const fs::path& nameOrPath)
{
    const auto found = std::ranges::find_if(modules, [&](const Ref<Module>& module) {
        return module->name == nameOrPath.filename() || module->file.filename() == nameOrPath.filename();
    });
    return found == modules.end() ? nullptr : found->get();
}

} // namespace host::mel
