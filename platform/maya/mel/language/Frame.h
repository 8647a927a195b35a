/*
 * Executes a parsed program. Statements go through `run` and report how they ended as a Flow;
 * expressions go through `evaluate`, which picks the `valueOf` for the form at hand. A procedure
 * call makes a new Frame on the same interpreter, so the two share globals and otherwise meet only
 * in the cells passed as arguments and in the returned value.
 */
#pragma once

#include "graph/StackGuard.h"
#include "mel/language/Interpreter.h"

#include <span>

namespace host::mel {

/// One running script or procedure: walks its tree, with its own variables.
class Frame {
public:
    /// Gives the value of the last expression or command that ran.
    static Value runScript(Interpreter& interpreter, const Interpreter::ProgramPtr& program);

private:
    /// How a statement ended.
    enum class Flow { Next, Break, Continue, Return };

    // Keeps references to the interpreter and to the program pointer, so both must outlive the
    // frame.
    Frame(Interpreter& interpreter, const Interpreter::ProgramPtr& program, Variables::Owner owner)
        : m_interpreter(interpreter), m_program(program), m_variables(interpreter.globals(), owner)
    {
    }

    Flow runAll(std::span<const syntax::Statement> statements);
    Flow runStatement(const syntax::Statement& statement);
    /// Inside a handler: throws the error again, with this line of the program unless it has a line that tells more.
    [[noreturn]] void rethrowAtLine(int line) const;
    Flow run(const syntax::Block& block);
    Flow run(const syntax::Expression& expression);
    Flow run(const syntax::Declaration& declaration);
    Flow run(const syntax::If& choice);
    Flow run(const syntax::Loop& loop);
    Flow run(const syntax::ForEach& loop);
    Flow run(const syntax::Switch& choice);
    Flow run(syntax::Break) { return Flow::Break; }
    Flow run(syntax::Continue) { return Flow::Continue; }
    Flow run(const syntax::Return& exit);
    const syntax::Switch::Label* matchingLabel(const syntax::Switch& choice);

    // A form of expression needs a `valueOf` below that accepts it, since the overload is chosen
    // from the type held by the variant.
    Value evaluate(const syntax::Expression& expression);
    Value valueOf(const Value& literal) { return literal; }
    Value valueOf(const syntax::Variable& variable);
    Value valueOf(const syntax::Coordinate& coordinate);
    Value valueOf(const syntax::VectorLiteral& literal);
    Value valueOf(const syntax::ArrayLiteral& literal);
    Value valueOf(const syntax::Negation& negation);
    Value valueOf(const syntax::Not& inversion);
    Value valueOf(const syntax::Cast& cast);
    Value valueOf(const syntax::Chain& chain);
    Value valueOf(const syntax::Choice& choice);
    Value valueOf(const syntax::Assignment& assignment);
    Value valueOf(const syntax::Call& call);
    Value valueOf(const syntax::Catch& guard);

    // Never gives a null cell: an unknown name is an error.
    Cell declared(const std::string& name) const;
    Cell declaredOrNew(const std::string& name, Type type, bool isElement);
    std::size_t indexOf(const syntax::Variable& element);
    std::vector<Value> wordsOf(const syntax::Call& call);
    // Unlike `wordsOf`, shares whole arrays with the caller instead of copying them.
    std::vector<Cell> cellsOf(const syntax::Call& call);
    Value callProcedure(const Interpreter::Definition& definition, const std::vector<Cell>& arguments);

    StackGuard m_guard;
    Interpreter& m_interpreter;
    const Interpreter::ProgramPtr& m_program;
    Variables m_variables;
    Value m_lastValue;
    // Stays none unless a return gives a value, which is how `callProcedure` notices a missing or
    // unwanted result.
    Value m_returned;
};

} // namespace host::mel
