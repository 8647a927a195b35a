#pragma once

#include <array>

/// A linear congruential generator behind a shuffle table. Every take depends on its exact sequence.
class ShuffledRandom {
public:
    /// Restarts the sequence and takes its first number, which most callers drop.
    float seed(int value);

    /// The next number, in [0, 1). A generator that was never seeded begins with `seed(3)`.
    float next();

private:
    int advance();

    std::array<int, 97> m_table{};
    int m_last = 0; ///< The latest number drawn; it picks the slot of the next.
    int m_state = 0;
    bool m_seeded = false;
};

/// Uniform in [0, 1), from the one sequence of the whole process. Where the C library has none, Maya's does.
extern "C" double drand48() noexcept;
