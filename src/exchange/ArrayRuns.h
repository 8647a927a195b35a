#pragma once

/// Appends `count` entries of `source`, from index `first` on, to a Maya array.
template <class Array>
void appendRun(Array& target, const Array& source, unsigned first, unsigned count)
{
    const unsigned start = target.length();
    target.setLength(start + count);
    for (unsigned i = 0; i < count; ++i)
        target[start + i] = source[first + i];
}
