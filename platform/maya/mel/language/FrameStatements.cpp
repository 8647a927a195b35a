/*
 * Carries out the statements of a parsed program inside a frame. runStatement picks the `run`
 * overload for a statement's form, and that overload calls back into runStatement or runAll for
 * nested bodies. Control travels upward as a Flow: Next goes on to the following statement, Break
 * is absorbed by the nearest loop or switch, and Return climbs through each level. Failures travel
 * as exceptions and get their file and line on the way up.
 */
#include "mel/Error.h"
#include "mel/language/Frame.h"
#include "mel/language/Operators.h"

namespace host::mel {

using namespace syntax;

Value Frame::runScript(Interpreter& interpreter, const Interpreter::ProgramPtr& program)
{
    // The flow that runAll returns is dropped, so a top-level `return` just ends the script. The
    // result is the value of the last expression statement that ran.
    Frame frame(interpreter, program, Variables::Owner::Script);
    frame.runAll(program->statements);
    return std::move(frame.m_lastValue);
}

Frame::Flow Frame::runAll(std::span<const Statement> statements)
{
    for (const Statement& statement : statements)
        if (const Flow flow = runStatement(statement); flow != Flow::Next)
            return flow;
    return Flow::Next;
}

Frame::Flow Frame::runStatement(const Statement& statement)
{
    try {
        // The static type of `form` selects the `run` overload at compile time.
        return std::visit([this](const auto& form) { return run(form); }, statement.form);
    } catch (...) {
        rethrowAtLine(statement.line);
    }
}

// Call this from inside a catch block only: the bare `throw` needs a current exception, or the
// program terminates. It never returns normally, and an exception of another kind passes through
// unchanged.
void Frame::rethrowAtLine(int line) const
{
    try {
        throw;
    } catch (const Error& error) {
        // A line of some evaluated text tells the user less than the line of the file that evaluated it.
        if (error.line() != 0 && (!error.file().empty() || m_program->file.empty()))
            throw;
        throw Error(error.what(), m_program->file, line);
    } catch (const std::exception& error) {
        throw Error(error.what(), m_program->file, line);
    }
}

Frame::Flow Frame::run(const Block& block)
{
    // Closed by its destructor, so it also ends when a flow or an exception leaves the block
    // early.
    const Variables::Scope scope(m_variables);
    return runAll(block.statements);
}

Frame::Flow Frame::run(const Expression& expression)
{
    m_lastValue = evaluate(expression);
    return Flow::Next;
}

Frame::Flow Frame::run(const Declaration& declaration)
{
    for (const Declarator& variable : declaration.variables) {
        // Size and initial value are evaluated before the name is declared, so they see the
        // variables as they were until then. Later declarators already see the earlier ones.
        const int size = variable.size ? evaluate(*variable.size).toInt() : 0;
        Value value = variable.value ? evaluate(*variable.value).convertedTo(variable.type) : Value();
        const Cell cell = declaration.isGlobal ? m_variables.declareGlobal(variable.name, variable.type)
                                               : m_variables.declare(variable.name, variable.type);
        if (variable.value)
            *cell = std::move(value);
        // Writing the last element gives the array its size: `[5]` writes index 4. An array that
        // is already long enough stays as it is, and a size of 0 or less does nothing.
        if (size > 0 && cell->size() < static_cast<std::size_t>(size))
            cell->setElement(size - 1, Value::initial(elementOf(variable.type)));
    }
    return Flow::Next;
}

Frame::Flow Frame::run(const If& choice)
{
    for (const If::Branch& branch : choice.branches) {
        bool holds = false;
        // A condition is no statement of its own. Without this, an error in a later branch's
        // condition would be reported at the line where the whole `if` begins.
        try {
            holds = evaluate(*branch.condition).toBool();
        } catch (...) {
            rethrowAtLine(branch.line);
        }
        if (holds)
            return runStatement(*branch.body);
    }
    return choice.otherwise ? runStatement(*choice.otherwise) : Flow::Next;
}

Frame::Flow Frame::run(const Loop& loop)
{
    for (const Expression& expression : loop.start)
        evaluate(expression);
    // `isDue` lets the first pass skip the test when the body must run once. It is false from then
    // on, so a false condition ends such a loop after one pass. A loop without a condition runs
    // until a break, a return or an error.
    for (bool isDue = loop.runsAtLeastOnce; isDue || !loop.condition || evaluate(*loop.condition).toBool();
         isDue = false) {
        // Flows other than Return and Break fall through to the step expressions, so a body that
        // was cut short still advances the loop.
        const Flow flow = runStatement(*loop.body);
        if (flow == Flow::Return)
            return flow;
        if (flow == Flow::Break)
            break;
        for (const Expression& expression : loop.step)
            evaluate(expression);
    }
    return Flow::Next;
}

Frame::Flow Frame::run(const ForEach& loop)
{
    // The array and its count are taken once, before the body first runs, which settles the number
    // of passes.
    const Value array = evaluate(*loop.array);
    const std::size_t count = array.size();
    const Variables::Scope scope(m_variables);
    // A variable that already exists may have another type than the elements, so each element is
    // converted to the variable's type, not the array's.
    const Cell variable = declaredOrNew(loop.variable, elementOf(array.type()), false);
    for (std::size_t i = 0; i < count; ++i) {
        *variable = array.element(i).convertedTo(variable->type());
        const Flow flow = runStatement(*loop.body);
        if (flow == Flow::Return)
            return flow;
        if (flow == Flow::Break)
            break;
    }
    return Flow::Next;
}

Frame::Flow Frame::run(const Switch& choice)
{
    const Switch::Label* label = matchingLabel(choice);
    if (!label)
        return Flow::Next;
    const Variables::Scope scope(m_variables);
    // Labels are offsets into one flat body, so execution falls through later labels until a
    // break. With labels at 0 and 2 in five statements, matching the second runs statements 2, 3
    // and 4.
    const Flow flow = runAll(std::span(choice.body).subspan(label->firstStatement));
    // Break ends here; other flows are passed on to the enclosing loop or procedure.
    return flow == Flow::Break ? Flow::Next : flow;
}

const Switch::Label* Frame::matchingLabel(const Switch& choice)
{
    // The subject is evaluated once, and label values in order until one matches. A label without
    // a value is merely remembered, so it loses to a match that comes after it.
    const Value subject = evaluate(*choice.subject);
    const Switch::Label* fallback = nullptr;
    for (const Switch::Label& label : choice.labels) {
        if (!label.value)
            fallback = &label;
        else if (operate(Operator::Equal, subject, evaluate(*label.value)).toBool())
            return &label;
    }
    return fallback;
}

Frame::Flow Frame::run(const Return& exit)
{
    // A bare `return` leaves `m_returned` untouched.
    if (exit.value)
        m_returned = evaluate(*exit.value);
    return Flow::Return;
}

} // namespace host::mel
