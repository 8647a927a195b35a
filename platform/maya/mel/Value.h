#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace host::mel {

using Vector = std::array<double, 3>;
using Ints = std::vector<int>;
using Floats = std::vector<double>;
using Strings = std::vector<std::string>;
using Vectors = std::vector<Vector>;

enum class Type : std::uint8_t { None, Int, Float, String, Vector, IntArray, FloatArray, StringArray, VectorArray };

bool isArray(Type type);
Type arrayOf(Type element);
Type elementOf(Type array);
/// As a declaration writes it: "float[]".
std::string typeName(Type type);

/// What an expression or a command gives. Conversions follow MEL, and throw an Error where MEL has none.
class Value {
public:
    Value() = default;
    Value(bool flag) : m_data(static_cast<int>(flag)) {}
    Value(int number) : m_data(number) {}
    Value(double number) : m_data(number) {}
    Value(const char* text) : m_data(std::string(text)) {}
    Value(std::string text) : m_data(std::move(text)) {}
    Value(const Vector& vector) : m_data(vector) {}
    Value(Ints numbers) : m_data(std::move(numbers)) {}
    Value(Floats numbers) : m_data(std::move(numbers)) {}
    Value(Strings texts) : m_data(std::move(texts)) {}
    Value(Vectors vectors) : m_data(std::move(vectors)) {}

    /// What a variable of that type holds before its first assignment.
    static Value initial(Type type);

    Type type() const { return static_cast<Type>(m_data.index()); }
    bool isNone() const { return type() == Type::None; }
    bool isNumber() const { return type() == Type::Int || type() == Type::Float; }
    bool isArray() const { return type() >= Type::IntArray; }

    /// The content, if it has exactly that type.
    template <typename T>
    const T* getIf() const
    {
        return std::get_if<T>(&m_data);
    }

    bool toBool() const;
    int toInt() const;
    double toFloat() const;
    std::string toString() const;
    Vector toVector() const;
    Value convertedTo(Type type) const;

    /// These take a single value as an array of one, and none as an empty array.
    Ints toInts() const;
    Floats toFloats() const;
    Strings toStrings() const;

    /// Of an array.
    std::size_t size() const;
    /// Past the end lies the element type's initial value.
    Value element(std::size_t index) const;
    /// Grows the array as needed.
    void setElement(std::size_t index, const Value& value);

    bool operator==(const Value&) const = default;

private:
    std::variant<std::monostate, int, double, std::string, Vector, Ints, Floats, Strings, Vectors> m_data;
};

} // namespace host::mel
