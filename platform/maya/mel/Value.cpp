/*
 * Converts MEL values between types and gives indexed access to arrays. Scalar conversions mostly
 * lead through toFloat, and string input through numberIn, which warns rather than fails on text
 * that is no number. Array conversions go through elementsAs, which applies a scalar conversion to
 * one element after another. convertedTo is stricter than toInts, toFloats and toStrings, since it
 * refuses to turn most single values into arrays. Several functions compute with the numeric order
 * of Type, which must stay in step with the variant in Value and the tables here.
 */
#include "mel/Value.h"

#include "mel/Console.h"
#include "mel/Error.h"
#include "mel/Text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace host::mel {
namespace {

// The array types follow the element types in the same order, so one offset leads from any element
// type to its array type.
constexpr int ElementToArray = static_cast<int>(Type::IntArray) - static_cast<int>(Type::Int);
/// A stray index must end in an error, not in all the machine's memory.
constexpr std::size_t MaxArraySize = 1 << 25;
constexpr int PrintedDigits = 10;

// None gets its own message because the usual cause is a command that returned nothing, not a
// wrong type.
[[noreturn]] void failConversion(Type from, Type to)
{
    if (from == Type::None)
        fail("A value of type " + typeName(to) + " is needed, but none was returned.");
    fail("Cannot convert data of type " + typeName(from) + " to type " + typeName(to) + ".");
}

// The general format leaves out trailing zeros: 3.0 prints as "3", and a third as "0.3333333333".
// The buffer has room for the sign, ten digits and the exponent.
std::string printed(double number)
{
    char digits[32];
    const auto end = std::to_chars(digits, std::end(digits), number, std::chars_format::general, PrintedDigits);
    return {digits, end.ptr};
}

// Text that is wholly a number or a truth word converts silently, so "on" gives 1. Otherwise the
// leading number counts and a warning is printed: "3 cm" gives 3 and "cm" gives 0. Empty text
// gives 0 without a warning.
double numberIn(const std::string& text)
{
    if (const auto number = parseNumberOrTruth(text))
        return number->toFloat();
    const double leading = std::strtod(text.c_str(), nullptr);
    // strtod also reads "inf" and "nan" and overflows to infinity; such results become 0.
    const double number = std::isfinite(leading) ? leading : 0.0;
    if (!text.empty())
        printWarning("Converting string " + inQuotes(text) + " to a value of " + printed(number) + ".");
    return number;
}

// Brackets and commas count as separators, so "<<1, 2>>" and "1 2" both give (1, 2, 0). Missing
// axes stay 0 and words after the third are ignored.
Vector vectorIn(const std::string& text)
{
    const Strings words = split(text, " \t\n<>,");
    Vector vector{};
    for (std::size_t axis = 0; axis < 3 && axis < words.size(); ++axis)
        vector[axis] = numberIn(words[axis]);
    return vector;
}

// An array that already has the element type is copied as it is. None gives an empty array, a
// single value an array of one, and any other array is converted element by element, where the
// first failing element ends the whole conversion.
template <typename Element>
std::vector<Element> elementsAs(const Value& value, Element (Value::*convert)() const)
{
    if (const auto* same = value.getIf<std::vector<Element>>())
        return *same;
    if (value.isNone())
        return {};
    if (!value.isArray())
        return {(value.*convert)()};
    std::vector<Element> elements;
    elements.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i)
        elements.push_back((value.element(i).*convert)());
    return elements;
}

Vectors triplesOf(const Floats& numbers)
{
    // Checked up front because the loop below reads three numbers at a time.
    if (numbers.size() % 3 != 0)
        failConversion(Type::FloatArray, Type::VectorArray);
    Vectors vectors;
    for (std::size_t i = 0; i < numbers.size(); i += 3)
        vectors.push_back({numbers[i], numbers[i + 1], numbers[i + 2]});
    return vectors;
}

// Reading past the end is no error and does not grow the array; it gives 0, an empty string or a
// zero vector.
template <typename Element>
Value elementAt(const std::vector<Element>& elements, std::size_t index)
{
    return index < elements.size() ? elements[index] : Element{};
}

template <typename Element>
void store(std::vector<Element>& elements, std::size_t index, Element element)
{
    // The limit is tested before resizing, so a refused index leaves the array as it was.
    if (index >= MaxArraySize)
        fail("The array index " + std::to_string(index) + " is too large.");
    if (index >= elements.size())
        elements.resize(index + 1);
    elements[index] = std::move(element);
}

[[noreturn]] void failNotArray(Type type)
{
    fail("A value of type " + typeName(type) + " is not an array.");
}

} // namespace

bool isArray(Type type)
{
    // Holds only while the array types come last in Type.
    return type >= Type::IntArray;
}

// Meant for Int to Vector; None or an array type would lead to a value that names no matching
// array.
Type arrayOf(Type element)
{
    return static_cast<Type>(static_cast<int>(element) + ElementToArray);
}

Type elementOf(Type array)
{
    return static_cast<Type>(static_cast<int>(array) - ElementToArray);
}

std::string typeName(Type type)
{
    // Indexed by Type, so the order must be that of the enum.
    constexpr const char* names[] = {"nothing", "int",     "float",    "string",  "vector",
                                     "int[]",   "float[]", "string[]", "vector[]"};
    return names[static_cast<int>(type)];
}

