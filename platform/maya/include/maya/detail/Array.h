#pragma once

#include <maya/MStatus.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace host {

/// Elements that belong to something else, such as a data object. The pointer keeps their owner alive.
template <class T>
using SharedItems = std::shared_ptr<std::vector<T>>;

/// What every M*Array is made of. An array owns its elements unless it was made from `SharedItems`; then every edit,
/// assignment included, goes to those. A copy always owns.
template <class T>
class Array {
public:
    Array() = default;
    Array(unsigned int initialSize, const T& initialValue = T()) : m_owned(initialSize, initialValue) {}
    explicit Array(std::vector<T> items) : m_owned(std::move(items)) {}
    explicit Array(SharedItems<T> items) : m_shared(std::move(items)), m_items(m_shared.get()) {}
    Array(const Array& other) : m_owned(*other.m_items) {}
    Array(Array&& other) noexcept : m_owned(other.release()) {}

    Array& operator=(const Array& other)
    {
        *m_items = *other.m_items;
        return *this;
    }

    Array& operator=(Array&& other) noexcept
    {
        if (m_items != other.m_items)
            *m_items = other.release();
        return *this;
    }

    const T& operator[](unsigned int index) const { return (*m_items)[index]; }
    T& operator[](unsigned int index) { return (*m_items)[index]; }
    unsigned int length() const { return static_cast<unsigned int>(m_items->size()); }

    MStatus setLength(unsigned int length)
    {
        m_items->resize(length);
        return MStatus::kSuccess;
    }

    MStatus set(const T& element, unsigned int index)
    {
        if (index >= length())
            return MStatus::kFailure;
        (*m_items)[index] = element;
        return MStatus::kSuccess;
    }

    MStatus append(const T& element)
    {
        m_items->push_back(element);
        return MStatus::kSuccess;
    }

    MStatus insert(const T& element, unsigned int index)
    {
        if (index > length())
            return MStatus::kFailure;
        m_items->insert(m_items->begin() + index, element);
        return MStatus::kSuccess;
    }

    MStatus remove(unsigned int index)
    {
        if (index >= length())
            return MStatus::kFailure;
        m_items->erase(m_items->begin() + index);
        return MStatus::kSuccess;
    }

    /// Keeps the memory, as the reference documents: only the number of valid elements goes to 0.
    MStatus clear()
    {
        m_items->clear();
        return MStatus::kSuccess;
    }

    MStatus copy(const Array& source)
    {
        *this = source;
        return MStatus::kSuccess;
    }

    /// Only a hint, and not taken: growing by a fixed step would make appending quadratic.
    void setSizeIncrement(unsigned int) {}

    /// The stand-in's own way to the elements; no part of the API.
    friend const std::vector<T>& itemsOf(const Array& array) { return *array.m_items; }
    friend std::vector<T>& itemsOf(Array& array) { return *array.m_items; }

private:
    std::vector<T> release()
    {
        if (m_shared)
            return *m_shared;
        return std::move(m_owned);
    }

    std::vector<T> m_owned;
    SharedItems<T> m_shared;
    std::vector<T>* m_items = &m_owned;
};

/// An array of plain numbers, which also copies from and to a C array.
template <class T>
class NumberArray : public Array<T> {
public:
    using Array<T>::Array;
    NumberArray() = default;
    NumberArray(const T source[], unsigned int count) : Array<T>(std::vector<T>(source, source + count)) {}

    /// A number is appended by value, as the SDK declares it.
    MStatus append(T element) { return Array<T>::append(element); }

    MStatus get(T destination[]) const
    {
        std::ranges::copy(itemsOf(*this), destination);
        return MStatus::kSuccess;
    }
};

/// An array of points, which also takes their coordinates one by one.
template <class Point, class Coordinate>
class PointArray : public Array<Point> {
public:
    using Array<Point>::Array;
    PointArray() = default;

    using Array<Point>::append;
    MStatus append(Coordinate x, Coordinate y, Coordinate z = 0, Coordinate w = 1) { return append(Point(x, y, z, w)); }

    using Array<Point>::set;
    MStatus set(unsigned int index, Coordinate x, Coordinate y, Coordinate z = 0, Coordinate w = 1)
    {
        return set(Point(x, y, z, w), index);
    }
};

} // namespace host
