#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace host::mel {

/// Where scripts are looked for.
class ScriptPath {
public:
    /// Starts with the folders of MAYA_SCRIPT_PATH, then the scripts that came with this build.
    ScriptPath();

    /// For `source`, where ".mel" is implied: beside the script that is running, on the path, in the current folder.
    std::optional<std::filesystem::path> find(const std::string& name) const;
    /// The script that is named after a procedure and should define it. Only the path counts.
    std::optional<std::filesystem::path> findDefinition(const std::string& procedure) const;

    /// Marks a script as the running one while it lives.
    class Visit {
    public:
        Visit(ScriptPath& path, const std::filesystem::path& script);
        Visit(const Visit&) = delete;
        ~Visit();

    private:
        ScriptPath& m_path;
        std::filesystem::path m_outerFolder;
    };

private:
    std::vector<std::filesystem::path> m_folders;
    std::filesystem::path m_runningFolder;
};

} // namespace host::mel
