#include "mel/language/ScriptPath.h"

#include "mel/Text.h"

#include <cstdlib>
#include <utility>

namespace host::mel {

namespace fs = std::filesystem;

namespace {

bool isFile(const fs::path& path)
{
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

} // namespace

ScriptPath::ScriptPath()
{
    if (const char* folders = std::getenv("MAYA_SCRIPT_PATH"))
        for (const std::string& folder : split(folders, ":"))
            mFolders.emplace_back(folder);
    mFolders.emplace_back(BUNDLED_SCRIPTS);
}

std::optional<fs::path> ScriptPath::find(const std::string& name) const
{
    std::vector<fs::path> folders = mFolders;
    if (!mRunningFolder.empty())
        folders.insert(folders.begin(), mRunningFolder);
    folders.emplace_back();
    for (const fs::path& folder : folders)
        for (const fs::path& file : {folder / name, folder / (name + ".mel")})
            if (isFile(file))
                return file;
    return std::nullopt;
}

std::optional<fs::path> ScriptPath::findDefinition(const std::string& procedure) const
{
    for (const fs::path& folder : mFolders)
        if (fs::path file = folder / (procedure + ".mel"); isFile(file))
            return file;
    return std::nullopt;
}

ScriptPath::Visit::Visit(ScriptPath& path, const fs::path& script)
    : mPath(path), mOuterFolder(std::exchange(path.mRunningFolder, fs::absolute(script).parent_path()))
{
}

ScriptPath::Visit::~Visit()
{
    mPath.mRunningFolder = std::move(mOuterFolder);
}

} // namespace host::mel
