/*
 * Draws a square grid around the camera's target, cut into segments one cell long so that the
 * opacity can fall with distance along a line.
 */
#include "viewport/Grid.h"

#include <algorithm>
#include <cmath>

namespace host {

void addGrid(DrawList& list, const Camera& camera)
{
    constexpr float LeastCellsToTheRim = 10;
    constexpr float Opacity = 0.3f;
    const float reach = camera.reach();
    // The largest power of two that fits at least ten cells into the reach: a reach of 25 gives
    // 2.5, hence 2. The rim is then less than 20 cells away, so the loops below get past it.
    const float spacing = std::exp2(std::floor(std::log2(reach / LeastCellsToTheRim)));
    const int cells = static_cast<int>(2 * LeastCellsToTheRim);
    // Counted in whole cells, so the lines stay at multiples of the spacing wherever the target
    // is.
    const Imath::V3f centre(std::round(camera.target().x / spacing), 0, std::round(camera.target().z / spacing));

    const auto crossing = [&](int x, int z) {
        const Imath::V3f offset(Imath::V3i(x, 0, z));
        const float fade = std::max(0.0f, 1 - offset.length() * spacing / reach);
        return PlainVertex{(centre + offset) * spacing, {0.85f, 0.88f, 0.92f, Opacity * fade}};
    };
    for (int line = -cells; line <= cells; ++line)
        for (int along = -cells; along < cells; ++along)
            list.lines.insert(list.lines.end(), {crossing(line, along), crossing(line, along + 1),
                                                 crossing(along, line), crossing(along + 1, line)});
}

} // namespace host
