#pragma once

#include <initializer_list>
#include <type_traits>
#include <vector>

/// The elements of a Maya or `Vo` array, in a form that compares and prints.
template <class Array>
auto valuesOf(const Array& array)
{
    std::vector<std::remove_cvref_t<decltype(array[0])>> values;
    for (unsigned i = 0; i < array.length(); ++i)
        values.push_back(array[i]);
    return values;
}

template <class Array, class T>
Array arrayOf(std::initializer_list<T> values)
{
    Array array;
    for (const T& value : values)
        array.append(value);
    return array;
}

/// The x of every point or vector.
template <class Array>
std::vector<double> xs(const Array& array)
{
    std::vector<double> result;
    for (unsigned i = 0; i < array.length(); ++i)
        result.push_back(array[i].x);
    return result;
}
