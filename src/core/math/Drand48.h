#pragma once

/// Uniform in [0, 1), from the one sequence of the whole process. Where the C library has none, Maya's does.
extern "C" double drand48() noexcept;
