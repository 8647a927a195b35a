/*
 * Checks the particles emitted from a one-frame take of a tetrahedron, down to the position and
 * velocity of a single particle. The fixture sets the placement moving and connects two particle
 * objects, and the tests read the arrays the emitter hands to the second. Counts follow from rate
 * and weight: 240 * pi / 24 is 31.4, which gives 31 a frame.
 */
#include "Tetrahedron.h"

#include "core/math/ShuffledRandom.h"

#include <maya/MDoubleArray.h>
#include <maya/MFnArrayAttrsData.h>

#include <cmath>

namespace {

using support::isNear;

class DamageDust : public Tetrahedron {
protected:
    /// The upper face weighs pi, so it emits 31 particles a frame. Its placement moves along x by 1 a frame.
    DamageDust()
    {
        playTake({frameAt(0)});
        // The late particles are connected first, so the dust reads output 1, and they do not
        // start within the frames played here. The placement moves 24 units a second, of which the
        // inherit factor of 0.5 passes on 12.
        mel(R"(createNode transform -n place; connectAttr place.worldMatrix[0] emit.DamageMatrix;
               connectAttr time1.outTime place.translateX;
               particle -n late; setAttr lateShape.startFrame 10; connectDynamic -emitters emit late;
               particle -n dust; setAttr dustShape.inheritFactor 0.5; connectDynamic -emitters emit dust;
               setAttr emit.DamageEmitFlag 1; setAttr emit.FrontEmitRate 240; setAttr emit.speed 0)");
    }

    MVectorArray vectors(const char* name)
    {
        MObject particles = data("emit.output[1]");
        MFnArrayAttrsData bundle(particles);
        MVectorArray copy;
        copy.copy(bundle.vectorArray(name));
        return copy;
    }
    int particleCount() { return integer("particle -q -count dust"); }
};

TEST_F(DamageDust, AParticleFollowsFromTheSeedAndTheSettings)
{
    mel(R"(setAttr dustShape.seed[0] 9; setAttr emit.speed 2; setAttr emit.speedRandom 1; setAttr emit.direction 3 0 0;
           setAttr emit.normalSpeed 3; setAttr emit.tangentSpeed 4; setAttr emit.minDistance 1;
           setAttr emit.maxDistance 2; setAttr emit.ReverseNormalFlag 1; setAttr emit.UseRotationFlag 1;
           setAttr place.rotateY 90)");
    play(1, 2);
    ASSERT_EQ(vectors("position").length(), 31u);

    ShuffledRandom random;
    random.seed(9);
    // The emitter draws seven numbers for each of the 31 particles first, and then four more per
    // particle for the launch. Changing the order or number of draws changes the results.
    std::vector<double> r(31 * 7 + 4);
    for (double& number : r)
        number = random.next();
    // The face after its turn by 90 degrees and its move to x = 2. The square root spreads the
    // points evenly over the triangle.
    const auto onFace = [](double a, double b) {
        return MVector(2 + 2 * std::sqrt(a) * (1 - b), 0, -2 * std::sqrt(a) * b);
    };
    const MVector point = onFace(r[2], r[3]);
    const double* launch = &r[31 * 7];
    // Speed 2 with a random range of 1 gives a factor from 1.5 to 2.5, drawn separately for the
    // direction, the tangent and the normal part.
    const MVector own = MVector(0, 0, -1) * (1.5 + launch[0]) +
                        (point - onFace(r[4], r[5])).normal() * 4 * (1.5 + launch[1]) +
                        MVector(0, 3, 0) * (1.5 + launch[2]);
    // The last launch number is the moment of birth within the frame. At 0.25 the particle was
    // born 0.75 of a frame ago, so it starts 0.75 further back in x and has since travelled own *
    // 0.75 / 24.
    const MVector birth = point - MVector(1 - launch[3], 1 + r[6], 0);
    EXPECT_TRUE(isNear(vectors("position")[0], birth + own * (1 - launch[3]) / 24, 1e-5));
    EXPECT_TRUE(isNear(vectors("velocity")[0], own + MVector(12, 0, 0), 1e-5));
}

TEST_F(DamageDust, APauseNeitherRepeatsParticlesNorPilesUpMotion)
{
    set("emit.DamageEmitFlag", 0);
    play(1, 3);
    set("emit.DamageEmitFlag", 1);
    goTo(4);
    ASSERT_EQ(particleCount(), 31);
    // Only the motion since frame 3 counts. The motion of all three frames since the start would
    // give 36.
    EXPECT_TRUE(isNear(vectors("velocity")[0], {12, 0, 0}));

    set("emit.ActiveFlag", 0);
    play(5, 7);
    EXPECT_EQ(particleCount(), 31);
}

TEST_F(DamageDust, CracksEmitWithTheUVOfTheirFirstCorner)
{
    mel("setAttr emit.FrontEmitRate 0; setAttr emit.CrackEmitRate 24");
    play(1, 2);
    MObject particles = data("emit.output[1]");
    const MDoubleArray u = MFnArrayAttrsData(particles).doubleArray("parentU");
    ASSERT_EQ(u.length(), 3u);
    // The crack is face 2, whose first corner has UV 6, and in this take the u value equals the UV
    // number.
    for (unsigned i = 0; i < u.length(); ++i)
        EXPECT_EQ(u[i], 6);
}

TEST_F(DamageDust, AKeyedRateIsRetimedWithTheTake)
{
    mel("setKeyframe -t 1 -v 24 emit.FrontEmitRate; setKeyframe -t 2 -v 240 emit.FrontEmitRate");
    // With the flag set the emitter uses the key at time 1, and 24 * pi / 24 gives 3 particles.
    // Without it the key at time 2 applies and gives 31.
    for (const auto& [overrides, count] : {std::pair(1, 3), {0, 31}}) {
        set("emit.OverrideKeyFlag", overrides);
        play(1, 2);
        EXPECT_EQ(particleCount(), count);
    }
}

} // namespace
