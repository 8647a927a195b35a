#pragma once

#include <maya/MTime.h>

#include <filesystem>
#include <string>

namespace host::mel {

/// The time slider, as `playbackOptions` sets it.
struct Playback {
    MTime animationStart{1, MTime::kFilm};
    MTime animationEnd{48, MTime::kFilm};
    MTime first{1, MTime::kFilm};
    MTime last{24, MTime::kFilm};
    /// In frames of the UI unit; always positive.
    double step = 1;
};

/// The process's working folder; empty once that folder has been removed.
std::filesystem::path workingFolder();

/// The settings that commands keep outside the graph.
struct Session {
    /// Absolute, with no trailing slash; empty while the working folder it started in is gone.
    std::filesystem::path workspace = workingFolder();
    /// Empty while the scene has no name.
    std::string sceneFile;
    Playback playback;
};

Session& session();
/// The folder must exist.
void openWorkspace(const std::filesystem::path& folder);
/// Back to how the program started: an empty scene, and no module, menu, variable or procedure.
void resetSession();

/// Ties the language to the scene.
void install();

} // namespace host::mel
