#pragma once

#include "mel/modules/Module.h"

/// Loading and unloading plug-ins. What cannot be done throws an Error.
namespace host::mel {

/// By path; or by bare name, in MAYA_PLUG_IN_PATH and where a module of that name was last found.
/// A module that is loaded already stays as it is.
Module& loadModule(const std::filesystem::path& nameOrPath);
/// Refused while the scene holds one of its nodes. Empties the undo queue.
void unloadModule(Module& module);
/// For the end of a session: a module's failure is printed and does not keep it loaded.
void unloadAllModules();

/// By name or path; null when it is not loaded.
Module* findModule(const std::filesystem::path& nameOrPath);

} // namespace host::mel
