#pragma once

#include <filesystem>

namespace host {

/// Writes the visible meshes and NURBS surfaces as the last `refresh` left them: one object each, in world space,
/// without the templated ones.
/// Throws `std::runtime_error` if the file cannot be written.
void writeObj(const std::filesystem::path& file);

} // namespace host
