#pragma once

/// Empties each container and frees its memory, which `clear` would keep for the next use. Takes standard containers
/// and Maya's arrays alike.
template <class... Containers>
void giveBack(Containers&... containers)
{
    ((containers = Containers()), ...);
}
