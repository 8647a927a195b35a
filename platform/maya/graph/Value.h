#pragma once

#include "graph/Data.h"

#include <maya/MTime.h>

#include <string>
#include <variant>

namespace host {

/// What a plug without children or elements holds: nothing, a number, a time or data.
/// Distances are in centimetres and angles in radians. Asking for another kind gives that kind's empty value.
class Value {
public:
    Value() = default;
    Value(double number) : m_content(number) {}
    Value(const MTime& time) : m_content(time) {}
    Value(const MMatrix& matrix) : Value(makeRef<MatrixData>(matrix)) {}
    Value(const std::string& text) : Value(makeRef<StringData>(text.c_str())) {}
    template <class T>
    Value(const Ref<T>& data) : m_content(Ref<Data>(data))
    {
    }

    /// Data is equal only to itself.
    bool operator==(const Value& other) const = default;

    bool isNumeric() const { return std::holds_alternative<double>(m_content) || isTime(); }
    bool isTime() const { return std::holds_alternative<MTime>(m_content); }

    /// A time counts in the UI unit.
    double number() const;
    /// The number without its fraction, held within the range of an int.
    int integer() const;
    bool flag() const { return number() != 0; }
    /// In the UI unit.
    MTime time() const;
    std::string text() const;
    /// Belongs to the data, so it lasts until the plug gets another value.
    const MMatrix& matrix() const;

    Data* data() const;
    template <class T>
    T* as() const
    {
        return dynamic_cast<T*>(data());
    }

private:
    std::variant<Ref<Data>, double, MTime> m_content;
};

} // namespace host
