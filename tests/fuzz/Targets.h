#pragma once

#include <cstdint>
#include <span>

/// Each takes any bytes, and must neither crash, hang nor leak.
namespace fuzz {

using Input = std::span<const std::uint8_t>;

// The input is a .vrk file. Its blocks of that kind are read, and all their frames are made into meshes or poses.
void debris(Input input);
void damage(Input input);
void glue(Input input);

/// The input is a script, which is parsed but not run.
void mel(Input input);

} // namespace fuzz
