/*
 * Plays example scenes in the host and checks the meshes and node values they give at chosen
 * frames, within tolerances and not for exact equality. A test sources a scene, steps through its
 * frames in order and measures how far mesh points lie from a known place or from another take's
 * points. Point lists are compared index by index, so two takes match only if they hold the same
 * vertices in the same order. Points are copied out of the scene, which lets a take outlive the
 * scene it came from.
 */
#include "support/SceneTest.h"
#include "support/VisibleMeshes.h"

#include <maya/MIntArray.h>

#include <algorithm>

namespace {

using support::isNear;
using Points = std::vector<MPoint>;

class Examples : public support::PluginTest {
protected:
    /// The distance to the nearest vertex that a face of the mesh uses.
    double gapAt(const std::string& mesh, const MPoint& place)
    {
        MIntArray counts, vertices;
        MFnMesh(path(mesh)).getVertices(counts, vertices);
        const Points points = meshPoints(mesh);
        // The vertex list names a vertex once for each face corner that uses it. Going through
        // this list, and not through the points, leaves out points whose faces are gone, which
        // would otherwise hide a hole. A mesh without faces gives 1e9.
        double gap = 1e9;
        for (unsigned i = 0; i < vertices.length(); ++i)
            gap = std::min(gap, points[vertices[i]].distanceTo(place));
        return gap;
    }

    /// The wall's primary debris at each frame, by the frame's number.
    std::vector<Points> playDebris(int lastFrame)
    {
        // Starts with one empty entry for frame 0, so that take[18] is frame 18 and the result
        // holds lastFrame + 1 entries.
        std::vector<Points> take(1);
        for (int frame = 1; frame <= lastFrame; ++frame) {
            goTo(frame);
            take.push_back(meshPoints("wall_primDebShape1"));
        }
        return take;
    }

