#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

/// A 128-bit digest of a row of numbers, for telling whether a large array is the same as one that is no longer held.
/// Two rows whose numbers compare equal one by one, in the same lengths, have the same fingerprint: 0 and -0 count as
/// one number. A NaN equals nothing, so a row that holds one matches no fingerprint, not even its own. Rows that differ
/// share a fingerprint by chance only, with odds of about one in 2^128.
class Fingerprint {
public:
    /// Matches nothing: for data that is to count as changed every time.
    static Fingerprint unique()
    {
        Fingerprint print;
        print.m_isComparable = false;
        return print;
    }

    void add(std::uint64_t word)
    {
        m_low = mix(m_low ^ word);
        m_high = mix(m_high + word * 0x9e3779b97f4a7c15u + 1);
    }

    void add(int value) { add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(value))); }
    void add(unsigned value) { add(static_cast<std::uint64_t>(value)); }
    void add(float value) { add(static_cast<double>(value)); }

    void add(double value)
    {
        if (std::isnan(value))
            m_isComparable = false;
        add(std::bit_cast<std::uint64_t>(value == 0 ? 0.0 : value));
    }

    /// Its length, then every element.
    template <class Array>
    void addArray(const Array& values)
    {
        add(values.length());
        for (unsigned i = 0; i < values.length(); ++i)
            add(values[i]);
    }

    /// The same for arrays of points or vectors, with the components that `==` compares: x, y, z and any w.
    template <class Array>
    void addTriples(const Array& values)
    {
        add(values.length());
        for (unsigned i = 0; i < values.length(); ++i) {
            add(values[i].x);
            add(values[i].y);
            add(values[i].z);
            if constexpr (requires { values[i].w; })
                add(values[i].w);
        }
    }

    bool operator==(const Fingerprint& other) const
    {
        return m_isComparable && other.m_isComparable && m_low == other.m_low && m_high == other.m_high;
    }

private:
    /// Spreads every bit of the word over all of the result.
    static std::uint64_t mix(std::uint64_t x)
    {
        x ^= x >> 30;
        x *= 0xbf58476d1ce4e5b9u;
        x ^= x >> 27;
        x *= 0x94d049bb133111ebu;
        return x ^ (x >> 31);
    }

    std::uint64_t m_low = 0;
    std::uint64_t m_high = 0;
    bool m_isComparable = true;
};
