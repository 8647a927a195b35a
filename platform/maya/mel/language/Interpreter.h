#pragma once

#include "mel/language/ParseCache.h"
#include "mel/language/ScriptPath.h"
#include "mel/language/Variables.h"

namespace host::mel {

/// What outlives a script: global variables and procedures, parsed texts, the script path.
class Interpreter {
public:
    using ProgramPtr = std::shared_ptr<const syntax::Program>;

    /// A procedure with the program that owns it.
    struct Definition {
        ProgramPtr program;
        const syntax::Procedure* procedure = nullptr;
    };

    Value runText(std::string_view text);
    Value runFile(const std::filesystem::path& file);
    /// Defines a program's procedures, then runs its statements.
    Value run(const ProgramPtr& program);

    /// The procedure that a name means to a caller; `procedure` is null if there is none.
    Definition findProcedure(const std::string& name, const ProgramPtr& caller) const;
    /// Runs the script named after a procedure, as the last resort for an unknown name.
    Definition loadProcedure(const std::string& name);
    bool canCall(const std::string& name) const;

    Globals& globals() { return m_globals; }
    const ScriptPath& scriptPath() const { return m_scriptPath; }

    /// Forgets every variable and procedure. Not while a script runs.
    void reset();

private:
    Globals m_globals;
    std::unordered_map<std::string, Definition> m_procedures;
    ParseCache m_cache;
    ScriptPath m_scriptPath;
};

Interpreter& interpreter();

} // namespace host::mel
