/*
 * Runs scripts from text or from files and keeps the procedures they define. Text goes through the
 * parse cache, while a file is read and parsed anew on each run. Both end in `run`, which
 * registers procedures before it executes statements, so a script can call what it defines further
 * down.
 */
#include "mel/language/Interpreter.h"

#include "mel/CommandTable.h"
#include "mel/Error.h"
#include "mel/Text.h"
#include "mel/language/Frame.h"
#include "mel/language/Function.h"
#include "mel/language/Parser.h"

#include <fstream>

namespace host::mel {
namespace {

std::string contentOf(const std::filesystem::path& file)
{
    std::error_code ignored;
    std::ifstream stream(file, std::ios::binary);
    // A stream can open a directory without an error on some platforms, hence the second test.
    if (!stream || std::filesystem::is_directory(file, ignored))
        fail("Cannot read the script " + inQuotes(file.string()) + ".");
    std::string text(std::istreambuf_iterator<char>(stream), {});
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    return text.starts_with(ByteOrderMark) ? text.substr(ByteOrderMark.size()) : text;
}

} // namespace

Value Interpreter::runText(std::string_view text)
{
    return run(m_cache.programOf(text));
}

Value Interpreter::runFile(const std::filesystem::path& file)
{
    const auto program = std::make_shared<syntax::Program>(parse(contentOf(file), file.string()));
    const ScriptPath::Visit visit(m_scriptPath, file);
    return run(program);
}

// A definition shares ownership of its program, which keeps the raw procedure pointer valid after
// the script ends. A later definition of the same name replaces the earlier one.
Value Interpreter::run(const ProgramPtr& program)
{
    // Typed text has no file for a procedure to be local to.
    for (const syntax::Procedure& procedure : program->procedures)
        if (procedure.isGlobal || program->file.empty())
            m_procedures[procedure.name] = {program, &procedure};
    return Frame::runScript(*this, program);
}

Interpreter::Definition Interpreter::findProcedure(const std::string& name, const ProgramPtr& caller) const
{
    // The caller's own local procedures come first and hide a global one of the same name.
    if (caller)
        for (const syntax::Procedure& procedure : caller->procedures)
            if (!procedure.isGlobal && procedure.name == name)
                return {caller, &procedure};
    const auto global = m_procedures.find(name);
    return global == m_procedures.end() ? Definition{} : global->second;
}

Interpreter::Definition Interpreter::loadProcedure(const std::string& name)
{
    if (const auto file = m_scriptPath.findDefinition(name))
        runFile(*file);
    // With no caller given, a procedure local to the loaded file is not found.
    return findProcedure(name, nullptr);
}

bool Interpreter::canCall(const std::string& name) const
{
    return m_procedures.contains(name) || findFunction(name) || findCommand(name) || m_scriptPath.findDefinition(name);
}

void Interpreter::reset()
{
    // The parse cache stays, since its programs depend on their text alone.
    m_globals.clear();
    m_procedures.clear();
    m_scriptPath = ScriptPath();
    resetRandomNumbers();
}

Interpreter& interpreter()
{
    static Interpreter instance;
    return instance;
}

} // namespace host::mel
