/*
 * Implements the language's mathematical functions and lists them in one table with their operand
 * counts. Each body reads its operands through `real` or `toVector` and indexes them without a
 * check, relying on the counts in its table entry. Random numbers come from one shared generator,
 * which `seed` and resetRandomNumbers set back to a known state.
 */
#include "mel/Arguments.h"
#include "mel/Error.h"
#include "mel/language/Function.h"
#include "mel/language/Operators.h"

#include <stb_perlin.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace host::mel {
namespace {

constexpr double RadiansPerDegree = std::numbers::pi / 180;

/// The scripts' own sequence, so that `rand` never shifts a plug-in's draws from the C library.
std::mt19937 generator;

// Strings are parsed as numbers, so text operands work too.
double real(const Value& value)
{
    return value.type() == Type::String ? numberFrom(value) : value.toFloat();
}

Value finite(double result)
{
    // Turns NaN and infinity into an error: sqrt(-1) and log(0), but also an overflow such as
    // exp(1000).
    if (!std::isfinite(result))
        fail("The argument is outside the function's domain.");
    return result;
}

// The C function is a template argument, so each instance is a plain function whose address fits
// the table.
template <double (*function)(double)>
Value ofOne(Operands x)
{
    return finite(function(real(x[0])));
}

template <double (*function)(double, double)>
Value ofTwo(Operands x)
{
    return finite(function(real(x[0]), real(x[1])));
}

/// An int if every operand is one.
Value typedLike(Operands x, double result)
{
    // `min(2, 3)` gives the int 2, while `min(2, 2.5)` gives the float 2.
    for (std::size_t i = 0; i < x.count(); ++i)
        if (x[i].type() != Type::Int)
            return result;
    return Value(result).toInt();
}

Value absolute(Operands x)
{
    if (const auto* v = x[0].getIf<Vector>())
        return Vector{std::abs((*v)[0]), std::abs((*v)[1]), std::abs((*v)[2])};
    return typedLike(x, std::abs(real(x[0])));
}

double clamped(double low, double high, double value)
{
    // The upper limit is applied last and wins if the limits are swapped: low 5, high 2 and value
    // 3 give 2.
    return std::min(std::max(value, low), high);
}

double linearStep(Operands x)
{
    const double start = real(x[0]);
    const double end = real(x[1]);
    // Equal ends would divide by zero, so they make a hard step from 0 to 1 instead. Otherwise
    // start 2, end 6 and value 3 give 0.25.
    return start == end ? real(x[2]) >= end : clamped(0, 1, (real(x[2]) - start) / (end - start));
}

Value smoothStep(Operands x)
{
    const double t = linearStep(x);
    // Flattens the curve at both ends: 0.25 becomes 0.0625 * 2.5 = 0.15625.
    return t * t * (3 - 2 * t);
}

double length(const Vector& vector)
{
    return std::sqrt(dot(vector, vector));
}

Value unit(Operands x)
{
    const Vector vector = x[0].toVector();
    // A zero vector comes back unchanged, because dividing by its length would fail.
    return length(vector) > 0 ? operate(syntax::Operator::Divide, vector, length(vector)) : vector;
}

Value angle(Operands x)
{
    const Vector a = x[0].toVector();
    const Vector b = x[1].toVector();
    // Works for vectors of unequal length and gives 0 to pi without a sign. An arc cosine would
    // need normalized vectors and could leave its domain through rounding.
    return std::atan2(length(cross(a, b)), dot(a, b));
}

Value randomNumber(Operands x)
{
    // A single operand is the upper limit, with 0 as the lower one.
    const double low = x.count() == 2 ? real(x[0]) : 0.0;
    const double high = real(x[x.count() - 1]);
    // The generator draws 32 bits, so scaling by 2^-32 gives a fraction from 0 to just below 1. A
    // draw of 2^31 between 10 and 20 gives 15.
    return low + (high - low) * std::ldexp(static_cast<double>(generator()), -32);
}

Value seed(Operands x)
{
    // A negative seed wraps to a large unsigned one and is as repeatable as others.
    generator.seed(static_cast<unsigned>(x[0].toInt()));
    return {};
}

Value noise(Operands x)
{
    // The lattice repeats, so wrapping first keeps a float's precision for large arguments.
    constexpr double Period = 256;
    // 1025.5 wraps to 1.5. The remainder keeps the argument's sign, so negative arguments stay
    // negative.
    const auto along = static_cast<float>(finite(std::fmod(real(x[0]), Period)).toFloat());
    // Off the lattice's own lines, on which the noise is 0 at every whole number.
    return clamped(-1, 1, stb_perlin_noise3(along, 0.37f, 0.61f, 0, 0, 0));
}

// Entries hold the name, the least and most operands, and the body. A lambda that computes a plain
// double needs `-> Value`, or it would not convert to the body's pointer type.
constexpr Function Functions[] = {
    {"abs", 1, 1, absolute},
    {"sign", 1, 1, [](Operands x) { return typedLike(x, (real(x[0]) > 0) - (real(x[0]) < 0)); }},
    {"min", 2, 2, [](Operands x) { return typedLike(x, std::min(real(x[0]), real(x[1]))); }},
    {"max", 2, 2, [](Operands x) { return typedLike(x, std::max(real(x[0]), real(x[1]))); }},
    {"clamp", 3, 3, [](Operands x) { return typedLike(x, clamped(real(x[0]), real(x[1]), real(x[2]))); }},
    {"linstep", 3, 3, [](Operands x) -> Value { return linearStep(x); }},
    {"smoothstep", 3, 3, smoothStep},
    {"floor", 1, 1, ofOne<::floor>},
    {"ceil", 1, 1, ofOne<::ceil>},
    {"trunc", 1, 1, ofOne<::trunc>},
    {"sqrt", 1, 1, ofOne<::sqrt>},
    {"exp", 1, 1, ofOne<::exp>},
    {"log", 1, 1, ofOne<::log>},
    {"log10", 1, 1, ofOne<::log10>},
    {"pow", 2, 2, ofTwo<::pow>},
    {"fmod", 2, 2, ofTwo<::fmod>},
    {"hypot", 2, 2, ofTwo<::hypot>},
    {"sin", 1, 1, ofOne<::sin>},
    {"cos", 1, 1, ofOne<::cos>},
    {"tan", 1, 1, ofOne<::tan>},
    {"asin", 1, 1, ofOne<::asin>},
    {"acos", 1, 1, ofOne<::acos>},
    {"atan", 1, 1, ofOne<::atan>},
    {"atan2", 2, 2, ofTwo<::atan2>},
    {"sind", 1, 1, [](Operands x) -> Value { return std::sin(real(x[0]) * RadiansPerDegree); }},
    {"cosd", 1, 1, [](Operands x) -> Value { return std::cos(real(x[0]) * RadiansPerDegree); }},
    {"tand", 1, 1, [](Operands x) -> Value { return std::tan(real(x[0]) * RadiansPerDegree); }},
    {"deg_to_rad", 1, 1, [](Operands x) -> Value { return real(x[0]) * RadiansPerDegree; }},
    {"rad_to_deg", 1, 1, [](Operands x) -> Value { return real(x[0]) / RadiansPerDegree; }},
    {"mag", 1, 1, [](Operands x) -> Value { return length(x[0].toVector()); }},
    {"unit", 1, 1, unit},
    {"dot", 2, 2, [](Operands x) -> Value { return dot(x[0].toVector(), x[1].toVector()); }},
    {"cross", 2, 2, [](Operands x) -> Value { return cross(x[0].toVector(), x[1].toVector()); }},
    {"angle", 2, 2, angle},
    {"rand", 1, 2, randomNumber},
    {"seed", 1, 1, seed},
    {"noise", 1, 1, noise},
};

} // namespace

std::span<const Function> mathFunctions()
{
    return Functions;
}

void resetRandomNumbers()
{
    // Without an argument this restores the default seed, the state the generator has at program
    // start.
    generator.seed();
}

} // namespace host::mel
