/*
 * Carries out calls by name. A name is looked up among the procedures the interpreter finds for
 * the running program, then the commands, then the built-in functions, and only then is a
 * procedure loaded for it, so an earlier kind hides a later one. Commands get plain values, while
 * procedures and functions get cells through which they can change the caller's arrays.
 */
#include "mel/CommandTable.h"
#include "mel/Error.h"
#include "mel/Text.h"
#include "mel/language/Frame.h"
#include "mel/language/Function.h"

namespace host::mel {

using namespace syntax;

namespace {

void checkCount(std::string_view name, std::size_t count, std::size_t least, std::size_t most)
{
    if (count < least || count > most)
        fail("Wrong number of arguments on call to " + std::string(name) + ".");
}

} // namespace

Value Frame::valueOf(const Call& call)
{
    if (const auto definition = m_interpreter.findProcedure(call.name, m_program); definition.procedure)
        return callProcedure(definition, cellsOf(call));
    if (const auto command = findCommand(call.name))
        return runCommand(*command, wordsOf(call));
    if (const Function* function = findFunction(call.name)) {
        checkCount(call.name, call.arguments.size(), function->leastOperands, function->mostOperands);
        return function->body(Operands(cellsOf(call)));
    }
    if (const auto definition = m_interpreter.loadProcedure(call.name); definition.procedure)
        return callProcedure(definition, cellsOf(call));
    fail("Cannot find procedure " + inQuotes(call.name) + ".");
}

std::vector<Value> Frame::wordsOf(const Call& call)
{
    std::vector<Value> words;
    words.reserve(call.arguments.size());
    for (const Expression& argument : call.arguments)
        words.push_back(evaluate(argument));
    return words;
}

std::vector<Cell> Frame::cellsOf(const Call& call)
{
    std::vector<Cell> cells;
    cells.reserve(call.arguments.size());
    for (const Expression& argument : call.arguments) {
        const auto* variable = std::get_if<Variable>(&argument.form);
        // Only a whole array variable is passed as itself; `$a[0]` or a plain number gets a new
        // cell that the callee can change without effect on the caller.
        const Cell cell = variable && !variable->index ? declared(variable->name) : nullptr;
        cells.push_back(cell && cell->isArray() ? cell : std::make_shared<Value>(evaluate(argument)));
    }
    return cells;
}

Value Frame::callProcedure(const Interpreter::Definition& definition, const std::vector<Cell>& arguments)
{
    const Procedure& procedure = *definition.procedure;
    checkCount(procedure.name, arguments.size(), procedure.parameters.size(), procedure.parameters.size());

    // Runs with the program that defined the procedure, so that calls inside it are looked up from
    // there.
    Frame callee(m_interpreter, definition.program, Variables::Owner::Procedure);
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const auto& [name, type] = procedure.parameters[i];
        const Cell& given = arguments[i];
        // An array of another type is converted into a new one, so changes to it stay in the
        // callee.
        callee.m_variables.bind(name,
                                given->type() == type ? given : std::make_shared<Value>(given->convertedTo(type)));
    }
    callee.runAll(procedure.body);

    // Fails both when a promised result is missing and when a procedure without one returns a
    // value.
    if (callee.m_returned.isNone() != (procedure.result == Type::None))
        fail("The procedure " + inQuotes(procedure.name) + " must return " + typeName(procedure.result) + ".");
    return callee.m_returned.convertedTo(procedure.result);
}

} // namespace host::mel