Value Value::initial(Type type)
{
    // Also indexed by Type. The caller gets a copy, so the shared table stays unchanged.
    static const Value initials[] = {{}, 0, 0.0, "", Vector{}, Ints{}, Floats{}, Strings{}, Vectors{}};
    return initials[static_cast<int>(type)];
}

// Follows toFloat, so the string "off" is false, a vector is false only at zero length, and None
// or an array is an Error.
bool Value::toBool() const
{
    return toFloat() != 0;
}

int Value::toInt() const
{
    if (const int* number = getIf<int>())
        return *number;
    // Without this check toFloat would raise the error and name float as the wanted type.
    if (isNone() || isArray())
        failConversion(type(), Type::Int);
    return truncateToInt(toFloat());
}

double Value::toFloat() const
{
    if (const double* number = getIf<double>())
        return *number;
    if (const int* number = getIf<int>())
        return *number;
    if (const auto* text = getIf<std::string>())
        return numberIn(*text);
    // A vector counts as its length: (3, 4, 0) gives 5.
    if (const auto* vector = getIf<Vector>())
        return std::hypot((*vector)[0], (*vector)[1], (*vector)[2]);
    failConversion(type(), Type::Float);
}

std::string Value::toString() const
{
    if (const auto* text = getIf<std::string>())
        return *text;
    if (const int* number = getIf<int>())
        return std::to_string(*number);
    if (const double* number = getIf<double>())
        return printed(*number);
    if (const auto* vector = getIf<Vector>())
        return printed((*vector)[0]) + ' ' + printed((*vector)[1]) + ' ' + printed((*vector)[2]);
    failConversion(type(), Type::String);
}

Vector Value::toVector() const
{
    if (const auto* vector = getIf<Vector>())
        return *vector;
    if (const auto* text = getIf<std::string>())
        return vectorIn(*text);
    // A single number fills all three axes.
    if (isNumber())
        return {toFloat(), toFloat(), toFloat()};
    if ((type() == Type::FloatArray || type() == Type::IntArray) && size() == 3)
        return {element(0).toFloat(), element(1).toFloat(), element(2).toFloat()};
    failConversion(type(), Type::Vector);
}

Value Value::convertedTo(Type target) const
{
    if (target == type())
        return *this;
    // A single value does not become an array here, even though toInts and its siblings would
    // allow it. The one exception is a vector, which becomes a float array of its three
    // components.
    if (mel::isArray(target) && !isArray() && !(type() == Type::Vector && target == Type::FloatArray))
        failConversion(type(), target);
    switch (target) {
    case Type::None:
        break;
    case Type::Int:
        return toInt();
    case Type::Float:
        return toFloat();
    case Type::String:
        return toString();
    case Type::Vector:
        return toVector();
    case Type::IntArray:
        return toInts();
    case Type::FloatArray:
        return toFloats();
    case Type::StringArray:
        return toStrings();
    case Type::VectorArray:
        // Strings are parsed as one vector each. Other arrays are taken as a flat run of numbers,
        // so six floats give two vectors and seven are an Error.
        return type() == Type::StringArray ? elementsAs(*this, &Value::toVector) : triplesOf(toFloats());
    }
    return {};
}

Ints Value::toInts() const
{
    return elementsAs(*this, &Value::toInt);
}

Floats Value::toFloats() const
{
    // Vectors are spread into their components, since toFloat would reduce each to its length: two
    // vectors give six numbers.
    if (type() != Type::Vector && type() != Type::VectorArray)
        return elementsAs(*this, &Value::toFloat);
    Floats numbers;
    for (const Vector& vector : elementsAs(*this, &Value::toVector))
        numbers.insert(numbers.end(), vector.begin(), vector.end());
    return numbers;
}

Strings Value::toStrings() const
{
    return elementsAs(*this, &Value::toString);
}

std::size_t Value::size() const
{
    switch (type()) {
    case Type::IntArray:
        return getIf<Ints>()->size();
    case Type::FloatArray:
        return getIf<Floats>()->size();
    case Type::StringArray:
        return getIf<Strings>()->size();
    case Type::VectorArray:
        return getIf<Vectors>()->size();
    default:
        failNotArray(type());
    }
}

Value Value::element(std::size_t index) const
{
    switch (type()) {
    case Type::IntArray:
        return elementAt(std::get<Ints>(m_data), index);
    case Type::FloatArray:
        return elementAt(std::get<Floats>(m_data), index);
    case Type::StringArray:
        return elementAt(std::get<Strings>(m_data), index);
    case Type::VectorArray:
        return elementAt(std::get<Vectors>(m_data), index);
    default:
        failNotArray(type());
    }
}

// The new value is converted to the element type before the array is touched, so a failed
// conversion changes nothing.
void Value::setElement(std::size_t index, const Value& value)
{
    switch (type()) {
    case Type::IntArray:
        return store(std::get<Ints>(m_data), index, value.toInt());
    case Type::FloatArray:
        return store(std::get<Floats>(m_data), index, value.toFloat());
    case Type::StringArray:
        return store(std::get<Strings>(m_data), index, value.toString());
    case Type::VectorArray:
        return store(std::get<Vectors>(m_data), index, value.toVector());
    default:
        failNotArray(type());
    }
}

} // namespace host::mel
