#pragma once

#include <maya/MStatus.h>

#include <iosfwd>
#include <string>

/// Text. Numbers are written in the shortest form that reads back as the same number.
class MString {
public:
    MString() = default;
    MString(const char* text) : m_text(text ? text : "") {}
    MString(const char* text, int length);

    MString& operator=(const char* text);
    void clear() { m_text.clear(); }

    MString& operator+=(const MString& other);
    MString& operator+=(const char* text);
    MString& operator+=(double value);
    MString operator+(const MString& other) const;
    MString operator+(const char* text) const;
    MString operator+(double value) const;
    friend MString operator+(const char* text, const MString& other);

    bool operator==(const MString& other) const { return m_text == other.m_text; }
    bool operator==(const char* text) const { return m_text == (text ? text : ""); }

    const char* asChar() const { return m_text.c_str(); }
    unsigned int length() const { return static_cast<unsigned int>(m_text.size()); }

    /// The characters from start to end, both included.
    MString substring(int start, int end) const;

    friend std::ostream& operator<<(std::ostream& stream, const MString& text);

private:
    std::string m_text;
};
