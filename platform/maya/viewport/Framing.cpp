#include "viewport/Framing.h"

#include <algorithm>
#include <span>

namespace host {
namespace {

/// Generators with nothing to show put out a speck of a mesh, which must not draw the camera's eye.
constexpr float SpeckSize = 0.05f;
constexpr float GroundThinness = 0.15f;
constexpr float GroundExcess = 2;

float diagonal(const Imath::Box3f& box)
{
    return box.size().length();
}

bool isLevel(const Imath::Box3f& box)
{
    const Imath::V3f size = box.size();
    return size.y < GroundThinness * std::min(size.x, size.z);
}

Imath::Box3f enclose(const std::vector<Imath::Box3f>& shapes, std::span<const std::size_t> indices)
{
    Imath::Box3f all;
    for (const std::size_t index : indices)
        all.extendBy(shapes[index]);
    return all;
}

} // namespace

Framing frameShapes(const std::vector<Imath::Box3f>& shapes)
{
    std::vector<std::size_t> largestFirst;
    for (std::size_t index = 0; index < shapes.size(); ++index)
        if (diagonal(shapes[index]) > SpeckSize)
            largestFirst.push_back(index);
    std::ranges::stable_sort(largestFirst, std::greater{}, [&](std::size_t index) { return diagonal(shapes[index]); });

    // Several grounds can lie one on another, so each of the leading level shapes is tried as the last of them.
    const std::span<const std::size_t> order = largestFirst;
    constexpr std::size_t MostGrounds = 8;
    std::size_t grounds = 0;
    for (std::size_t count = 1; count < std::min(order.size(), MostGrounds + 1); ++count) {
        const Imath::Box3f& candidate = shapes[order[count - 1]];
        if (!isLevel(candidate))
            break;
        if (diagonal(candidate) > GroundExcess * diagonal(enclose(shapes, order.subspan(count))))
            grounds = count;
    }
    return {enclose(shapes, order.subspan(grounds)), {order.begin(), order.begin() + grounds}};
}

} // namespace host
