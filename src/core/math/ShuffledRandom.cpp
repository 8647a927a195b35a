/*
 * Draws integers from a linear congruential recurrence and hands them out through a table, where
 * each output picks the slot of the next.
 */
#include "core/math/ShuffledRandom.h"

#include <cstdlib>
#include <utility>

namespace {

constexpr int modulus = 714025;
constexpr int multiplier = 1366;
constexpr int increment = 150889;
constexpr int defaultSeed = 3;

} // namespace

float ShuffledRandom::seed(int value)
{
    m_seeded = true;
    // The sum wraps for the largest seeds.
    m_state = std::abs(int(unsigned(value) + unsigned(increment)) % modulus);
    for (int& slot : m_table)
        slot = advance();
    m_last = advance();
    return next();
}

float ShuffledRandom::next()
{
    if (!m_seeded)
        return seed(defaultSeed);
    // `m_last` stays below `modulus`, so the slot is at most 96; the number taken is replaced by a
    // fresh draw.
    m_last = std::exchange(m_table[m_table.size() * m_last / modulus], advance());
    return float(m_last) / float(modulus);
}

int ShuffledRandom::advance()
{
    m_state = (multiplier * m_state + increment) % modulus;
    return m_state;
}
