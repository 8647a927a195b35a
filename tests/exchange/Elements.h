#pragma once

#include <type_traits>
#include <vector>

/// A Maya array as a vector, which GoogleTest can compare and print.
template <class Array>
auto elements(const Array& array)
{
    std::vector<std::remove_cvref_t<decltype(array[0])>> result;
    for (unsigned i = 0; i < array.length(); ++i)
        result.push_back(array[i]);
    return result;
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
