#pragma once

#include <maya/MStatus.h>
#include <maya/MString.h>

#include <vector>

class MStringArray {
public:
    MStringArray() = default;
    MStringArray(unsigned int size, const MString& value = MString()) : m_items(size, value) {}

    unsigned int length() const { return static_cast<unsigned int>(m_items.size()); }
    const MString& operator[](unsigned int index) const { return m_items[index]; }
    MString& operator[](unsigned int index) { return m_items[index]; }

    MStatus set(const MString& value, unsigned int index);
    MStatus setLength(unsigned int length);
    MStatus append(const MString& value);
    MStatus insert(const MString& value, unsigned int index);
    MStatus remove(unsigned int index);
    MStatus clear();
    MStatus copy(const MStringArray& source);
    /// Only a hint: the array grows geometrically.
    void setSizeIncrement(unsigned int) {}

private:
    std::vector<MString> m_items;
};
