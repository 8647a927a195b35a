#include "support/SceneTest.h"

#include <algorithm>

namespace {

std::vector<std::string> exampleNames()
{
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(support::Scene::repository() / "examples"))
        if (file.path().extension() == ".mel")
            names.push_back(file.path().stem());
    std::ranges::sort(names);
    return names;
}

class EveryExample : public support::PluginTest, public testing::WithParamInterface<std::string> {};

TEST_P(EveryExample, PlaysToItsEndWithoutAnError)
{
    sourceExample(GetParam());
    play(integer("playbackOptions -q -min"), integer("playbackOptions -q -max"));
    EXPECT_EQ(takeErrors(), "");
}

INSTANTIATE_TEST_SUITE_P(, EveryExample, testing::ValuesIn(exampleNames()),
                         [](const auto& test) { return test.param; });

using ExamplesTest = support::PluginTest;

TEST_F(ExamplesTest, TheWallLosesItsMiddleInPiecesAndChipsAndKeepsItsCorners)
{
    sourceExample("wall");
    play(1, 24);
    EXPECT_GT(get("DebrisSolver1.NumPrimaryDebris"), 30);
    EXPECT_EQ(get("DebrisSolver1.NumSecondaryDebris"), 6 * get("DebrisSolver1.NumPrimaryDebris"));

    const std::vector<MPoint> wall = meshPoints("wall_dmgShape1");
    for (const MPoint& corner : {MPoint(-5, 0, 0), MPoint(5, 0, 0), MPoint(-5, 6, 0), MPoint(5, 6, 0)})
        EXPECT_TRUE(std::ranges::any_of(wall, [&](const MPoint& point) { return point.distanceTo(corner) < 0.2; }));
    EXPECT_GT(std::ranges::max(meshPoints("wall_primDebShape1"), {}, &MPoint::z).z, 4);
}

TEST_F(ExamplesTest, ThePlaybackShowsTheLiveRunLaterAndSlowerWithDust)
{
    sourceExample("wall");
    play(1, 11);
    const std::vector<MPoint> live = meshPoints("wall_primDebShape1");

    mel("file -force -new");
    sourceExample("playback");
    play(1, 6);
    EXPECT_EQ(integer("particle -q -count dust"), 0);
    play(7, 6 + 2 * 10);
    const std::vector<MPoint> played = meshPoints("wall_primDebShape1");
    ASSERT_EQ(played.size(), live.size());
    for (std::size_t i = 0; i < live.size(); ++i)
        ASSERT_TRUE(support::isNear(MVector(played[i]), MVector(live[i]), 1e-3)) << i;
    EXPECT_GT(integer("particle -q -count dust"), 100);
}

} // namespace
