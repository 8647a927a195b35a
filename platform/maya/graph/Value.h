#pragma once

#include "graph/Data.h"

#include <maya/MTime.h>

#include <cstdint>
#include <string>

namespace host {

/// What a plug without children or elements holds: nothing, a number, a time or data.
/// Distances are in centimetres and angles in radians. Asking for another kind gives that kind's empty value.
///
/// It takes nine bytes of its sixteen, so that a slot that holds it as a potentially-overlapping member can put its
/// own flags in the rest.
class Value {
public:
    Value() = default;
    Value(double number) : m_number(number), m_kind(Number) {}
    Value(const MTime& time) : m_number(time.value()), m_kind(Time), m_unit(static_cast<std::uint8_t>(time.unit())) {}
    Value(const MMatrix& matrix) : Value(makeRef<MatrixData>(matrix)) {}
    Value(const std::string& text) : Value(makeRef<StringData>(text.c_str())) {}
    template <class T>
    Value(const Ref<T>& data) : Value(static_cast<Data*>(data.get()))
    {
    }
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    /// Of one kind and equal; data is equal only to itself.
    bool operator==(const Value& other) const;

    bool isNumeric() const { return m_kind != DataKind; }
    bool isTime() const { return m_kind == Time; }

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

    Data* data() const { return m_kind == DataKind ? m_data : nullptr; }
    template <class T>
    T* as() const
    {
        return dynamic_cast<T*>(data());
    }

private:
    /// Null data is the empty value.
    enum Kind : std::uint8_t { DataKind, Number, Time };

    explicit Value(Data* data);
    MTime heldTime() const { return MTime(m_number, static_cast<MTime::Unit>(m_unit)); }
    void retain() const;
    void release() const;

    union {
        /// Counted.
        Data* m_data = nullptr;
        /// Or the time's value in its unit.
        double m_number;
    };
    /// A `Kind`; bit-fields of one byte leave the rest of the value's bytes to its holder.
    std::uint8_t m_kind : 2 = DataKind;
    /// Of a time.
    std::uint8_t m_unit : 4 = 0;
};

} // namespace host
