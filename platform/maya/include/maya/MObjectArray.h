#pragma once

#include <maya/MObject.h>
#include <maya/MStatus.h>

#include <vector>

class MObjectArray {
public:
    MObjectArray() = default;
    MObjectArray(unsigned int size, const MObject& value = MObject()) : m_items(size, value) {}

    unsigned int length() const { return static_cast<unsigned int>(m_items.size()); }
    const MObject& operator[](unsigned int index) const { return m_items[index]; }
    MObject& operator[](unsigned int index) { return m_items[index]; }

    MStatus set(const MObject& value, unsigned int index);
    MStatus setLength(unsigned int length);
    MStatus append(const MObject& value);
    MStatus insert(const MObject& value, unsigned int index);
    MStatus remove(unsigned int index);
    MStatus clear();
    MStatus copy(const MObjectArray& source);
    /// Only a hint: the array grows geometrically.
    void setSizeIncrement(unsigned int) {}

private:
    std::vector<MObject> m_items;
};
