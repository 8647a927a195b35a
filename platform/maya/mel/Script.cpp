/*
 * Hands MEL to the interpreter as text, as a file or as a ready-made syntax tree. Errors pass
 * through to the caller, except in tryExecute, which prints them and returns nullopt.
 */
#include "mel/Script.h"

#include "graph/Error.h"
#include "mel/Console.h"
#include "mel/language/Interpreter.h"

namespace host::mel {

Value execute(std::string_view text)
{
    return interpreter().runText(text);
}

Value runFile(const std::filesystem::path& file)
{
    return interpreter().runFile(file);
}

Value call(std::string_view name, std::vector<Value> words)
{
    syntax::Call invocation{std::string(name), {}};
    for (Value& word : words)
        invocation.arguments.push_back({std::move(word)});
    // The call becomes a program of one statement, so the words arrive as values and need no
    // quoting or parsing.
    const auto program = std::make_shared<syntax::Program>();
    program->statements.push_back({0, syntax::Expression{std::move(invocation)}});
    return interpreter().run(program);
}

std::optional<Value> tryExecute(std::string_view text)
{
    try {
        return execute(text);
    } catch (const Error& error) {
        printError(error.file().empty() ? error.what() : error.describe());
    } catch (const host::Error& error) {
        // The stack ran out before the first statement.
        printError(error.what());
    }
    return std::nullopt;
}

} // namespace host::mel
