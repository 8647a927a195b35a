/*
 * Tests key curves on two levels: bare host::KeyCurve objects against formulas, then curve nodes
 * in a scene. The scene tests set keys through MEL or MFnAnimCurve, move the time and read
 * channels back. Commands and get() speak in UI units such as degrees, while plugs and the
 * function set use radians and centimetres, so expected numbers differ with the way a value is
 * read.
 */
#include "nodes/animation/KeyCurve.h"
#include "support/SceneTest.h"

#include <maya/MFnAnimCurve.h>

#include <gmock/gmock.h>

#include <numbers>

namespace {

using host::Tangent;
using testing::DoubleNear;
using testing::ElementsAre;
using AnimCurveTest = support::SceneTest;

// Uses the same tangent on both sides of each key. The points may come in any order, as the
// parabola below does.
host::KeyCurve curveThrough(std::initializer_list<std::pair<double, double>> points, Tangent tangent)
{
    host::KeyCurve curve;
    for (const auto& [input, value] : points)
        curve.set({input, value, tangent, tangent});
    return curve;
}

TEST(KeyCurve, TangentsGiveTheirClosedForms)
{
    const auto line = curveThrough({{0, 0}, {2, 4}, {6, 0}}, Tangent::Linear);
    const auto ease = curveThrough({{0, 0}, {2, 1}}, Tangent::Flat);
    const auto steps = curveThrough({{0, 3}, {2, 5}}, Tangent::Step);
    // Evenly spaced spline keys give a parabola its true slopes.
    const auto parabola = curveThrough({{3, 9}, {0, 0}, {2, 4}, {1, 1}}, Tangent::Spline);
    // t is the fraction of a span. At 0.5 the line is at input 4 with value 2, and the parabola at
    // 1.5 with 2.25. It stays below 1 so that the step curve never reaches its second key.
    for (const double t : {0.0, 0.1, 0.5, 0.8}) {
        EXPECT_NEAR(line.evaluate(2 + 4 * t), 4 - 4 * t, 1e-12);
        EXPECT_NEAR(ease.evaluate(2 * t), t * t * (3 - 2 * t), 1e-12);
        EXPECT_EQ(steps.evaluate(2 * t), 3);
        EXPECT_NEAR(parabola.evaluate(1 + t), (1 + t) * (1 + t), 1e-12);
    }
    // Outside its keys a curve holds the nearest end value, and without keys it gives 0.
    EXPECT_EQ(parabola.evaluate(-5), 0);
    EXPECT_EQ(parabola.evaluate(50), 9);
    EXPECT_EQ(host::KeyCurve().evaluate(1), 0);
}

TEST(KeyCurve, ClampedKeysDoNotOvershootAHold)
{
    // Spline slopes at the two middle keys are 0.5 and -0.5, which lift the midpoint by 1/8 to
    // 1.125. Clamped keys of equal value stay flat between them.
    const auto points = {std::pair{0.0, 0.0}, {1.0, 1.0}, {2.0, 1.0}, {3.0, 0.0}};
    EXPECT_EQ(curveThrough(points, Tangent::Clamped).evaluate(1.5), 1);
    EXPECT_DOUBLE_EQ(curveThrough(points, Tangent::Spline).evaluate(1.5), 1.125);
}

TEST_F(AnimCurveTest, KeysDriveChannelsInTheirOwnUnits)
{
    mel("createNode transform -n a;"
        "setKeyframe -t 1 -v 0 -at tx -at ry -at v a;"
        "setKeyframe -t 11 -v 90 -at tx -at ry a; setKeyframe -t 11 -v 1 a.visibility");
    EXPECT_EQ(text("nodeType a_translateX"), "animCurveTL");
    EXPECT_EQ(text("nodeType a_rotateY"), "animCurveTA");

    // Frame 6 is halfway between the keys at 1 and 11, hence 45. Visibility does not blend and
    // keeps 0 until its next key.
    mel("currentTime 6");
    EXPECT_NEAR(get("a.tx"), 45, 1e-9);
    EXPECT_NEAR(get("a.ry"), 45, 1e-9);
    EXPECT_EQ(get("a.visibility"), 0);
    EXPECT_NEAR(MFnAnimCurve(plug("a.ry")).evaluate(MTime(11, MTime::kFilm)), std::numbers::pi / 2, 1e-12);

    // Three curves with two keys each. Further down, frame 3 lies 2/10 along the span, and 0.2 *
    // 90 is 18.
    EXPECT_EQ(integer("keyframe -q -kc a"), 6);
    EXPECT_THAT(numbers("keyframe -q -tc -vc a.ry"), ElementsAre(1, 0, 11, DoubleNear(90, 1e-9)));
    EXPECT_THAT(numbers("keyframe -t 2:20 -at tx -q a"), ElementsAre(11));
    EXPECT_THAT(numbers("keyframe -t 3 -q -eval a.tx"), ElementsAre(DoubleNear(18, 1e-9)));

    // Keys keep their place in seconds: frame 7.5 at 30 a second is the same moment as frame 6 at
    // 24.
    mel("currentUnit -time ntsc; currentTime 7.5");
    EXPECT_NEAR(get("a.tx"), 45, 1e-9);
}

TEST_F(AnimCurveTest, AUnitlessCurveIsReadInUiDistances)
{
    // The curve's bare 2 is taken as 2 m, which the plug gives as 200 cm.
    mel("createNode transform -n a; createNode animCurveTU -n c; setKeyframe -t 1 -v 2 c;"
        "currentUnit -linear m; connectAttr c.output a.tx");
    EXPECT_DOUBLE_EQ(plug("a.tx").asDouble(), 200);
}

TEST_F(AnimCurveTest, UndoRestoresAReplacedKeyAndRemovesANewCurve)
{
    // Both keys fall on frame 1, so the second replaces the first. One undo brings back 3, the
    // next removes the curve with its node.
    mel("createNode transform -n a; setAttr a.tx 3; currentTime 1; setKeyframe a.tx; setKeyframe -v 5 a.tx");
    EXPECT_EQ(get("a.tx"), 5);
    mel("undo");
    EXPECT_EQ(get("a.tx"), 3);
    mel("undo");
    EXPECT_FALSE(exists("a_translateX"));
    mel("redo; redo");
    EXPECT_THAT(numbers("keyframe -q -vc a.tx"), ElementsAre(5));
}

TEST_F(AnimCurveTest, RefusesWhatCannotBeKeyed)
{
    mel("createNode transform -n a; setAttr -l true a.tz; connectAttr a.sx a.sy");
    for (const char* command : {"setKeyframe a.translate", "setKeyframe a.sy", "setKeyframe a.matrix",
                                "setKeyframe -itt wobbly a.tx", "setKeyframe -f 1 a.tx", "setKeyframe -at nothing a"})
        EXPECT_NE(melError(command), "") << command;
    // A refused command must leave no key behind.
    EXPECT_EQ(integer("keyframe -q -kc a"), 0);
}

TEST_F(AnimCurveTest, TheFunctionSetTellsTimeCurvesFromUnitlessOnes)
{
    mel("createNode animCurveUU -n u; createNode transform -n a");
    MObject u = node("u");
    MFnAnimCurve curve(u);
    EXPECT_EQ(curve.animCurveType(), 7);
    EXPECT_EQ(curve.addKey(4.0, 8.0), 0u);
    // The index is 0 again because keys are sorted by input and 0.0 goes before 4.0.
    EXPECT_EQ(curve.addKey(0.0, 0.0), 0u);
    EXPECT_EQ(curve.numKeys(), 2u);

    double value = 0;
    EXPECT_TRUE(curve.evaluate(1.0, value));
    EXPECT_DOUBLE_EQ(value, 2);
    // A curve with unitless input refuses calls that pass a time.
    EXPECT_FALSE(curve.evaluate(MTime(1, MTime::kFilm), value));
    EXPECT_FALSE(curve.addKeyframe(MTime(1, MTime::kFilm), 1));
    set("u.input", 3);
    EXPECT_DOUBLE_EQ(get("u.output"), 6);

    MStatus status;
    // No curve drives a.tx, so the function set reports failure and counts no keys.
    EXPECT_EQ(MFnAnimCurve(plug("a.tx"), &status).numKeys(), 0u);
    EXPECT_FALSE(status);
}

} // namespace
