/*
 * Finds script files by trying folders in order and taking the first regular file. The folder of
 * the running script, which a Visit sets, counts for `find` but not for `findDefinition`. Visits
 * nest, so each must end before the one around it.
 */
#include "mel/language/ScriptPath.h"

#include "mel/Text.h"

#include <cstdlib>
#include <utility>

namespace host::mel {

namespace fs = std::filesystem;

namespace {

bool isFile(const fs::path& path)
{
    // A path that cannot be examined counts as no file instead of throwing.
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

} // namespace

ScriptPath::ScriptPath()
{
    if (const char* folders = std::getenv("MAYA_SCRIPT_PATH"))
        for (const std::string& folder : split(folders, ":"))
            m_folders.emplace_back(folder);
    m_folders.emplace_back(BUNDLED_SCRIPTS);
}

std::optional<fs::path> ScriptPath::find(const std::string& name) const
{
    std::vector<fs::path> folders = m_folders;
    if (!m_runningFolder.empty())
        folders.insert(folders.begin(), m_runningFolder);
    // An empty folder leaves the name as it is, which means the current folder. An absolute name
    // comes through every join unchanged.
    folders.emplace_back();
    for (const fs::path& folder : folders)
        for (const fs::path& file : {folder / name, folder / (name + ".mel")})
            if (isFile(file))
                return file;
    return std::nullopt;
}

std::optional<fs::path> ScriptPath::findDefinition(const std::string& procedure) const
{
    for (const fs::path& folder : m_folders)
        if (fs::path file = folder / (procedure + ".mel"); isFile(file))
            return file;
    return std::nullopt;
}

// Made absolute, so that the folder stays right if the current one changes.
ScriptPath::Visit::Visit(ScriptPath& path, const fs::path& script)
    : m_path(path), m_outerFolder(std::exchange(path.m_runningFolder, fs::absolute(script).parent_path()))
{
}

ScriptPath::Visit::~Visit()
{
    m_path.m_runningFolder = std::move(m_outerFolder);
}

} // namespace host::mel
