/*
 * Applies the language's binary operators to values. `operate` rejects empty values and arrays,
 * then picks the string, vector or number rules by the wider operand, so the order of its tests is
 * the order of precedence between types. The helpers convert both operands to the chosen type and
 * compute there.
 */
#include "mel/language/Operators.h"

#include "mel/Error.h"

#include <cmath>

namespace host::mel {

using syntax::Operator;

namespace {

[[noreturn]] void failOperation(Type type)
{
    fail("Illegal operation on data of type " + typeName(type) + ".");
}

bool isComparison(Operator operation)
{
    // Relies on the comparison operators standing together in the enumeration, from Equal to
    // GreaterOrEqual.
    return operation >= Operator::Equal && operation <= Operator::GreaterOrEqual;
}

bool compare(Operator operation, double a, double b)
{
    switch (operation) {
    case Operator::Equal:
        return a == b;
    case Operator::NotEqual:
        return a != b;
    case Operator::Less:
        return a < b;
    case Operator::LessOrEqual:
        return a <= b;
    case Operator::Greater:
        return a > b;
    // Stands for GreaterOrEqual; callers test with isComparison first.
    default:
        return a >= b;
    }
}

template <typename Number>
Number calculate(Operator operation, Number a, Number b)
{
    // Checked for floats as well, so a zero divisor is an error and never yields infinity.
    if ((operation == Operator::Divide || operation == Operator::Remainder) && b == 0)
        fail("Divide by zero.");
    switch (operation) {
    case Operator::Add:
        return a + b;
    case Operator::Subtract:
        return a - b;
    case Operator::Multiply:
        return a * b;
    case Operator::Divide:
        return a / b;
    case Operator::Remainder:
        // The result takes the sign of the dividend: -7 and 3 give -1.
        return static_cast<Number>(std::fmod(a, b));
    default:
        fail("Only vectors have a cross product.");
    }
}

Value operateOnStrings(Operator operation, const Value& left, const Value& right)
{
    if (operation == Operator::Add)
        return left.toString() + right.toString();
    if (operation != Operator::Equal && operation != Operator::NotEqual)
        failOperation(Type::String);
    // Comparing the two truths flips the result for NotEqual: for "a" and "b" both sides are
    // false, which gives true.
    return (left.toString() == right.toString()) == (operation == Operator::Equal);
}

Value operateOnVectors(Operator operation, const Value& left, const Value& right)
{
    const Vector a = left.toVector();
    const Vector b = right.toVector();
    if (operation == Operator::Equal || operation == Operator::NotEqual)
        return (a == b) == (operation == Operator::Equal);
    // Vectors have no order by component, so each is reduced to a single number first.
    if (isComparison(operation))
        return compare(operation, left.toFloat(), right.toFloat());
    if (operation == Operator::Cross)
        return cross(a, b);
    // Two vectors multiply to their dot product. A vector and a number go on to the componentwise
    // case below.
    if (operation == Operator::Multiply && left.type() == right.type())
        return dot(a, b);
    return Vector{calculate(operation, a[0], b[0]), calculate(operation, a[1], b[1]), calculate(operation, a[2], b[2])};
}

} // namespace

Value operate(Operator operation, const Value& left, const Value& right)
{
    for (const Value* operand : {&left, &right})
        if (operand->isNone() || operand->isArray())
            failOperation(operand->type());

    if (left.type() == Type::String || right.type() == Type::String)
        return operateOnStrings(operation, left, right);
    if (left.type() == Type::Vector || right.type() == Type::Vector)
        return operateOnVectors(operation, left, right);
    if (isComparison(operation))
        return compare(operation, left.toFloat(), right.toFloat());
    // Computing in 64 bits avoids undefined overflow, and the cast then wraps: 2147483647 + 1
    // gives -2147483648. Division drops the fraction, so 7 / 2 is 3.
    if (left.type() == Type::Int && right.type() == Type::Int)
        return static_cast<int>(calculate<std::int64_t>(operation, left.toInt(), right.toInt()));
    return calculate(operation, left.toFloat(), right.toFloat());
}

Value negated(const Value& value)
{
    // Multiplying keeps an int an int and negates a vector by component, while a string fails as
    // an illegal operation.
    return operate(Operator::Multiply, value, -1);
}

double dot(const Vector& a, const Vector& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

Vector cross(const Vector& a, const Vector& b)
{
    // Swapping the operands flips the sign: x cross y is z, y cross x is -z.
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

} // namespace host::mel
