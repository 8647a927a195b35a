/*
 * Wraps a command's body in argument parsing and error reporting, and registers it by name. The
 * registered closure owns the name and the flags, so it does not depend on the Command object, and
 * the flags outlive the Arguments that point into them.
 */
#include "mel/Command.h"

#include "mel/CommandTable.h"

namespace host::mel {

Command::Command(std::string_view name, std::initializer_list<Flag> flags, Body body)
    : Command(name, std::vector<Flag>(flags), body)
{
}

Command::Command(std::string_view name, std::vector<Flag> flags, Body body)
{
    const auto run = [name = std::string(name), flags = std::move(flags), body](std::vector<Value> words) {
        try {
            return body(Arguments(flags, std::move(words)));
        } catch (const Error& error) {
            // An error with a line already has its place; wrapping it again would lose that place.
            if (error.line() != 0)
                throw;
            fail(name + ": " + error.what());
        } catch (const std::exception& error) {
            fail(name + ": " + error.what());
        }
    };
    if (!addCommand(std::string(name), run))
        throw std::logic_error("Two built-in commands are named " + std::string(name));
}

} // namespace host::mel
