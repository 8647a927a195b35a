/*
 * Keeps one map from command names to shared bodies, and runs a body inside an undo step.
 */
#include "mel/CommandTable.h"

#include "graph/Scene.h"
#include "graph/Undo.h"

#include <unordered_map>

namespace host::mel {
namespace {

auto& commands()
{
    // Created on first use, so Command objects at namespace scope can register during start-up in
    // whatever order their files are initialised.
    static std::unordered_map<std::string, std::shared_ptr<const CommandBody>> byName;
    return byName;
}

} // namespace

bool addCommand(const std::string& name, CommandBody body)
{
    return commands().emplace(name, std::make_shared<const CommandBody>(std::move(body))).second;
}

void removeCommand(const std::string& name)
{
    commands().erase(name);
}

std::shared_ptr<const CommandBody> findCommand(const std::string& name)
{
    // The first use of the scene installs what the commands rely on.
    scene();
    const auto found = commands().find(name);
    return found == commands().end() ? nullptr : found->second;
}

Value runCommand(const CommandBody& body, std::vector<Value> words)
{
    // Lives until the body has returned or thrown, so it spans all of the command's edits.
    const UndoStep step;
    return body(std::move(words));
}

} // namespace host::mel
