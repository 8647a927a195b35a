/*
 * Finds out whether a polygon model is closed and measures it for its mass. The closedness test
 * walks the polygons, while the measures walk the triangle list, so both descriptions in the model
 * must agree. `volume` joins the two and falls back to area when no volume is enclosed.
 */
#include "physics/VoHullActor.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

using Point = Vo::VoPoint<float>;

// The smaller index goes first, so both directions of an edge give one key: 3-7 and 7-3 both
// become 3 * 65536 + 7 = 196615.
std::uint32_t edgeKey(std::uint32_t a, std::uint32_t b)
{
    return std::min(a, b) * 65536u + std::max(a, b);
}

std::vector<std::uint32_t> edgeKeys(const VoHullActorModel& model)
{
    std::vector<std::uint32_t> keys;
    keys.reserve(model.faceConnects.length());
    std::size_t first = 0;
    for (std::size_t face = 0; face < model.faceCounts.length(); ++face) {
        const std::size_t corners = model.faceCounts[face];
        // The modulo joins the last corner to the first: a quad yields 0-1, 1-2, 2-3 and 3-0.
        for (std::size_t k = 0; k < corners; ++k)
            keys.push_back(edgeKey(model.faceConnects[first + k], model.faceConnects[first + (k + 1) % corners]));
        first += corners;
    }
    return keys;
}

template <class Measure>
double sumOverTriangles(const VoHullActorModel& model, Measure measure)
{
    const auto corner = [&](std::size_t i) -> const Point& { return model.points[model.triangles[i]]; };
    double sum = 0.0;
    for (std::size_t i = 0; i + 2 < model.triangles.length(); i += 3)
        sum += measure(corner(i), corner(i + 1), corner(i + 2));
    return sum;
}

/// Six times the signed volume between a triangle and its shadow on the plane x = 0.
double sixfoldPrism(const Point& a, const Point& b, const Point& c)
{
    // Widened to double first, so that the differences and products below are not rounded to
    // float.
    const double x = a.x();
    const double y = a.y();
    const double z = a.z();
    return (x + b.x() + c.x()) * ((b.y() - y) * (c.z() - z) - (c.y() - y) * (b.z() - z));
}

float doubleArea(const Point& a, const Point& b, const Point& c)
{
    const Vo::VoVector<float> ab(b.x() - a.x(), b.y() - a.y(), b.z() - a.z());
    const Vo::VoVector<float> ac(c.x() - a.x(), c.y() - a.y(), c.z() - a.z());
    return ab.cross(ac).length();
}

} // namespace

bool VoHullActor::isClosed(const VoHullActorModel& model)
{
    std::vector<std::uint32_t> keys = edgeKeys(model);
    if (keys.size() % 2 != 0)
        return false;
    // Sorting puts equal keys side by side, so comparing neighbours two by two suffices. An empty
    // model passes as closed.
    std::sort(keys.begin(), keys.end());
    for (std::size_t i = 0; i < keys.size(); i += 2) {
        if (keys[i] != keys[i + 1])
            return false;
    }
    return true;
}

double VoHullActor::volume(const VoHullActorModel& model)
{
    constexpr double leastVolume = 1e-12;
    const double enclosed = isClosed(model) ? sumOverTriangles(model, sixfoldPrism) * (1.0 / 6.0) : 0.0;
    // Only the test drops the sign; the result keeps it.
    return std::abs(enclosed) >= leastVolume ? enclosed : sumOverTriangles(model, doubleArea);
}
