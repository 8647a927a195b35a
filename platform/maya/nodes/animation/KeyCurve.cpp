/*
 * Keeps keys sorted by input, with no two at the same input, and evaluates the curve between them.
 * Keys are found by binary search, so the order must hold and a key's input must not be NaN. To
 * evaluate, the segment around the input is picked, and slope derives the tangents at its two ends
 * from the neighbouring keys.
 */
#include "nodes/animation/KeyCurve.h"

#include <algorithm>

namespace host {

std::size_t KeyCurve::set(const Key& key)
{
    if (m_keys.empty() || m_keys.back().input < key.input) {
        m_keys.push_back(key);
        return m_keys.size() - 1;
    }
    // The last key is not below the input here, so the search cannot return the end and place can
    // be dereferenced.
    auto place = std::ranges::lower_bound(m_keys, key.input, {}, &Key::input);
    if (place->input == key.input)
        *place = key;
    else
        place = m_keys.insert(place, key);
    return place - m_keys.begin();
}

void KeyCurve::erase(double input)
{
    const auto found = std::ranges::equal_range(m_keys, input, {}, &Key::input);
    m_keys.erase(found.begin(), found.end());
}

std::optional<Key> KeyCurve::keyAt(double input) const
{
    const auto found = std::ranges::equal_range(m_keys, input, {}, &Key::input);
    return found.empty() ? std::nullopt : std::optional(found.front());
}

double KeyCurve::evaluate(double input) const
{
    if (m_keys.empty())
        return 0;
    // Written as a negation so that a NaN input also stops here, instead of sending the search
    // below past the last key.
    if (!(input > m_keys.front().input))
        return m_keys.front().value;
    if (input >= m_keys.back().input)
        return m_keys.back().value;

    // The input now lies strictly between the first and last keys, so next and next - 1 are both
    // valid indices.
    const std::size_t next = std::ranges::upper_bound(m_keys, input, {}, &Key::input) - m_keys.begin();
    const Key& from = m_keys[next - 1];
    const Key& to = m_keys[next];
    if (from.out == Tangent::Step)
        return from.value;

    // Slopes are scaled by the span because t runs from 0 to 1. With level tangents and values 0
    // and 10, t = 0.25 gives 0.25 * 0.25 * (30 - 0.25 * 20) = 1.5625.
    const double span = to.input - from.input;
    const double rise = to.value - from.value;
    const double leaving = slope(next - 1, from.out, next) * span;
    const double arriving = slope(next, to.in, next - 1) * span;
    const double t = (input - from.input) / span;
    return from.value + t * (leaving + t * (3 * rise - 2 * leaving - arriving + t * (leaving + arriving - 2 * rise)));
}

double KeyCurve::chordSlope(std::size_t from, std::size_t to) const
{
    return (m_keys[to].value - m_keys[from].value) / (m_keys[to].input - m_keys[from].input);
}

double KeyCurve::slope(std::size_t index, Tangent tangent, std::size_t neighbour) const
{
    // At an end of the curve the missing neighbour becomes the key itself, which makes the chord
    // one-sided. A lone key would divide by zero, but evaluate returns before asking for its
    // slope.
    const std::size_t before = index > 0 ? index - 1 : index;
    const std::size_t after = std::min(index + 1, m_keys.size() - 1);
    const auto holds = [&](std::size_t other) { return other != index && m_keys[other].value == m_keys[index].value; };

    switch (tangent) {
    case Tangent::Linear:
        return chordSlope(index, neighbour);
    case Tangent::Spline:
        return chordSlope(before, after);
    case Tangent::Clamped:
        return holds(before) || holds(after) ? 0 : chordSlope(before, after);
    case Tangent::Flat:
    case Tangent::Step:
        break;
    }
    return 0;
}

} // namespace host
