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
    VoArray(std::initializer_list<T> list) : elements(list) {}

    std::size_t length() const { return elements.size(); }
    void setLength(std::size_t length) { elements.resize(length); }
    void reserve(std::size_t capacity) { elements.reserve(capacity); }
    void append(T element) { elements.push_back(std::move(element)); }
    void insert(std::size_t index, T element) { elements.insert(elements.begin() + index, std::move(element)); }
    void remove(std::size_t index) { elements.erase(elements.begin() + index); }
    void clear() { elements.clear(); }

    const T& operator[](std::size_t index) const { return elements[index]; }
    T& operator[](std::size_t index) { return elements[index]; }

    auto begin() const { return elements.begin(); }
    auto end() const { return elements.end(); }
    auto begin() { return elements.begin(); }
    auto end() { return elements.end(); }

    friend bool operator==(const VoArray& a, const VoArray& b) { return a.elements == b.elements; }

private:
    std::vector<T> elements;
};

} // namespace Vo
