/*
 * Runs frameShapes() over lists of bounding boxes and checks which box it frames and which shapes
 * it reports as grounds, by index.
 */
#include "viewport/Framing.h"

#include <gtest/gtest.h>

namespace {

using Imath::Box3f;

TEST(Framing, LeavesOutGroundsAndSpecksButNotALevelSubject)
{
    const Box3f wall({-5, 0, 0}, {5, 6, 0});
    const Box3f ground({-100, -2, -100}, {100, 0, 100});
    const Box3f yard({-60, 0, -60}, {60, 0, 60});
    const Box3f floor({-10, 0, -10}, {10, 0, 10});
    // Tiny but far to the side: if it counted, the subject would reach out to x = 50.
    const Box3f speck({50, 0, 0}, {50.001f, 0.001f, 0});
    const Box3f tower({-20, 0, -20}, {20, 90, 20});

    // The order of the grounds is compared too: in the second case the larger ground, index 2,
    // comes before the yard, index 0. The floor is flat like a ground but stays the subject when
    // nothing else of size is there, and the tower stays one despite its wide base. A default box
    // is empty and is passed over.
    const struct {
        std::vector<Box3f> shapes;
        Box3f subject;
        std::vector<std::size_t> grounds;
    } cases[] = {
        {{wall, speck, Box3f(), ground}, wall, {3}},
        {{yard, wall, ground}, wall, {2, 0}},
        {{floor, speck}, floor, {}},
        {{floor, ground}, floor, {1}},
        {{wall, tower}, tower, {}},
        {{}, Box3f(), {}},
    };
    for (const auto& [shapes, subject, grounds] : cases) {
        const host::Framing framing = host::frameShapes(shapes);
        EXPECT_TRUE(framing.subject == subject) << shapes.size();
        EXPECT_EQ(framing.grounds, grounds);
    }
}

} // namespace
