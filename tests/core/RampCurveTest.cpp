/*
 * Checks the evaluation of ramps built from key lists and from Maya animation curves. The plain
 * tests build a ramp through rampOf and compare values worked out by hand, so they touch no scene.
 * The AnimCurveRamp tests run in a scene, because there the ramp looks up a curve node by name.
 */
#include "support/Values.h"

#include "core/math/RampCurve.h"
#include "support/SceneTest.h"

#include <maya/MFnAnimCurve.h>
#include <maya/MTime.h>

#include <cmath>

namespace {

using enum RampInterpolation;
using Keys = std::vector<std::pair<float, float>>;

// With the default bias and maximum, positions and input are used as given, so a test sees the
// interpolation alone.
RampCurve rampOf(const Keys& keys, RampInterpolation interpolation, float bias = 0, double maximum = 1)
{
    RampKeys list;
    for (const auto& [position, value] : keys)
        list.append(position, value, interpolation);
    RampCurve ramp;
    ramp.setRamp(list, bias, maximum);
    return ramp;
}

TEST(RampCurve, InterpolatesEachKindOfSegment)
{
    // On this diagonal the Spline case eases within one segment: 0.125 is a quarter of the way
    // from 0 to 0.5, 3 * 0.25^2 - 2 * 0.25^3 = 0.15625, and half of that is 0.078125. The two
    // Smooth results mirror each other and add up to 1.
    const Keys diagonal = {{0, 0}, {0.5, 0.5}, {1, 1}};
    const struct {
        const char* what;
        Keys keys;
        RampInterpolation interpolation;
        double x, expected;
    } cases[] = {
        {"no keys", {}, Linear, 0.5, 0},
        {"unsorted", {{1, 10}, {0, 0}}, Linear, 0.25, 2.5},
        {"before the first key", {{0.2f, 5}, {1, 9}}, Linear, 0.1, 5},
        {"held", {{0, 3}, {1, 7}}, None, 0.99, 3},
        {"on a key", {{0, 3}, {1, 7}}, None, 1, 7},
        {"flat ends", diagonal, Spline, 0.125, 0.078125},
        {"into a slope", diagonal, Smooth, 0.25, 0.15625},
        {"out of a slope", diagonal, Smooth, 0.75, 0.84375},
        {"unknown code", diagonal, RampInterpolation(9), 0.25, 0.15625},
        {"keys beyond 1", {{0, 0}, {2, 8}}, Linear, 1.01, 8},
        {"keys below 0", {{-1, 4}, {1, 8}}, Linear, -0.01, 4},
        {"equal positions change places", {{0, 0}, {0.5, 1}, {0.5, 2}, {1, 3}}, None, 0.6, 1},
    };
    // Input outside 0 to 1 takes the value of an end key even where keys lie further out: 1.01
    // gives 8, not the 4.04 on the line from 0 to 2.
    for (const auto& c : cases)
        EXPECT_EQ(rampOf(c.keys, c.interpolation).evaluate(c.x), c.expected) << c.what;
    EXPECT_EQ(RampCurve().evaluate(0.5), 0);
}

TEST(RampCurve, ScalesItsInputAndEndsAtOnceWhenTheMaximumIsZero)
{
    // With maximum 10 the input 2.5 becomes 0.25, and 1 + 0.25 * 10 = 3.5. With maximum 0 even
    // input 0 gives the last value.
    const Keys keys = {{0, 1}, {1, 11}};
    EXPECT_EQ(rampOf(keys, Linear, 0, 10).evaluate(2.5), 3.5);
    EXPECT_EQ(rampOf(keys, Linear, 0, 0).evaluate(0), 11);
    EXPECT_EQ(rampOf(keys, Linear, 0, 0).evaluate(3), 11);
}

TEST(RampCurve, BiasBendsThePositionsAndNeverBreaksThem)
{
    const Keys keys = {{1, 3}, {0.5, 2}, {0, 1}, {-0.5, 0}, {1.5, 4}};
    // The middle key lands at 0.5 + bias / 2, held within 0 to 1: bias 0.5 gives 0.75, and bias 3
    // gives 1. At the limits it coincides with a neighbour, and the segment without length must
    // still give a finite value.
    for (const auto& [bias, middle] : Keys{{0.5, 0.75}, {-0.5, 0.25}, {1, 1}, {3, 1}, {-1, 0}, {-3, 0}}) {
        SCOPED_TRACE(bias);
        const RampCurve ramp = rampOf(keys, Smooth, bias);
        EXPECT_EQ(ramp.keyPositions()[0], -0.5);
        EXPECT_NEAR(ramp.keyPositions()[2], middle, 1e-6);
        EXPECT_EQ(ramp.keyPositions()[3], 1);
        for (const double x : {0.0, 0.3, 1.0})
            EXPECT_TRUE(std::isfinite(ramp.evaluate(x)));
    }
}

using AnimCurveRamp = support::SceneTest;

TEST_F(AnimCurveRamp, GivesAnEmptyUnitlessCurveOneKey)
{
    for (const auto& [type, keyCount] : {std::pair{"animCurveUU", 1u}, {"animCurveTU", 1u}, {"animCurveTL", 0u}}) {
        const std::string name = text(std::string("createNode ") + type);
        RampCurve ramp;
        ramp.setAnimCurve(name.c_str());
        // The second call finds the key that the first one added and must not add another.
        ramp.setAnimCurve(name.c_str());
        MObject curve = node(name);
        EXPECT_EQ(MFnAnimCurve(curve).numKeys(), keyCount) << type;
    }
}

TEST_F(AnimCurveRamp, ReadsTimeInFilmFramesWhateverTheSceneUnit)
{
    mel("currentUnit -time ntsc; createNode animCurveTU -n wave");
    MObject curve = node("wave");
    MFnAnimCurve keys(curve);
    // Keys are placed in seconds, so they do not depend on the scene unit. Input 12 counts as 12 /
    // 24 = 0.5 seconds and gives 5; in ntsc frames it would be 0.4 seconds and give 4.
    keys.addKey(MTime(0.0, MTime::kSeconds), 0, MFnAnimCurve::kTangentLinear, MFnAnimCurve::kTangentLinear);
    keys.addKey(MTime(1.0, MTime::kSeconds), 10, MFnAnimCurve::kTangentLinear, MFnAnimCurve::kTangentLinear);

    // The 99 would show up if the key list were still used, either beside the curve or after a
    // name that yields no curve.
    RampCurve ramp = rampOf({{0, 99}}, None);
    ramp.setAnimCurve("wave");
    EXPECT_NEAR(ramp.evaluate(12), 5, 1e-6);

    for (const char* name : {"time1", "nothing", ""}) {
        ramp.setAnimCurve(name);
        EXPECT_FALSE(ramp.hasCurve() || ramp.status) << name;
        EXPECT_EQ(ramp.evaluate(12), 0);
    }
    EXPECT_EQ(takeErrors(), "");
}

} // namespace
