#pragma once

#include "record/file/LittleEndian.h"
#include "record/file/RecordFile.h"

#include <maya/MDoubleArray.h>
#include <maya/MFloatArray.h>
#include <maya/MIntArray.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

/// Appends fields to the take: fixed-width, little-endian and without padding. No call needs checking, because the
/// file reports a failure itself and then takes nothing more; `flush` tells whether all is well.
class RecordWriter {
public:
    explicit RecordWriter(RecordFile& file) : m_file(file) {}

    /// Where the next field will lie.
    int position() const { return m_file.end(); }
    bool flush() { return m_file.flush(); }

    void uint8(std::uint8_t value) { number(value); }
    void int16(std::int16_t value) { number(value); }
    void int32(std::int32_t value) { number(value); }
    void int64(std::int64_t value) { number(value); }
    void float64(double value) { number(value); }

    /// An array's length, as an int32.
    void count(std::size_t length) { int32(static_cast<std::int32_t>(length)); }

    /// A position in the file, widened to an int64.
    void offset(int position) { int64(position); }

    // Whole arrays, without their lengths.
    void bytes(std::span<const std::uint8_t> values) { m_file.append(std::as_bytes(values)); }
    void offsets(std::span<const int> positions) { numbers<std::int64_t>(positions, positions.size()); }
    void int32s(const MIntArray& values) { numbers<std::int32_t>(values, values.length()); }
    void float32s(const MFloatArray& values) { numbers<float>(values, values.length()); }
    void float64s(const MDoubleArray& values) { numbers<double>(values, values.length()); }

    /// The x, y and z of every element of any of Maya's point and vector arrays.
    template <class Array>
    void float32Triples(const Array& values)
    {
        triples<float>(values);
    }

    template <class Array>
    void float64Triples(const Array& values)
    {
        triples<double>(values);
    }

private:
    template <class Number>
    void number(Number value)
    {
        m_file.append(toLittleEndian(value));
    }

    template <class Number, class Array>
    void numbers(const Array& values, std::size_t length)
    {
        encode<sizeof(Number)>(length,
                               [&](std::byte* next, unsigned i) { return put(next, static_cast<Number>(values[i])); });
    }

    template <class Number, class Array>
    void triples(const Array& values)
    {
        encode<3 * sizeof(Number)>(values.length(), [&](std::byte* next, unsigned i) {
            next = put(next, static_cast<Number>(values[i].x));
            next = put(next, static_cast<Number>(values[i].y));
            return put(next, static_cast<Number>(values[i].z));
        });
    }

    /// A slice at a time, so that a large array is never held a second time in the file's form. The file takes the
    /// whole array or refuses it whole, as if it came at once.
    template <std::size_t elementSize, class Put>
    void encode(std::size_t length, Put putElement)
    {
        if (!m_file.makeRoom(length * elementSize))
            return;
        constexpr unsigned slice = sliceBytes / elementSize;
        for (unsigned first = 0; first < length; first += slice) {
            const unsigned end = static_cast<unsigned>(std::min<std::size_t>(length, first + slice));
            m_scratch.resize((end - first) * elementSize);
            std::byte* next = m_scratch.data();
            for (unsigned i = first; i < end; ++i)
                next = putElement(next, i);
            m_file.append(m_scratch);
        }
    }

    template <class Number>
    static std::byte* put(std::byte* target, Number value)
    {
        const auto encoded = toLittleEndian(value);
        return std::copy(encoded.begin(), encoded.end(), target);
    }

    static constexpr std::size_t sliceBytes = 1 << 16;

    RecordFile& m_file;
    std::vector<std::byte> m_scratch; ///< one slice of an array
};
