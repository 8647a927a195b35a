/*
 * Computes the value of each form of expression. `evaluate` sends a node to its `valueOf`, which
 * evaluates the node's parts the same way; errors travel as exceptions until a Catch turns them
 * into a truth value. Variables live in shared cells, found by `declared` or, for a plain
 * assignment, made by `declaredOrNew` when they are new.
 */
#include "mel/Console.h"
#include "mel/Error.h"
#include "mel/Text.h"
#include "mel/language/Frame.h"
#include "mel/language/Operators.h"

namespace host::mel {

using namespace syntax;

Value Frame::evaluate(const Expression& expression)
{
    return std::visit([this](const auto& form) { return valueOf(form); }, expression.form);
}

Value Frame::valueOf(const Variable& variable)
{
    const Cell cell = declared(variable.name);
    return variable.index ? cell->element(indexOf(variable)) : *cell;
}

Value Frame::valueOf(const Coordinate& coordinate)
{
    const Value vector = evaluate(*coordinate.vector);
    if (vector.type() != Type::Vector)
        fail("Only a vector has coordinates.");
    return vector.toVector()[coordinate.axis];
}

Value Frame::valueOf(const VectorLiteral& literal)
{
    Vector vector{};
    for (std::size_t axis = 0; axis < vector.size(); ++axis)
        vector[axis] = evaluate(literal.coordinates[axis]).toFloat();
    return vector;
}

Value Frame::valueOf(const ArrayLiteral& literal)
{
    std::vector<Value> elements;
    Type type = Type::Int;
    for (const Expression& expression : literal.elements) {
        const Value& element = elements.emplace_back(evaluate(expression));
        if (element.isNone() || element.isArray())
            fail("An array cannot hold " + typeName(element.type()) + ".");
        // String wins over the other types and is never given up; otherwise the type later in the
        // Type enumeration wins, so its order matters. An empty literal stays an int array.
        if (type != Type::String && (element.type() == Type::String || element.type() > type))
            type = element.type();
    }
    Value array = Value::initial(arrayOf(type));
    for (std::size_t i = 0; i < elements.size(); ++i)
        array.setElement(i, elements[i]);
    return array;
}

Value Frame::valueOf(const Negation& negation)
{
    return negated(evaluate(*negation.operand));
}

Value Frame::valueOf(const Not& inversion)
{
    return !evaluate(*inversion.operand).toBool();
}

Value Frame::valueOf(const Cast& cast)
{
    return evaluate(*cast.operand).convertedTo(cast.type);
}

Value Frame::valueOf(const Chain& chain)
{
    Value result = evaluate(chain.operands.front());
    for (std::size_t i = 0; i < chain.operators.size(); ++i) {
        const Expression& right = chain.operands[i + 1];
        // The right side is evaluated only if it can still matter: `0 && f()` never calls `f`. For
        // `2 * 3 + 4` the running result is 6, then 10.
        if (chain.operators[i] == Operator::And)
            result = result.toBool() && evaluate(right).toBool();
        else if (chain.operators[i] == Operator::Or)
            result = result.toBool() || evaluate(right).toBool();
        else
            result = operate(chain.operators[i], result, evaluate(right));
    }
    return result;
}

Value Frame::valueOf(const Choice& choice)
{
    return evaluate(evaluate(*choice.condition).toBool() ? *choice.whenTrue : *choice.whenFalse);
}

Value Frame::valueOf(const Assignment& assignment)
{
    const Variable& target = *assignment.target;
    const bool isElement = target.index != nullptr;
    // The value comes first because its type decides the type of a new variable. A combining
    // assignment needs a variable that exists.
    Value value = evaluate(*assignment.value);
    const std::size_t index = isElement ? indexOf(target) : 0;
    const Cell cell = assignment.combine ? declared(target.name) : declaredOrNew(target.name, value.type(), isElement);
    const auto held = [&] { return isElement ? cell->element(index) : *cell; };

    const Value old = assignment.combine ? held() : Value();
    if (assignment.combine)
        value = operate(*assignment.combine, old, value);
    if (isElement)
        cell->setElement(index, value);
    else
        *cell = value.convertedTo(cell->type());
    // `held` reads again after the store, so the result is the value as the variable now holds it.
    // For `$i++` with 5 in `$i`, 6 is stored and 5 is given.
    return assignment.givesOldValue ? old : held();
}

Value Frame::valueOf(const Catch& guard)
{
    try {
        // The attempt's own value is dropped, as the result only tells whether it failed. An
        // exception not derived from std::exception passes through.
        evaluate(*guard.attempt);
        return false;
    } catch (const std::exception& error) {
        if (!guard.isQuiet)
            printError(error.what());
        return true;
    }
}

Cell Frame::declared(const std::string& name) const
{
    Cell cell = m_variables.find(name);
    if (!cell)
        fail(inQuotes(name) + " is an undeclared variable.");
    return cell;
}

/// The first assignment declares a variable, with the type of its value.
Cell Frame::declaredOrNew(const std::string& name, Type type, bool isElement)
{
    if (Cell cell = m_variables.find(name))
        return cell;
    // `$a[2] = 1` on an unknown name makes an int array. Arrays cannot hold arrays, and none is no
    // type for a variable.
    if (type == Type::None || (isElement && isArray(type)))
        fail("Cannot assign " + typeName(type) + " to " + inQuotes(name) + ".");
    return m_variables.declare(name, isElement ? arrayOf(type) : type);
}

std::size_t Frame::indexOf(const Variable& element)
{
    const int index = evaluate(*element.index).toInt();
    // Must precede the conversion to an unsigned index, where -1 would become a huge number.
    if (index < 0)
        fail("Negative array index on " + inQuotes(element.name) + ".");
    return index;
}

} // namespace host::mel
