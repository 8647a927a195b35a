/*
 * Checks the particle shape's integration and the commands that make, fill, query and edit
 * particles. The fixture puts one particle at (0, 10, 0) on frame 1, so it has index 0 and emitted
 * ones follow from 1. Going to a later frame advances the state by one step when the shape is
 * pulled, and returning to the start frame restores the initial particles.
 */
#include "support/SceneTest.h"

#include <maya/MFnVectorArrayData.h>

#include <gmock/gmock.h>

namespace {

using support::isNear;
using testing::ElementsAre;

class ParticleTest : public support::SceneTest {
protected:
    ParticleTest() { mel("currentTime 1; particle -n dust -p 0 10 0"); }

    MVector of(const std::string& attribute, int index)
    {
        // MVector reads three doubles from the pointer, so the attribute has to be a vector one.
        return MVector(numbers("particle -at " + attribute + " -order " + std::to_string(index) + " -q dust").data());
    }
    int count() { return integer("particle -q -count dust"); }
};

TEST_F(ParticleTest, GravityActsBeforeTheMoveWhateverTheMass)
{
    mel("gravity -n g -magnitude 12; connectDynamic -f g dust;"
        "emit -o dust -pos 0 0 0 -at velocity -vv 24 0 0 -at mass -fv 5");
    play(2, 13);
    // Twelve steps lead from frame 1 to 13. Each adds 12 / 24 to the speed and then moves by speed
    // / 24, so the drop is 12 * (1 + 2 + ... + 12) / 24² = 1.625. Moving before accelerating would
    // give the sum 66 instead of 78, and a drop of 1.375.
    const double drop = 12 * (12 * 13 / 2.0) / (24 * 24);
    EXPECT_TRUE(isNear(of("position", 0), {0, 10 - drop, 0}));
    EXPECT_TRUE(isNear(of("position", 1), {12, -drop, 0}));
    EXPECT_TRUE(isNear(of("velocity", 1), {24, -6, 0}));

    mel("connectDynamic -d -f g dust");
    goTo(14);
    // With the field disconnected the velocity stays as it was: no force lingers from the last
    // step.
    EXPECT_TRUE(isNear(of("velocity", 1), {24, -6, 0}));
}

TEST_F(ParticleTest, AUniformFieldPushesByMassAndFadesWithDistance)
{
    mel("uniform -n wind -pos 0 10 0 -m 48 -att 1 -mxd 4 -dx 0 -dz 1; connectDynamic -f wind dust;"
        "emit -o dust -pos 0 10 0 -pos 1 10 0 -pos 5 10 0 -at mass -fv 2 -fv 1");
    goTo(2);
    // One step gives 48 / mass / 24, scaled by 1 - distance / 4. The first particle gets 2, the
    // second has mass 2 and gets 1, the third is one unit away and gets 2 * 3 / 4 = 1.5, and the
    // fourth lies beyond the maximum distance.
    const double speeds[] = {2, 1, 1.5, 0};
    for (int index = 0; index < 4; ++index)
        EXPECT_TRUE(isNear(of("velocity", index), {0, 0, speeds[index]})) << index;
}

TEST_F(ParticleTest, StepsOncePerAdvanceOfTimeAndOnlyWhenPulled)
{
    mel("emit -o dust -pos 0 0 0 -at velocity -vv 24 0 0; gravity -n g -m 24; connectDynamic -f g dust");
    goTo(2);
    // Going to the same frame again must not step a second time.
    goTo(2);
    EXPECT_TRUE(isNear(of("position", 1), {1, -1 / 24.0, 0}));

    mel("setAttr dust.visibility 0");
    play(3, 4);
    // Hidden, the shape is not pulled until this query. The speed then goes from -1 to -3 over 2 /
    // 24 seconds and the fall grows from 1 / 24 to 7 / 24; two single steps would give 6 / 24.
    EXPECT_TRUE(isNear(of("position", 1), {3, -7 / 24.0, 0})) << "one step of two frames";
    // Going back to a frame after the start leaves the state alone.
    goTo(3);
    EXPECT_TRUE(isNear(of("position", 1), {3, -7 / 24.0, 0}));

    goTo(1);
    EXPECT_EQ(count(), 1);
    EXPECT_TRUE(isNear(of("position", 0), {0, 10, 0}));
    EXPECT_TRUE(isNear(of("velocity", 0), {0, 0, 0}));
}

// The shape moves and grows its arrays in place; what it handed out before must not change with them.
TEST_F(ParticleTest, FetchedArraysKeepWhatTheyWereGiven)
{
    mel("gravity -n down; connectDynamic -f down dust");
    goTo(2);
    const MObject kept = data("dustShape.position");
    goTo(3);
    mel("emit -o dust -pos 1 1 1");
    MFnVectorArrayData fetched(kept);
    ASSERT_EQ(fetched.length(), 1u);
    EXPECT_TRUE(isNear(fetched.array()[0], {0, 10, 0}));

    const MVector moved = of("position", 0);
    EXPECT_LT(moved.y, 10);
    // Writing to the fetched array must not reach the shape either.
    fetched.array()[0] = MVector(5, 5, 5);
    EXPECT_TRUE(isNear(of("position", 0), moved));
    EXPECT_EQ(count(), 2);
}

TEST_F(ParticleTest, AnEmptyNameGivesTheDefaultOne)
{
    EXPECT_THAT(texts("particle -n \"\""), ElementsAre("particle1", "particleShape1"));
}

TEST_F(ParticleTest, StartsWhereTheAnimationDid)
{
    // The start frame is 10 here. With a start at 1, going back from 11 to 10 would keep the
    // emitted particle.
    mel("playbackOptions -ast 10 -min 10; particle -n late; currentTime 10; emit -o late -pos 0 0 0");
    goTo(11);
    EXPECT_EQ(get("lateShape.count"), 1);
    goTo(10);
    EXPECT_EQ(get("lateShape.count"), 0);
}

TEST_F(ParticleTest, EmitFillsDynamicArraysAndABadCallAddsNothing)
{
    mel("addAttr -ln kind -dt doubleArray dustShape; addAttr -ln event -dt doubleArray dustShape");
    EXPECT_THAT(integers("emit -o dustShape -pos 1 2 3 -pos 4 5 6 -at kind -fv -1"), ElementsAre(1, 2));
    // One value serves both new particles, as the last one given is repeated; the particle from
    // before the call gets 0.
    EXPECT_THAT(numbers("getAttr dustShape.kind"), ElementsAre(0, -1, -1));
    mel("particle -e -order 1 -at event -fv 2 dust");
    EXPECT_THAT(numbers("getAttr dustShape.event"), ElementsAre(0, 2, 0));

    for (const char* command : {"emit -o dust -pos 0 0 0 -at nothing -fv 1", "emit -o dust -pos 0 0 0 -vv 1 1 1",
                                "emit -o time1 -pos 0 0 0", "particle -e -order 1 -at kind -vv 1 1 1 dust",
                                "emit -pos 0 0 0", "particle -at mass -order 3 -q dust", "connectDynamic -f dust dust"})
        EXPECT_NE(melError(command), "") << command;
    // The failed calls left no particle behind, not even those that had a valid position.
    EXPECT_EQ(count(), 3);

    mel("currentTime 1");
    EXPECT_THAT(numbers("getAttr dustShape.kind"), ElementsAre(0));
}

// A number given to a vector fills it, a vector given to a number gives its length, and each attribute counts its
// values on when it is named again.
TEST_F(ParticleTest, EmitTakesEitherKindOfValueForEachAttribute)
{
    mel("addAttr -ln kind -dt doubleArray dustShape");
    mel("emit -o dust -pos 0 0 0 -pos 1 1 1 -pos 2 2 2 -at velocity -vv 1 1 1 -at kind -vv 3 4 0 -at velocity -fv 2");
    // The second naming of velocity goes on with the second emitted particle, and its 2 is
    // repeated for the third.
    EXPECT_THAT(numbers("getAttr dustShape.velocity"), ElementsAre(0, 0, 0, 1, 1, 1, 2, 2, 2, 2, 2, 2));
    EXPECT_THAT(numbers("getAttr dustShape.kind"), ElementsAre(0, 5, 5, 5));
}

// A position is a length, given in the scene's unit; a per-particle value is stored as it is given.
TEST_F(ParticleTest, PositionsAreGivenInTheSceneUnit)
{
    mel("currentUnit -linear m; emit -o dust -pos 1 2 3 -at velocity -vv 4 5 6; particle -n more -p 0 0 1;"
        "currentUnit -linear cm");
    EXPECT_THAT(numbers("getAttr dustShape.position"), ElementsAre(0, 10, 0, 100, 200, 300));
    EXPECT_THAT(numbers("getAttr dustShape.velocity"), ElementsAre(0, 0, 0, 4, 5, 6));
    EXPECT_THAT(numbers("getAttr moreShape.position0"), ElementsAre(0, 0, 100));
}

TEST_F(ParticleTest, UndoOfAnEditGivesTheParticleItsValuesBack)
{
    mel("emit -o dust -pos 1 1 1; particle -e -order 1 -at position -vv 4 5 6 -at velocity -vv 7 8 9 dust");
    mel("undo");
    // One undo restores both edited attributes but leaves the emitted particle in place.
    EXPECT_TRUE(isNear(of("position", 1), {1, 1, 1}));
    EXPECT_TRUE(isNear(of("velocity", 1), {0, 0, 0}));
    EXPECT_EQ(count(), 2);
    mel("redo");
    EXPECT_TRUE(isNear(of("position", 1), {4, 5, 6}));
    EXPECT_TRUE(isNear(of("velocity", 1), {7, 8, 9}));
}

} // namespace
