/*
 * Checks the volume functions of the four shape actors, which need no scene. boxModel() turns a
 * list of corner polygons into a hull model, and a table of such lists feeds
 * VoHullActor::isClosed() and VoHullActor::volume(); the other shapes are checked with plain
 * numbers.
 */
#include "physics/VoBoxActor.h"
#include "physics/VoCapsuleActor.h"
#include "physics/VoHullActor.h"
#include "physics/VoSphereActor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <vector>

namespace {

using Polygons = std::vector<std::vector<int>>;

/// Polygons over the corners of a 1 x 2 x 3 box that lies away from the origin. Bit k of an index is axis k.
VoHullActorModel boxModel(const Polygons& polygons)
{
    VoHullActorModel model;
    for (int i = 0; i < 8; ++i)
        model.points.append({5.0f + (i & 1), -7.0f + (i & 2), (i & 4) ? 4.0f : 1.0f});
    for (const std::vector<int>& polygon : polygons) {
        model.faceCounts.append(static_cast<int>(polygon.size()));
        for (const int corner : polygon)
            model.faceConnects.append(corner);
        // Fans the polygon out from its first corner and keeps its winding: 0 2 3 1 becomes 0 2 3
        // and 0 3 1.
        for (std::size_t k = 2; k < polygon.size(); ++k) {
            for (const int corner : {polygon[0], polygon[k - 1], polygon[k]})
                model.triangles.append(corner);
        }
    }
    return model;
}

Polygons reversed(Polygons polygons)
{
    for (std::vector<int>& polygon : polygons)
        std::reverse(polygon.begin(), polygon.end());
    return polygons;
}

TEST(ShapeVolume, HullIsSignedWhenClosedAndOtherwiseTwiceItsArea)
{
    // Volume 6, surface 2 x (2 + 3 + 6) = 22. The 2 x 3 face at x = 6 must stay last, because a
    // case below drops it by position.
    const Polygons box = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    // The flat pair of faces counts as closed yet encloses nothing, so it too is measured by area:
    // twice the 2 + 2 of its sides.
    const struct {
        const char* name;
        Polygons polygons;
        bool closed;
        double volume;
    } cases[] = {
        {"wound outward", box, true, 6},
        {"wound inward", reversed(box), true, -6},
        {"without its 2 x 3 face", {box.begin(), box.end() - 1}, false, 2 * (22 - 6)},
        {"one triangle", {{0, 1, 3}}, false, 2 * 1},
        {"flat, with a face on either side", {{0, 1, 3, 2}, {0, 2, 3, 1}}, true, 2 * 4},
        {"no polygons", {}, true, 0},
    };
    for (const auto& expected : cases) {
        const VoHullActorModel model = boxModel(expected.polygons);
        EXPECT_EQ(VoHullActor::isClosed(model), expected.closed) << expected.name;
        EXPECT_NEAR(VoHullActor::volume(model), expected.volume, 1e-9) << expected.name;
    }
}

TEST(ShapeVolume, PrimitivesKeepTheMeasuresThatScenesAreTunedTo)
{
    EXPECT_FLOAT_EQ(VoBoxActor::volume({1, 2, 3}), 6);
    EXPECT_FLOAT_EQ(VoSphereActor::volume(3), 36 * std::numbers::pi);
    EXPECT_FLOAT_EQ(VoCapsuleActor::volume(2, 5), 28 * std::numbers::pi);
}

} // namespace
