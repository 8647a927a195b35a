#pragma once

#include "record/file/LittleEndian.h"
#include "record/file/RecordFile.h"

#include <maya/MDoubleArray.h>
#include <maya/MFloatArray.h>
#include <maya/MIntArray.h>

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <vector>

/// Reads the fields that `RecordWriter` wrote, and trusts none of them. A position outside the file, a negative count
/// or one that the rest of the file cannot hold fails the reader before anything is allocated. From then on numbers
/// read as 0 and arrays as empty, so a caller reads a whole record and asks `ok` once. It prints nothing.
class RecordReader {
public:
    RecordReader(RecordFile& file, int position);

    bool ok() const { return m_intact; }

    /// Fails the reader unless a check of the caller's own holds. Gives `ok`.
    bool require(bool condition) { return m_intact = m_intact && condition; }

    /// Requires the rest of the file to hold `count` elements of that many bytes.
    bool requireRoom(int count, int elementSize);

    int position() const { return m_cursor; }
    void skip(int byteCount);

    std::uint8_t uint8() { return number<std::uint8_t>(); }
    std::int16_t int16() { return number<std::int16_t>(); }
    std::int32_t int32() { return number<std::int32_t>(); }
    std::int64_t int64() { return number<std::int64_t>(); }
    double float64() { return number<double>(); }

    /// A position in the file: the low half of an int64. It is checked when a reader starts there.
    int offset() { return static_cast<std::int32_t>(int64()); }

    // Each replaces the array's content by `count` elements.
    void bytes(std::vector<std::uint8_t>& values, int count);
    void offsets(std::vector<int>& positions, int count);
    void int32s(MIntArray& values, int count);
    void float32s(MFloatArray& values, int count);
    void float64s(MDoubleArray& values, int count);

    /// Into any of Maya's point and vector arrays. A point gets w = 1.
    template <class Array>
    void float32Triples(Array& values, int count)
    {
        triples<float>(values, count);
    }

    template <class Array>
    void float64Triples(Array& values, int count)
    {
        triples<double>(values, count);
    }

private:
    /// Reads the elements into the scratch buffer, and gives their number: `count`, or 0 on failure.
    unsigned fetch(int count, int elementSize);

    template <class Number>
    Number fetched(std::size_t index) const
    {
        return fromLittleEndian<Number>(m_scratch.data() + index * sizeof(Number));
    }

    template <class Number>
    Number number()
    {
        return fetch(1, sizeof(Number)) ? fetched<Number>(0) : Number();
    }

    template <class Number, class Array>
    void numbers(Array& values, int count)
    {
        decode<sizeof(Number)>(values, count,
                               [&](unsigned i, unsigned element) { values[element] = fetched<Number>(i); });
    }

    template <class Number, class Array>
    void triples(Array& values, int count)
    {
        using Element = std::remove_cvref_t<decltype(values[0])>;
        decode<3 * sizeof(Number)>(values, count, [&](unsigned i, unsigned element) {
            values[element] = Element(fetched<Number>(3 * i), fetched<Number>(3 * i + 1), fetched<Number>(3 * i + 2));
        });
    }

    /// Fills the array a slice at a time, so that a large one is never held a second time in the file's form. `put`
    /// takes an element's place in the slice and its index. An array that cannot be read whole is left empty.
    template <int elementSize, class Array, class Put>
    void decode(Array& values, int count, Put put)
    {
        values.setLength(requireRoom(count, elementSize) ? static_cast<unsigned>(count) : 0);
        constexpr unsigned slice = sliceBytes / elementSize;
        for (unsigned first = 0; first < values.length(); first += slice) {
            const unsigned length = std::min(slice, values.length() - first);
            if (fetch(static_cast<int>(length), elementSize) == 0) {
                values.setLength(0);
                return;
            }
            for (unsigned i = 0; i < length; ++i)
                put(i, first + i);
        }
    }

    static constexpr unsigned sliceBytes = 1 << 16;

    RecordFile& m_file;
    int m_cursor = 0;
    bool m_intact = true;
    std::vector<std::byte> m_scratch;
};
