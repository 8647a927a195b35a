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
    seeded = true;
    // The sum wraps for the largest seeds.
    state = std::abs(int(unsigned(value) + unsigned(increment)) % modulus);
    for (int& slot : table)
        slot = advance();
    last = advance();
    return next();
}

float ShuffledRandom::next()
{
    if (!seeded)
        return seed(defaultSeed);
    last = std::exchange(table[table.size() * last / modulus], advance());
    return float(last) / float(modulus);
}

int ShuffledRandom::advance()
{
    state = (multiplier * state + increment) % modulus;
    return state;
}