    // Different sizes are reported as a failure, and the common part is still compared. Two empty
    // lists give 0, so a caller has to make sure by other means that there was something to
    // compare.
    static double largestDistance(const Points& a, const Points& b)
    {
        EXPECT_EQ(a.size(), b.size());
        double largest = 0;
        for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
            largest = std::max(largest, a[i].distanceTo(b[i]));
        return largest;
    }
};

TEST_F(Examples, TheWallLosesItsMiddleAndKeepsItsCorners)
{
    sourceExample("wall");
    goTo(1);
    // Before the blast there is no debris, and a vertex in use lies within 0.6 of the wall's
    // middle. After frame 30 the nearest one must be more than 2 away.
    EXPECT_EQ(get("DebrisSolver1.NumPrimaryDebris"), 0);
    EXPECT_LT(gapAt("wall_dmgShape1", {0, 3, 0}), 0.6);

    play(2, 30);
    EXPECT_GT(get("DebrisSolver1.NumPrimaryDebris"), 30);
    EXPECT_EQ(get("DebrisSolver1.NumSecondaryDebris"), 6 * get("DebrisSolver1.NumPrimaryDebris"));
    EXPECT_GT(std::ranges::max(meshPoints("wall_primDebShape1"), {}, &MPoint::z).z, 4);
    EXPECT_GT(gapAt("wall_dmgShape1", {0, 3, 0}), 2);
    for (const MPoint corner : {MPoint(-5, 0, 0), MPoint(5, 0, 0), MPoint(-5, 6, 0), MPoint(5, 6, 0)})
        EXPECT_LT(gapAt("wall_dmgShape1", corner), 0.01);
}

TEST_F(Examples, TheColumnLeavesItsBaseAndItsDrumsLand)
{
    sourceExample("column-rigid");
    play(1, 72);
    EXPECT_GE(get("DebrisSolver1.NumPrimaryDebris"), 3);
    EXPECT_LT(gapAt("post_dmgShape1", {0, 0, 0}), 0.6);
    EXPECT_GT(gapAt("post_dmgShape1", {0, 8, 0}), 4);
    // The box comes as x min, x max, y min, y max, z min, z max. So box[2] is the lowest point of
    // the debris, which rests on the ground, and box[3] is the highest, which shows that nothing
    // still stands or flies.
    const std::vector<double> box = numbers("polyEvaluate -boundingBox post_primDebShape1");
    EXPECT_NEAR(box[2], 0, 0.1);
    EXPECT_LT(box[3], 2.5);
}

TEST_F(Examples, PlaybackIsLaterSlowerAndTrailsDust)
{
    sourceExample("wall");
    // Frame 18 is enough: the latest live frame looked up below is 1 + 17.
    const std::vector<Points> plain = playDebris(18);

    mel("file -force -new");
    sourceExample("playback");
    // The live frame 1, k = 0, is shown at 3 / 0.5 = 6, so up to here no dust may have appeared.
    play(1, 6);
    EXPECT_EQ(integer("particle -q -count dust"), 0);
    // Runs to 40 because k = 17 is shown at 2 * (3 + 17) = 40, against live frame 18. Likewise k =
    // 9 compares frame 24 with live frame 10.
    const std::vector<Points> retimed = playDebris(40);
    EXPECT_GT(integer("particle -q -count dust"), 100);
    // What was live at frame 1 + k is shown at (3 + k) / 0.5.
    for (const int recorded : {9, 17})
        EXPECT_LT(largestDistance(retimed[2 * (3 + recorded)], plain[1 + recorded]), 1e-3) << recorded;
}

TEST_F(Examples, KeyedPiecesMoveAsThePlayedOnesWithoutTheSimulation)
{
    sourceExample("keyed");
    EXPECT_FALSE(exists("wall_slab1") || exists("DebrisSolver1") || exists("Explosive1") ||
                 exists("wall_debParticle1"));
    // The frames are visited out of order, so a result that depended on the frame visited before
    // would show.
    for (const int frame : {50, 7, 72, 20}) {
        goTo(frame);
        // Joins the visible pieces in the order of the group's children, which has to be the order
        // of their vertices in the debris mesh. Hidden pieces are left out, since their points
        // would shift the ones after them.
        Points keyed;
        for (const std::string& piece : texts("listRelatives -children PrimaryGroup1"))
            if (get(piece + ".visibility") != 0)
                std::ranges::copy(meshPoints(piece), std::back_inserter(keyed));
        // Without this, two empty lists would pass the comparison below.
        EXPECT_GT(keyed.size(), 100u);
        EXPECT_LT(largestDistance(keyed, meshPoints("wall_primDebShape1")), 1e-4) << frame;
    }
}

/// A small wall blown up, with every length typed in the UI's unit: `$k` of them to a centimetre.
std::string wallTypedIn(const std::string& units, const std::string& perCentimetre)
{
    // The unit is set first, so that the lengths after it are read in that unit. In metres $k is
    // 0.01 and the width 4 * $k is 0.04 m, again 4 cm. Counts and ratios, such as the patches and
    // FractureSizeU, are not scaled.
    return "currentUnit " + units + "; float $k = " + perCentimetre + R"(;
        playbackOptions -ast 1 -min 1 -max 14 -aet 14 -by 1;
        nurbsPlane -name wall -pivot 0 $k 0 -axis 0 0 1 -width (4 * $k) -lengthRatio 0.5 -patchesU 8 -patchesV 4 -ch 0;
        select -r wall; blasthook -newblast; select -r wall_lyr1; damagehook -slab;
        setAttr wall_slab1.FractureSizeU 8; setAttr wall_slab1.FractureSizeV 4;
        setAttr wall_slab1.Thickness (0.25 * $k); setAttr wall_slab1.Tensile (0.3 * $k);
        setAttr wall_slab1.SecDebrisSnapAmt 2; setAttr wall_slab1.SecDebrisWidth (0.4 * $k);
        setAttr wall_slab1.SecDebrisLength (2 * $k); setAttr wall_slab1.SecDebrisTensile (0.1 * $k);
        explosivehook -default; move (1.5 * $k) $k (-$k) BombLocator1;
        setAttr Explosive1.Magnitude (10 * $k); setAttr Explosive1.Size (2 * $k);
        setAttr Explosive1.Velocity (30 * $k); setAttr Explosive1.DevudWaveLength (50 * $k);
        explosivehook -attach Explosive1 wall;
        select -clear; gravity -name grav -magnitude 9.8 -dy -1; connectDynamic -fields grav wall_debParticle1;)";
}

TEST_F(Examples, AWallTypedInOtherUnitsBreaksAsInCentimetres)
{
    const auto playWall = [this](const std::string& script) {
        mel("file -force -new");
        mel(script);
        std::vector<Points> frames;
        for (int frame = 1; frame <= 14; ++frame) {
            goTo(frame);
            frames.push_back(support::visiblePoints());
        }
        // Undoes the script's currentUnit once the points are collected, so that its units do not
        // carry over into what runs next.
        mel("currentUnit -linear cm -angle deg");
        return frames;
    };
    const std::vector<Points> inCentimetres = playWall(wallTypedIn("-linear cm", "1"));
    // The point count must grow during the take. If the wall stayed whole, the comparisons below
    // would say nothing about breaking.
    ASSERT_GT(inCentimetres.back().size(), inCentimetres.front().size());

    // The second string is pasted into the script as a MEL expression: 1 / 2.54 makes $k about
    // 0.394, the inches in a centimetre.
    const std::pair<const char*, const char*> cases[] = {{"-linear m", "0.01"}, {"-linear in -angle rad", "1 / 2.54"}};
    for (const auto& [units, perCentimetre] : cases) {
        const std::vector<Points> typed = playWall(wallTypedIn(units, perCentimetre));
        ASSERT_EQ(typed.size(), inCentimetres.size()) << units;
        for (std::size_t frame = 0; frame < typed.size(); ++frame)
            EXPECT_LT(largestDistance(typed[frame], inCentimetres[frame]), 1e-3) << units << ", frame " << frame + 1;
    }
}

} // namespace
