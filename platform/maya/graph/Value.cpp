/*
 * Keeps a count on the data object that a value may hold, and turns the held number, time or data
 * into the kind a caller asks for. The kind tells which member of the union is live, so retain and
 * release look at it before they touch the pointer. The integer and time conversions go through
 * number(), which gives 0 for data.
 */
#include "graph/Value.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace host {

static_assert(MTime::kLast < 16, "a unit must fit its four bits");

Value::Value(Data* data) : m_data(data), m_kind(DataKind)
{
    retain();
}

Value::Value(const Value& other) : m_kind(other.m_kind), m_unit(other.m_unit)
{
    if (m_kind == DataKind)
        m_data = other.m_data;
    else
        m_number = other.m_number;
    retain();
}

Value::Value(Value&& other) noexcept : Value()
{
    *this = std::move(other);
}

Value& Value::operator=(const Value& other)
{
    // Retained first, as the other may be held only by this.
    other.retain();
    // Reads the old kind and pointer, so it must run before they are overwritten.
    release();
    m_kind = other.m_kind;
    m_unit = other.m_unit;
    if (m_kind == DataKind)
        m_data = other.m_data;
    else
        m_number = other.m_number;
    return *this;
}

Value& Value::operator=(Value&& other) noexcept
{
    // Without this, the release would drop a count that the value goes on using.
    if (this == &other)
        return *this;
    release();
    m_kind = other.m_kind;
    m_unit = other.m_unit;
    // Takes over the count along with the pointer and leaves the other empty, so that its
    // destructor releases nothing.
    if (m_kind == DataKind)
        m_data = std::exchange(other.m_data, nullptr);
    else
        m_number = other.m_number;
    return *this;
}

Value::~Value()
{
    release();
}

void Value::retain() const
{
    if (m_kind == DataKind && m_data)
        m_data->retain();
}

void Value::release() const
{
    if (m_kind == DataKind && m_data)
        m_data->release();
}

bool Value::operator==(const Value& other) const
{
    if (m_kind != other.m_kind)
        return false;
    switch (m_kind) {
    case DataKind:
        return m_data == other.m_data;
    case Number:
        return m_number == other.m_number;
    case Time:
        return heldTime() == other.heldTime();
    }
    return false;
}

double Value::number() const
{
    switch (m_kind) {
    case Number:
        return m_number;
    case Time:
        return heldTime().as(MTime::uiUnit());
    case DataKind:
        break;
    }
    return 0;
}

int Value::integer() const
{
    const double exact = number();
    // 3e9 gives 2147483647 and -2.7 gives -2. Casting NaN or a double outside the range of int
    // would be undefined.
    return std::isnan(exact) ? 0 : static_cast<int>(std::clamp<double>(exact, INT_MIN, INT_MAX));
}

MTime Value::time() const
{
    return MTime(number(), MTime::uiUnit());
}

std::string Value::text() const
{
    const StringData* text = as<StringData>();
    return text ? text->content.asChar() : "";
}

const MMatrix& Value::matrix() const
{
    const MatrixData* matrix = as<MatrixData>();
    return matrix ? matrix->content : MMatrix::identity;
}

} // namespace host
