/*
 * Keeps its elements in one `std::vector` and forwards each operation to it, while the `Array`
 * base, which is given this class as a template argument, adds what it can build on these members.
 */
#pragma once

#include "core/containers/Array.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace Vo {

/// The array that owns its elements, side by side. It is a contiguous range, so it converts to a `std::span`.
template <class T>
class VoArray : public Array<T, VoArray<T>> {
public:
    using value_type = T;
    using Array<T, VoArray>::operator=;

    VoArray() = default;
    VoArray(std::initializer_list<T> list) : m_elements(list) {}

    std::size_t length() const { return m_elements.size(); }
    void setLength(std::size_t length) { m_elements.resize(length); }
    void reserve(std::size_t capacity) { m_elements.reserve(capacity); }
    void append(T element) { m_elements.push_back(std::move(element)); }
    // `index` may equal the length, which appends. The element is taken by value, so it may come
    // from this very array even though the insertion shifts or reallocates the storage.
    void insert(std::size_t index, T element) { m_elements.insert(m_elements.begin() + index, std::move(element)); }
    // `index` must be below the length, as nothing checks it.
    void remove(std::size_t index) { m_elements.erase(m_elements.begin() + index); }
    void clear() { m_elements.clear(); }

    // Unchecked. A reference lasts only until the storage grows or elements before it shift.
    const T& operator[](std::size_t index) const { return m_elements[index]; }
    T& operator[](std::size_t index) { return m_elements[index]; }

    auto begin() const { return m_elements.begin(); }
    auto end() const { return m_elements.end(); }
    auto begin() { return m_elements.begin(); }
    auto end() { return m_elements.end(); }

    friend bool operator==(const VoArray& a, const VoArray& b) { return a.m_elements == b.m_elements; }

private:
    std::vector<T> m_elements;
};

} // namespace Vo
