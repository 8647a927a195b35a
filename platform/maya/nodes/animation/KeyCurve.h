#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace host {

enum class Tangent : std::uint8_t {
    Linear,  ///< Aims at the neighbouring key.
    Flat,    ///< Level.
    Spline,  ///< Parallel to the line through both neighbours.
    Step,    ///< As an out tangent, holds the value until the next key.
    Clamped, ///< A spline, but level beside a key of the same value, so that a hold does not overshoot.
};

struct Key {
    double input = 0;
    double value = 0;
    Tangent in = Tangent::Clamped;
    Tangent out = Tangent::Clamped;
};

/// Cubic Hermite segments through keys, holding the end values. Slopes are worked out when a segment is evaluated, so
/// adding a key never touches its neighbours.
class KeyCurve {
public:
    const std::vector<Key>& keys() const { return m_keys; }

    /// Replaces a key at the same input. Returns the key's index; appending takes constant time.
    std::size_t set(const Key& key);
    void erase(double input);
    std::optional<Key> keyAt(double input) const;

    /// 0 without keys.
    double evaluate(double input) const;

private:
    double chordSlope(std::size_t from, std::size_t to) const;
    double slope(std::size_t index, Tangent tangent, std::size_t neighbour) const;

    std::vector<Key> m_keys;
};

} // namespace host
