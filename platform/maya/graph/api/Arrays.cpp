/*
 * Gives the two array classes their editing methods from one macro, so that both check positions
 * and report their status in the same way. The methods work straight on m_items, which is used
 * like a std::vector: a position is an offset from its beginning, and an insertion or removal
 * shifts what comes after it. A position is checked before the container is touched, so a refused
 * call returns kInvalidParameter and leaves the array as it was. The calls without a position
 * return kSuccess. Positions are unsigned, so a caller's -1 arrives as a huge number and fails the
 * same check.
 */
#include <maya/MObjectArray.h>
#include <maya/MStringArray.h>

// The array classes are no templates to a plug-in, but they all behave alike.
#define DEFINE_ARRAY(Array, Item)                                                                                      \
    MStatus Array::set(const Item& value, unsigned int index)                                                          \
    {                                                                                                                  \
        if (index >= length())                                                                                         \
            return MS::kInvalidParameter;                                                                              \
        m_items[index] = value;                                                                                        \
        return MS::kSuccess;                                                                                           \
    }                                                                                                                  \
    MStatus Array::setLength(unsigned int length)                                                                      \
    {                                                                                                                  \
        m_items.resize(length);                                                                                        \
        return MS::kSuccess;                                                                                           \
    }                                                                                                                  \
    MStatus Array::append(const Item& value)                                                                           \
    {                                                                                                                  \
        m_items.push_back(value);                                                                                      \
        return MS::kSuccess;                                                                                           \
    }                                                                                                                  \
    MStatus Array::insert(const Item& value, unsigned int index)                                                       \
    {                                                                                                                  \
        if (index > length())                                                                                          \
            return MS::kInvalidParameter;                                                                              \
        m_items.insert(m_items.begin() + index, value);                                                                \
        return MS::kSuccess;                                                                                           \
    }                                                                                                                  \
    MStatus Array::remove(unsigned int index)                                                                          \
    {                                                                                                                  \
        if (index >= length())                                                                                         \
            return MS::kInvalidParameter;                                                                              \
        m_items.erase(m_items.begin() + index);                                                                        \
        return MS::kSuccess;                                                                                           \
    }                                                                                                                  \
    MStatus Array::clear()                                                                                             \
    {                                                                                                                  \
        m_items.clear();                                                                                               \
        return MS::kSuccess;                                                                                           \
    }                                                                                                                  \
    MStatus Array::copy(const Array& source)                                                                           \
    {                                                                                                                  \
        m_items = source.m_items;                                                                                      \
        return MS::kSuccess;                                                                                           \
    }

// Inserting accepts one position more than setting and removing do. In an array of three items,
// insert at 3 puts the item at the end and insert at 4 is refused, while set and remove refuse 3
// already, as there is no such item. Setting therefore does not grow an array: setLength, append
// or insert has to make the room first. On those three items setLength(5) adds two default ones,
// and setLength(1) drops the last two. Copying replaces the whole content, so the target's former
// items and length are gone.
DEFINE_ARRAY(MStringArray, MString)
DEFINE_ARRAY(MObjectArray, MObject)
