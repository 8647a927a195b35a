/*
 * Implements a string over std::string that accepts null C strings in assignment and appending,
 * and formats numbers with std::to_chars, which ignores the locale. Each member operator+ copies
 * the left side and applies the matching operator+=, so the formatting rules live in one place.
 */
#include <maya/MString.h>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <ostream>

namespace {

template <class Number>
void appendNumber(std::string& text, Number value)
{
    // Room for an int or the shortest form of a double. No terminator is written, so the returned
    // pointer marks the end.
    char digits[32];
    text.append(digits, std::to_chars(digits, std::end(digits), value).ptr);
}

} // namespace

MString::MString(const char* text, int length)
{
    if (text && length > 0)
        m_text.assign(text, length);
}

MString& MString::operator=(const char* text)
{
    m_text = text ? text : "";
    return *this;
}

MString& MString::operator+=(const MString& other)
{
    m_text += other.m_text;
    return *this;
}

MString& MString::operator+=(const char* text)
{
    if (text)
        m_text += text;
    return *this;
}

// The range is tested before the cast because converting an out-of-range double to int is
// undefined. So 3.0 appends "3", 0.5 appends "0.5" and 1e9 appends "1e+09".
MString& MString::operator+=(double value)
{
    // Whole numbers end up in names and indices, where "1e+05" would not do.
    if (value > -1e9 && value < 1e9 && value == static_cast<int>(value))
        appendNumber(m_text, static_cast<int>(value));
    else if (value >= 1e9 || value <= -1e9) {
        // An exponent keeps MEL from reading a large number as an int.
        char digits[32];
        m_text.append(digits, std::to_chars(digits, std::end(digits), value, std::chars_format::scientific).ptr);
    } else
        appendNumber(m_text, value);
    return *this;
}

MString MString::operator+(const MString& other) const
{
    MString sum(*this);
    sum += other;
    return sum;
}

MString MString::operator+(const char* text) const
{
    MString sum(*this);
    sum += text;
    return sum;
}

MString MString::operator+(double value) const
{
    MString sum(*this);
    sum += value;
    return sum;
}

MString operator+(const char* text, const MString& other)
{
    return MString(text) + other;
}

// Both ends are inclusive and clamped: on "hello", 1 to 3 gives "ell" and -2 to 9 gives the whole
// text.
MString MString::substring(int start, int end) const
{
    start = std::max(start, 0);
    end = std::min(end, static_cast<int>(length()) - 1);
    return start <= end ? MString(asChar() + start, end - start + 1) : MString();
}

std::ostream& operator<<(std::ostream& stream, const MString& text)
{
    return stream << text.m_text;
}
