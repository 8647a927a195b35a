/*
 * Bends the beam under its deform layer and compares the rail with a chain of unit links worked
 * out in the test. A lift first moves the rail along with the layer; once it is large enough, it
 * turns the joints instead, and a recoil adds a swing that fades with time. The state builds up
 * from frame to frame, so the order of the frame calls is part of each test, and going back in
 * time undoes what happened later.
 */
#include "SweepTest.h"

#include <maya/MQuaternion.h>

#include <cmath>

namespace {

class SweepRail : public SweepTest {
protected:
    // The high limit keeps pieces from breaking off, so just the bend is measured.
    SweepRail() { configure({{"BendFlag", 1}, {"BendMagnitude", 0.5}, {"Tensile", 100}}); }

    /// With the floor lifted straight up, the chain stays in the YZ plane, and its headings simply add up.
    void expectChain(const std::vector<double>& heights, double extraFactor = 0.0)
    {
        const std::vector<MPoint> rail = railPoints();
        const PlainMesh skin = mesh();
        MVector point(0, heights[0], 0);
        double heading = 0.0;
        for (int section = 0; section < sectionCount; ++section) {
            EXPECT_TRUE(isNear(rail.at(section), point)) << "section " << section;
            const MVector corner(0.5, 0.5 * std::cos(heading), -0.5 * std::sin(heading));
            EXPECT_TRUE(isNear(skin.points.at(4 * section), point + corner, 1e-5)) << "ring " << section;
            // Added after the section was checked, because a joint turns what lies beyond it and
            // not its own ring. A lift of 0.8 adds atan(0.8) * 0.4, about 0.27 radians. The base
            // has no joint and simply moves with the layer.
            if (section > 0)
                heading += std::atan(heights[section]) * (heights[section] * 0.5 + extraFactor);
            point += MVector(0, std::sin(heading), std::cos(heading));
        }
    }

    const std::vector<double> blast{0.1, 0.3, 0.8, 0.6, 0.4, 0.2};
};

TEST_F(SweepRail, FollowsTheDeformLayerUntilItBends)
{
    frame(1);
    // Too small to start the bend, so the section just moves up with the layer.
    lift("deform", {0, 0, 0.05, 0, 0, 0});
    frame(2);
    EXPECT_TRUE(isNear(railPoints()[2], {0, 0.05, 2}));

    lift("deform", blast);
    frame(3);
    expectChain(blast);
    EXPECT_TRUE(isNear(bake().meshPoints[20], {0.5, 0.5, 5})) << "the reference mesh stays as it was cut";

    // The bend outlasts its switch, but not a rebuild.
    const std::vector<MPoint> bent = railPoints();
    configure({{"BendFlag", 0}});
    frame(4);
    EXPECT_EQ(railPoints(), bent);
    frame(1);
    EXPECT_TRUE(isNear(railPoints()[2], {0, 0.8, 2}));
}

TEST_F(SweepRail, SubdividedRailSharesOutTheBend)
{
    useCurve("InCurve", "-d 1 -p 0 0 0 -p 2 0 0");
    configure({{"SubDividePath", 1}});
    frame(1);
    lift("deform", {0, 1, 0, 0, 0, 0});
    frame(2);

    // The joint gets a third of the full bend, about 0.13 radians, so more sections do not make
    // the beam bend further.
    const double angle = std::atan(1.0) * 0.5 * 2 / (2 * 3); // 2 CVs, 3 sections
    EXPECT_TRUE(isNear(railPoints()[2], {0, std::sin(angle), 1 + std::cos(angle)}));
}

TEST_F(SweepRail, JointsInDifferentPlanesActFromTheTipToTheBase)
{
    frame(1);
    mel("move -r 0 1 0 deformLayerShape.cv[1][0:1]; move -r 1 0 0 deformLayerShape.cv[2][0:1]");
    frame(2);

    const double angle = std::atan(1.0) * 0.5;
    const MQuaternion up(-angle, MVector::xAxis);
    const MQuaternion aside(angle, MVector::yAxis);
    // Rotations in different planes do not commute: the outer joint turns its three links first,
    // then the inner joint turns that whole part.
    const MVector beyondFirstJoint = MVector::zAxis + MVector(0, 0, 3).rotateBy(aside);
    EXPECT_TRUE(isNear(railPoints()[5], MVector::zAxis + beyondFirstJoint.rotateBy(up)));
}

TEST_F(SweepRail, RecoilSwingsAboutTheFrozenBendAndFades)
{
    configure({{"RecoilOption", 1}, {"RecoilDelta", 0.7}, {"RecoilMagnitude", 0.5}, {"RecoilFrequency", 2}});
    configure({{"RecoilFaderTimeSpan", 10}});
    frame(1);
    // Section 2 is at the limit of 0.7 but not above it, and the 0.9 at the base does not count,
    // so no recoil starts.
    const std::vector<double> belowDelta{0.9, 0.3, 0.7, 0.6, 0.4, 0.2};
    lift("deform", belowDelta);
    frame(2);
    expectChain(belowDelta);

    lift("deform", blast);
    frame(3.5);
    // Dropping the layer shows that the bend is frozen; the base still follows, so its height of
    // 0.1 is kept.
    lift("deform", {0.1, 0, 0, 0, 0, 0});
    frame(5);
    // Time counts from frame 3, the whole frame before 3.5. After 2 of 10 frames the fader is at 1
    // - 0.2 = 0.8.
    expectChain(blast, 0.5 * 0.8 * std::sin(2 * 2 / 3.82));
    frame(20);
    expectChain(blast);

    // Going back to before the recoil frees the rail again.
    frame(2);
    lift("deform", belowDelta);
    frame(3);
    expectChain(belowDelta);
}

TEST_F(SweepRail, GraphDrivesTheRecoilThatASnapStarts)
{
    mel("createNode animCurveTU -n graph; setKeyframe -t 0 -v 0 -ott linear graph;"
        "setKeyframe -t 10 -v -1 -itt linear graph; connectAttr graph.message sweep.RecoilGraph");
    configure({{"RecoilOption", 2}, {"RecoilMagnitude", 0.5}, {"UseRecoilGraphFlag", 1}});
    configure({{"Tensile", 0.9}, {"StickyBaseFlag", 1}});
    cutAfter("4");
    frame(1);
    // The graph must have been taken over by now, since the recoil below still follows it.
    mel("disconnectAttr graph.message sweep.RecoilGraph");
    frame(1);

    lift("deform", {0, 1, 0, 0, 0, 0});
    frame(2);
    frame(6);
    EXPECT_NEAR(railPoints()[2].y, std::sin(std::atan(1.0) * 0.5), 1e-6) << "nothing has snapped";

    // The lift at section 1 belongs to the sticky base and holds; section 5 passes the limit of
    // 0.9 beyond the cut and snaps.
    lift("deform", {0, 1, 0, 0, 0, 1});
    EXPECT_EQ(frame(7).count, 1);
    frame(8);
    frame(12);
    // The recoil counts from frame 8, so at frame 12 the graph stands at -0.4 and takes 0.2 off
    // the bend factor of 0.5.
    EXPECT_NEAR(railPoints()[2].y, std::sin(std::atan(1.0) * (0.5 - 0.5 * 0.4)), 1e-6);
}

} // namespace
