/*
 * Tests that a recorded take of flying debris and glued pieces can be turned into ordinary
 * animation keys, and that the simulation can then be cleaned away or repaired. The fixture builds
 * one blasted surface, records frames 1 to 12 into a file and switches to playback; most tests
 * then compare the points that playback shows with those the keys show. Others patch single
 * numbers in the take on disk, or compare snapshots of the scene to prove that a refused call
 * changes nothing and that undo and redo are exact. Producers and bricks have to be added before
 * record(), because the keys are made from what was recorded.
 */
#include "support/SceneTest.h"

#include <maya/MFloatArray.h>
#include <maya/MFnMesh.h>
#include <maya/MIntArray.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <set>

namespace {

using support::contains;
using support::isNear;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointwise;

using Names = std::vector<std::string>;
using Points = std::vector<MPoint>;

// Has to match the playback range 1 to 12 that the fixture sets. The offsets below, the frame
// loops and the size of the motion vectors all rest on it.
constexpr int frameCount = 12;

/// Where the fields of a recorded block lie, in bytes from its start.
enum BlockField {
    FileId = 0,
    NodeType = 4,
    FrameCount = 8,
    // Entries lie 8 bytes apart, and the tests use the first 4 bytes of each. An entry holds the
    // place of that frame's record, counted from the start of the file and not of the block.
    FrameOffsets = 44,
    // 44 + 8 * 11 = 132, the entry of scene frame 12.
    LastFrameOffset = FrameOffsets + 8 * (frameCount - 1),
    // 44 + 8 * 12 = 140. One 4-byte group number per piece starts here, and the piece ids follow
    // directly.
    PieceGroups = FrameOffsets + 8 * frameCount
};

// Compares index by index, so the same points in another order do not coincide. Two empty sets do
// coincide, which is why callers check separately that something was shown or has moved.
testing::AssertionResult coincide(const Points& actual, const Points& expected)
{
    if (actual.size() != expected.size())
        return testing::AssertionFailure() << actual.size() << " points are not " << expected.size();
    for (std::size_t i = 0; i < actual.size(); ++i)
        if (auto result = isNear(actual[i], expected[i], 1e-3); !result)
            return result << " at point " << i;
    return testing::AssertionSuccess();
}

/// The control surface "wall", askew in the world, with a bomb behind it.
class Keying : public support::PluginTest {
protected:
    Keying()
    {
        // The selection drives these commands: blasthook works on the wall just selected, and the
        // unnamed move after explosivehook shifts what that command leaves selected. FilePath is
        // set to the workspace because takeFile() looks for the recording there.
        mel("playbackOptions -ast 1 -min 1 -max 12 -aet 12 -by 1; currentTime 1;"
            "nurbsPlane -n wall -p 0 2 0 -ax 0 0 1 -w 4 -u 3 -v 3 -ch 0; move 0.5 0 0.25 wall; rotate 0 10 0 wall;"
            "select -r wall; blasthook -newblast; explosivehook -default; move 0 2 -2;"
            "setAttr Explosive1.Magnitude 12; setAttr Explosive1.Size 5; explosivehook -attach Explosive1 wall;"
            "setAttr -type \"string\" wall_devudData1.FilePath `workspace -q -fn`");
    }

    void addSlab()
    {
        // Needs the layer wall_lyr1 that the constructor's blasthook makes. SecondaryFlag asks for
        // secondary debris too, so that tests find both a primary and a secondary group.
        mel("select -r wall_lyr1; damagehook -slab; setAttr wall_slab1.Thickness 0.2;"
            "setAttr wall_slab1.DebrisRandRot 5; setAttr wall_slab1.SecondaryFlag 1;"
            "setAttr wall_slab1.SecDebrisSnapAmt 1; setAttr wall_debEmit1.ControlNormalsFlag 1");
    }

    void addSweep()
    {
        // The curve runs up the middle of the surface at u = 0.5, through five points from v = 0
        // to v = 1. It is drawn on the deformed layer, and the backquotes hand its name to select,
        // so that damagehook finds it selected.
        mel("select -r `curveOnSurface -d 1 -uv 0.5 0 -uv 0.5 0.25 -uv 0.5 0.5 -uv 0.5 0.75 -uv 0.5 1 "
            "wall_lyr1_deformShape`; damagehook -defaultsweep 0; setAttr wall_sweep1.SecondaryFlag 1;"
            "setAttr wall_sweep1.SecDebrisSnapAmt 2; setAttr wall_debEmit1.ControlNormalsFlag 1");
    }

    /// One flies on particles and one is a rigid body. Both spin, and neither lies square on its own pivot.
    void addBricks()
    {
        // The order of the selection fixes the numbering: a becomes GlueObject1 with VoRigidBody1,
        // and b becomes GlueObject2 with VoRigidBody2. SolverOption 1 therefore makes b the rigid
        // body. The uneven scale of a and the shifted pivot of b show up keys that ignore either.
        mel("polyCube -n a -w 0.6 -h 0.3 -d 0.2 -ch 0; move -0.5 2 0.3 a; rotate 20 40 60 a; scale 1 2 1 a;"
            "polyCube -n b -w 0.6 -h 0.3 -d 0.2 -ch 0; move 1.5 2.5 0 b; rotate 50 -30 10 b;"
            "setAttr b.rotatePivot 0.3 0.1 0; select -r a b; rbhook -glue wall_lyr1;"
            "setAttr VoRigidBody2.SolverOption 1; setAttr VoSolver1.GravityFlag 1;"
            "setAttr VoRigidBody1.RandomRotation 1; setAttr VoRigidBody2.RandomRotation 1");
    }

    // As used here, 0 lets go of the take, 1 records and 2 plays back. The refresh makes the scene
    // evaluate with the new flag before the next step.
    void setRecordFlag(int flag) { mel("blasthook -bake wall " + std::to_string(flag) + "; refresh"); }

    void recordUpTo(int frame)
    {
        // The order matters. Frame 1 is not among the frames played below, so it has to be current
        // when the flag turns to 1.
        mel("currentTime 1");
        setRecordFlag(1);
        play(2, frame);
    }

    /// Leaves the take playing at its first frame.
    void record()
    {
        recordUpTo(frameCount);
        setRecordFlag(2);
        goTo(1);
    }

    // RecordIndex is used as the byte position of the node's block in the take, to which a
    // BlockField is added.
    int blockOf(const std::string& recorder) { return static_cast<int>(get(recorder + ".RecordIndex")); }

    std::int32_t readFromTake(int position)
    {
        // Stays 0 if the file cannot be opened.
        std::int32_t value = 0;
        std::ifstream(takeFile(), std::ios::binary).seekg(position).read(reinterpret_cast<char*>(&value), sizeof value);
        return value;
    }

    /// The handler lets go of the file meanwhile. Gives the number that was there.
    std::int32_t writeIntoTake(int position, std::int32_t value)
    {
        // Read before the flag changes, so that a caller can later write the same number back and
        // restore the take.
        const std::int32_t old = readFromTake(position);
        setRecordFlag(0);
        goTo(2);
        // Opening for both input and output keeps the rest of the file; opening for output alone
        // would empty it.
        std::fstream(takeFile(), std::ios::binary | std::ios::in | std::ios::out)
            .seekp(position)
            .write(reinterpret_cast<const char*>(&value), sizeof value);
        // Playback is switched on again after the write, and going from frame 2 to frame 1 changes
        // the time once more, so that the scene evaluates with the patched take.
        setRecordFlag(2);
        goTo(1);
        return old;
    }

    /// Every node with its place, every connection, and the switches that keying touches.
    std::set<std::string> sceneState()
    {
        std::set<std::string> items;
        for (const std::string& name : texts("ls")) {
            const std::string quoted = '"' + name + '"';
            // A DAG node is entered by its full path, so a piece that merely changes its parent
            // alters the set too.
            items.insert(node(name).hasFn(MFn::kDagNode) ? path(name).fullPathName().asChar() : name);
            for (const char* attribute : {".nodeState", ".ActiveFlag", ".BlockFlag"})
                if (exists(name + attribute))
                    items.insert(name + attribute + " " + std::to_string(get(name + attribute)));
            // The answer comes in pairs, the node's own plug first and its source second. They are
            // swapped below, so an entry reads "source > destination".
            const Names ends = texts("listConnections -s 1 -d 0 -c 1 -p 1 " + quoted);
            for (std::size_t i = 0; i < ends.size(); i += 2)
                items.insert(ends[i + 1] + " > " + ends[i]);
        }
        return items;
    }

    void expectUndoneAndRedone(const std::string& call)
    {
        const auto before = sceneState();
        mel(call);
        const auto after = sceneState();
        // Without this, a call that does nothing would pass the two checks that follow.
        EXPECT_NE(after, before);
        mel("undo");
        EXPECT_EQ(sceneState(), before) << "after undo";
        mel("redo");
        EXPECT_EQ(sceneState(), after) << "after redo";
    }

    void expectRefused(const std::string& call, const std::string& reason)
    {
        // The snapshot is taken before the call, so that a call which fails half way and leaves
        // something behind is caught as well.
        const auto before = sceneState();
        EXPECT_TRUE(contains(melError(call), reason));
        EXPECT_EQ(sceneState(), before) << reason;
    }

    Names childrenOf(const std::string& parent) { return texts("listRelatives -f -c " + parent); }
    std::vector<double> keyTimes(const std::string& curve) { return numbers("keyframe -q -tc " + curve); }
    std::vector<double> keyValues(const std::string& curve) { return numbers("keyframe -q -vc " + curve); }

    /// Of the shown pieces of a keyed group, one piece after the other as in the mesh that playback makes of them.
    Points shownPoints(const std::string& group)
    {
        Points points;
        // Looks at the visibility of each piece itself and not of the group, so a hidden group of
        // reference pieces still gives its points.
        for (const std::string& piece : childrenOf(group))
            if (get(piece + ".visibility"))
                std::ranges::copy(meshPoints(piece), std::back_inserter(points));
        return points;
    }

    /// The points of some meshes in every frame.
    std::vector<Points> motionOf(const Names& meshes)
    {
        // Index 0 holds frame 1. The loop leaves the scene at frame 12, so callers that need
        // another frame have to go there afterwards.
        std::vector<Points> motion(frameCount);
        for (int frame = 0; frame < frameCount; ++frame) {
            goTo(frame + 1);
            for (const std::string& mesh : meshes)
                std::ranges::copy(meshPoints(mesh), std::back_inserter(motion[frame]));
        }
        return motion;
    }

    void expectMotion(const Names& meshes, const std::vector<Points>& expected)
    {
        const std::vector<Points> motion = motionOf(meshes);
        for (int frame = 0; frame < frameCount; ++frame)
            EXPECT_TRUE(coincide(motion[frame], expected[frame])) << "in frame " << frame + 1;
        // Guards against an empty match: meshes that stand still would agree with a recording that
        // stands still too.
        EXPECT_FALSE(coincide(motion.back(), motion.front()));
    }

    /// Of each corner of each face: its UV, and perhaps its normal in the world.
    std::vector<double> cornersOf(const Names& shapes, bool withNormals = true)
    {
        std::vector<double> values;
        for (const std::string& shape : shapes) {
            const MFnMesh mesh(path(shape));
            MIntArray vertices;
            for (int face = 0; face < mesh.numPolygons(); ++face) {
                mesh.getPolygonVertices(face, vertices);
                for (unsigned corner = 0; corner < vertices.length(); ++corner) {
                    float u = 0, v = 0;
                    // Starts as the zero vector, so without normals a corner still gives five
                    // numbers, u, v, 0, 0, 0, and both sides of a comparison keep the same length.
                    MVector normal;
                    // The two calls number a corner differently: the UV is asked for by its place
                    // within the face, the normal by the vertex id in the mesh.
                    mesh.getPolygonUV(face, static_cast<int>(corner), u, v);
                    if (withNormals)
                        mesh.getFaceVertexNormal(face, vertices[corner], normal, MSpace::kWorld);
                    values.insert(values.end(), {u, v, normal.x, normal.y, normal.z});
                }
            }
        }
        return values;
    }

    Names shapesOf(const std::string& group)
    {
        // The inner command gives the pieces of the group, the outer one their shapes. Full paths
        // keep equal short names apart.
        return texts("listRelatives -f -s `listRelatives -f -c " + group + "`");
    }

    std::vector<double> faceTypesOf(const std::string& shape)
    {
        return numbers("getAttr " + shape + ".rmanF__vrFaceType");
    }

private:
    std::filesystem::path takeFile() const { return workspace() / "wall_devudData1.vrk"; }
};

// Selects the emitter first, since -keydebris finds what to key through the selection.
constexpr const char* keyDebris = "select -r wall_debEmit1; blasthook -keydebris";

// Runs the same test once with slab debris and once with sweep debris. The parameter is also the
// name of the test, so it may hold only letters, digits and underscores.
class KeyingEachProducer : public Keying, public testing::WithParamInterface<std::string> {};

TEST_P(KeyingEachProducer, PiecesLookAndMoveAsInPlayback)
{
    // Has to come before record(), as the take holds what the producers emit while recording.
    GetParam() == "slab" ? addSlab() : addSweep();
    set("wall_debEmit1.SmoothEdgeFlag", 0); // Keyed pieces have no creases of their own.
    record();
    mel("select -r wall_debEmit1");
    expectUndoneAndRedone("blasthook -keydebris");
    EXPECT_TRUE(contains(takeOutput(), "Parent: wall_Debris1\n"));

    for (const auto& [group, played] :
         {std::pair{"PrimaryGroup1", "wall_primDebShape1"}, {"SecondaryGroup1", "wall_secDebShape1"}}) {
        goTo(1);
        // At the first frame nothing has broken off yet, so all pieces have to be hidden.
        EXPECT_THAT(shownPoints(group), IsEmpty());
        int framesWithPieces = 0;
        for (int frame = 2; frame <= frameCount; ++frame) {
            goTo(frame);
            const Points keyed = shownPoints(group);
            // Counts frames that really compare pieces. Without the check after the loop, a group
            // that never shows anything could pass.
            framesWithPieces += !keyed.empty();
            // Without pieces, playback may show a placeholder of one face.
            EXPECT_TRUE(keyed.empty() ? meshPoints(played).size() <= 4 : coincide(keyed, meshPoints(played)))
                << group << " in frame " << frame;
        }
        EXPECT_GT(framesWithPieces, 3) << group;
        // The normals are taken in the world, so both sides have to stand at the same frame; the
        // loop above leaves the scene at the last one. Hidden pieces would be counted here too, so
        // the lengths match only if the played mesh holds all of them by then.
        EXPECT_THAT(cornersOf(shapesOf(group)), Pointwise(DoubleNear(1e-3), cornersOf({played}))) << group;
    }
}

INSTANTIATE_TEST_SUITE_P(, KeyingEachProducer, testing::Values("slab", "sweep"),
                         [](const auto& test) { return test.param; });

TEST_F(Keying, WholePiecesGetNamesReferencesFaceTypesAndThePrimaryShading)
{
    addSlab();
    // The shading is given to the primary mesh alone, yet the count below expects the secondary
    // pieces in the set as well.
    mel("sets -renderable true -empty -name stone; sets -e -forceElement stone wall_primDebShape1");
    record();
    mel(keyDebris);

    EXPECT_TRUE(exists("wall_Debris1|SecondaryGroup1|Secondary1|SecondaryShape1"));
    EXPECT_TRUE(exists("wall_Debris1|RefPrimaryGroup1|RefPrimary2|RefPrimaryShape2"));
    for (const std::string group : {"RefPrimaryGroup1", "RefSecondaryGroup1"})
        EXPECT_TRUE(get(group + ".template") && !get(group + ".visibility")) << group;
    EXPECT_EQ(sourceOf("PrimaryShape2.referenceObject"), "RefPrimaryShape2.message");
    // Slot 0 is taken by the played mesh, so the first keyed piece comes in slot 1.
    EXPECT_EQ(sourceOf("stone.dagSetMembers[1]"), "PrimaryShape1.instObjGroups[0]");
    // The 1 is the played mesh itself, which stays in the set beside the keyed pieces.
    EXPECT_EQ(texts("sets -q stone").size(), 1 + shapesOf("PrimaryGroup1").size() + shapesOf("SecondaryGroup1").size());

    const std::vector<double> types = faceTypesOf("PrimaryShape1");
    EXPECT_EQ(static_cast<int>(types.size()), MFnMesh(path("PrimaryShape1")).numPolygons());
    EXPECT_THAT(types, testing::IsSupersetOf({0, 1}));
    EXPECT_GE(std::ranges::max(types), 2);
    EXPECT_FALSE(exists("RefPrimaryShape1.rmanF__vrFaceType"));

    goTo(frameCount);
    // The reference group is invisible, but its pieces have their own visibility, which is what
    // shownPoints() reads.
    EXPECT_TRUE(coincide(shownPoints("RefPrimaryGroup1"), meshPoints("wall_primDebRefShape1")));
}

TEST_F(Keying, SubMeshesSplitEachPieceByFaceType)
{
    addSlab();
    set("wall_slab1.SecDebrisSnapAmt", 0); // Playback splits only the primary debris.
    // Each sub mesh gets a shading set of its own, which is how the keyed pieces are told apart
    // further down.
    mel("select -r wall_debEmit1; damagehook -adjustsub 2; sets -renderable true -empty -name paint;"
        "sets -renderable true -empty -name core; sets -e -forceElement paint SubShape1;"
        "sets -e -forceElement core SubShape2");
    record();
    mel("select -r wall_debEmit1");
    expectUndoneAndRedone("blasthook -kdb");
    // The shaders are counted from 0, while the sub shapes are counted from 1.
    EXPECT_TRUE(contains(takeOutput(), "SubShader0: paint\nSubShader1: core\nParent: wall_Debris1\n"));

    goTo(frameCount);
    for (const auto& [engine, played] : {std::pair{"paint", "SubShape1"}, {"core", "SubShape2"}}) {
        Names shapes = texts(std::string("sets -q ") + engine);
        // What is left after the played shape is taken out are the keyed pieces in that set.
        std::erase(shapes, played);
        // Stops the test here if there are none, because shapes[0] is read next.
        ASSERT_FALSE(shapes.empty());
        EXPECT_FALSE(exists(shapes[0] + ".rmanF__vrFaceType"));
        EXPECT_NE(sourceOf(shapes[0] + ".referenceObject"), "");

        Points keyed;
        for (const std::string& shape : shapes)
            std::ranges::copy(meshPoints(shape), std::back_inserter(keyed));
        EXPECT_TRUE(coincide(keyed, meshPoints(played))) << engine;
        // Normals are left out, which allows the finer tolerance for the UVs.
        EXPECT_THAT(cornersOf(shapes, false), Pointwise(DoubleNear(1e-5), cornersOf({played}, false))) << engine;
    }
    EXPECT_FALSE(exists("Primary1"));
}

TEST_F(Keying, DebrisKeysFollowTheStartTheStretchAndTheUnit)
{
    addSlab();
    record();
    goTo(frameCount);
    // Taken before the start, the stretch and the unit change, as the yardstick for the last
    // check.
    const Points played = meshPoints("wall_primDebShape1");
    mel("setAttr wall_debEmit1.PlayBackStart 10; setAttr wall_debEmit1.TimeStretch 2; currentUnit -linear mm");
    mel(keyDebris);

    std::vector<double> visibilityTimes, poseTimes;
    const std::vector<double> visible = keyValues("Primary1_visibility");
    ASSERT_EQ(static_cast<int>(visible.size()), frameCount);
    for (int frame = 0; frame < frameCount; ++frame) {
        // Recorded frame i is keyed at 10 + i / 2: i = 3 gives 11.5, and the last, i = 11, gives
        // 15.5.
        visibilityTimes.push_back(10 + frame / 2.0);
        // Poses come half a frame earlier than visibility, as 1 / 2 - 1 = -0.5, so i = 3 gives 11.
        // Frames in which the piece is not shown get no pose key here.
        if (visible[frame])
            poseTimes.push_back(10 + (1 / 2.0 - 1) + frame / 2.0);
    }
    // Sorted values that begin with 0 and end with 1 mean that the piece appears once and then
    // stays.
    EXPECT_TRUE(std::ranges::is_sorted(visible) && !visible.front() && visible.back());
    EXPECT_EQ(keyTimes("Primary1_visibility"), visibilityTimes);
    EXPECT_EQ(keyTimes("Primary1_translateX"), poseTimes);
    EXPECT_EQ(keyTimes("Primary1_rotateZ"), poseTimes);
    EXPECT_EQ(text("nodeType Primary1_translateX"), "animCurveTU");

    // Frame 20 lies past the last key at 15.5, so the curves hold the final pose.
    goTo(20);
    EXPECT_TRUE(coincide(shownPoints("PrimaryGroup1"), played));
}

TEST_F(Keying, RecordedGroupsAnglesAndGapsAreReadSoundly)
{
    addSlab();
    record();
    const int block = blockOf("wall_debEmit1");
    const int pieceCount = readFromTake(block + FrameCount + 8);
    // The id serves as the index of the piece within each frame record.
    const int firstId = readFromTake(block + PieceGroups + 4 * pieceCount);
    // Frames count from 0 here, so 9, 10 and 11 are scene frames 10, 11 and 12.
    const auto frameRecord = [&](int frame) { return readFromTake(block + FrameOffsets + 8 * frame); };
    for (const auto& [frame, angle] : {std::pair{9, 3.1f}, {10, -3.1f}}) {
        // A frame record starts with its count n of 4 bytes. Then come n positions of 12 bytes, n
        // rotations of 12 bytes and n numbers of 4 bytes, in which -1 hides the piece.
        const int rotation = frameRecord(frame) + 4 + 12 * readFromTake(frameRecord(frame)) + 12 * firstId;
        writeIntoTake(rotation, std::bit_cast<std::int32_t>(angle));
        writeIntoTake(rotation + 4, 0);
        writeIntoTake(rotation + 8, 0);
    }
    writeIntoTake(frameRecord(9) + 4 + 24 * readFromTake(frameRecord(9)) + 4 * firstId, -1); // hidden
    writeIntoTake(frameRecord(11), 0);                                                       // no entries at all
    // A negative group turns the first piece into a secondary one, while the positive 3 leaves the
    // second primary.
    writeIntoTake(block + PieceGroups, -1);
    writeIntoTake(block + PieceGroups + 4, 3);
    mel(keyDebris);

    // The first piece was primary, and the second still is.
    const std::vector<double> visible = keyValues("Secondary1_visibility");
    // Scene frames 9 to 12: shown, hidden by -1, shown again, and gone because the last record is
    // empty.
    EXPECT_THAT(std::vector(visible.end() - 4, visible.end()), ElementsAre(1, 0, 1, 0));
    // The empty record of frame 12 has no pose to key, so the last key stays at frame 11.
    EXPECT_EQ(keyTimes("Secondary1_translateY").back(), 11);
    EXPECT_EQ(faceTypesOf("SecondaryShape1").size(), faceTypesOf("PrimaryShape1").size());
    double turn = 0;
    for (const std::string axis : {"X", "Y", "Z"}) {
        const std::vector<double> angles = keyValues("Secondary1_rotate" + axis);
        turn += std::abs(angles.back() - angles[angles.size() - 2]);
    }
    // From 3.1 to -3.1 radians is 6.2 the long way, about 355.2 degrees. The keys have to take the
    // short way, 360 - 355.2 = 4.8 degrees. The pair compared includes the hidden frame, so its
    // pose has to be keyed too.
    EXPECT_NEAR(turn, 360 - 6.2 * 180 / std::numbers::pi, 1e-2);
}

TEST_F(Keying, TheEmitterIsFoundOnceBehindAnyPartOfItsNetwork)
{
    addSlab();
    addSweep();
    record();
    // The debris feeds the bomb, so that the slab and the sweep lie downstream of each other.
    mel("addAttr -ln rider -at message Explosive1; connectAttr wall_primDebShape1.message Explosive1.rider");
    // The selections start at the layer, at debris, at the damaged surface and at three nodes at
    // once. Reaching the emitter by several routes, or round the loop just made, still has to give
    // one group.
    for (const std::string selection :
         {"wall_lyr1", "wall_primDeb1", "wall_dmgShape1", "wall_slab1 wall_debEmit1 wall_secDeb1"}) {
        mel("select -r " + selection + "; blasthook -keydebris");
        EXPECT_THAT(texts("ls \"PrimaryGroup*\""), ElementsAre("PrimaryGroup1")) << selection;
        mel("undo");
    }
    // With nothing selected and no bricks glued, the call succeeds and makes nothing.
    mel("select -clear; blasthook -keydebris -keydetail");
    EXPECT_FALSE(exists("PrimaryGroup1"));
    EXPECT_TRUE(contains(takeOutput(), "Num Glue Objects Found: 0\n"));
}

TEST_F(Keying, GluedPiecesKeepTheirMotionAndLoseTheirRig)
{
    addBricks();
    record();
    // Has to be taken before keying, which deletes the rig that plays the pieces.
    const auto played = motionOf({"a", "b"});
    // An unusual node state, set to see that keying leaves it alone.
    mel("setAttr BombLocator1.nodeState 1");
    expectUndoneAndRedone("blasthook -keydetail");

    const std::string rule = std::string(72, '-') + "\n";
    EXPECT_TRUE(contains(takeOutput(), "Num Glue Objects Found: 2\n" + rule +
                                           "GlueObj : GlueObject1\nParent  : wall_gObjects1\nChild   : a\n"
                                           "Control : wall_gObj1\nRB      : VoRigidBody1\n" +
                                           rule));
    // The piece moves up from its control to the group, and the control and the body go. The
    // GlueObject stays.
    EXPECT_TRUE(exists("wall_gObjects1|a") && exists("GlueObject1"));
    EXPECT_FALSE(exists("wall_gObj1") || exists("VoRigidBody1"));
    EXPECT_EQ(sourceOf("b.translateZ"), "GlueObject2_translateZ.output");
    EXPECT_EQ(text("nodeType GlueObject2_translateZ"), "animCurveTL");
    EXPECT_EQ(get("BombLocator1.nodeState"), 1);
    expectMotion({"a", "b"}, played);

    for (const std::string& curve : texts("ls -type animCurveTA")) {
        const std::vector<double> angles = keyValues(curve);
        // A step of 180 degrees or more between neighbouring keys would make the piece spin round
        // between frames.
        for (std::size_t i = 1; i < angles.size(); ++i)
            EXPECT_LT(std::abs(angles[i] - angles[i - 1]), 180) << curve;
    }

    const auto keyed = sceneState();
    // No rig is left to key, so a second call must change nothing.
    mel("blasthook -kdt");
    EXPECT_EQ(sceneState(), keyed);
}

TEST_F(Keying, UndoingGlueKeysLetsTheTakePlayAgain)
{
    addBricks();
    record();
    const auto played = motionOf({"a", "b"});
    mel("blasthook -keydetail; undo");
    expectMotion({"a", "b"}, played);
}

TEST_F(Keying, GlueKeysFollowTheMasterControl)
{
    addBricks();
    record();
    mel("mchook; setAttr MasterControl.DevudStartTime 10; setAttr MasterControl.DevudTimeStretch 2;"
        "blasthook -keydetail");
    const std::vector<double> times = keyTimes("GlueObject1_rotateY");
    ASSERT_EQ(static_cast<int>(times.size()), frameCount);
    // Key i lies at 10 + i / 2, so i = 3 gives 11.5. There is no half-frame shift as with the
    // debris poses.
    EXPECT_EQ(times[3], 11.5);
}

TEST_F(Keying, WithoutAFinishedTakeNothingChanges)
{
    addSlab();
    addBricks();
    const auto expectBothRefused = [&] {
        expectRefused(keyDebris, "finished recording");
        expectRefused("blasthook -keydetail", "finished recording");
    };
    expectBothRefused();

    const Names meshes = {"a", "b", "wall_primDebShape1"};
    record();
    const auto undisturbed = motionOf(meshes);
    // Half a take: the flag is still 1 after frame 6, so it does not count as finished.
    recordUpTo(6);
    expectBothRefused();
    // Goes on with the same recording. Its motion must equal the uninterrupted one, which shows
    // that the refused calls did not disturb it.
    play(7, frameCount);
    setRecordFlag(2);
    goTo(1);
    expectMotion(meshes, undisturbed);
}

TEST_F(Keying, NothingIsMadeOfADamagedDebrisTake)
{
    addSlab();
    record();
    const int block = blockOf("wall_debEmit1");
    // One fault at a time, each a place in the file, the number put there and a part of the
    // expected output. The two huge counts would need far more bytes than the file has: 2^30 frame
    // entries of 8 bytes, or 2^28 pieces of 28 bytes.
    const struct {
        int position;
        std::int32_t value;
        const char* message;
    } faults[] = {{block + FileId, 5, "Bad File ID \n"},
                  {block + NodeType, 7, "Bad Node Type \n1078192 --- File: 7\n"},
                  {block + FrameCount, 1 << 30, "damaged"},
                  {block + LastFrameOffset, -4, "damaged"},
                  {readFromTake(block + LastFrameOffset), 1 << 28, "damaged"}};
    for (const auto& [position, value, message] : faults) {
        const std::int32_t sound = writeIntoTake(position, value);
        // Throws away the output so far, so that the message found below comes from this call.
        takeOutput();
        expectRefused(keyDebris, "cannot be read");
        EXPECT_TRUE(contains(takeOutput(), message));
        // Puts the old number back, so that the next fault stands alone.
        writeIntoTake(position, sound);
    }
    set("wall_debEmit1.TimeStretch", 0);
    expectRefused(keyDebris, "TimeStretch is 0");
}

TEST_F(Keying, AGluedPieceThatCannotBeKeyedKeepsItsRigAndTheOtherIsKeyed)
{
    addBricks();
    record();
    const int block = blockOf("GlueObject1");
    const auto expectRigKept = [&] {
        EXPECT_EQ(sourceOf("wall_gObj1.translate"), "GlueObject1.OutTranslate");
        EXPECT_TRUE(exists("wall_gObj1|a") && exists("VoRigidBody1"));
        EXPECT_FALSE(exists("GlueObject1_translateX"));
    };

    set("GlueObject1.TimeStretch", 0);
    // The call reports an error and yet keys the piece it can, as the check for b shows.
    EXPECT_TRUE(contains(melError("blasthook -keydetail"), "TimeStretch is 0"));
    expectRigKept();
    EXPECT_TRUE(exists("wall_gObjects1|b"));
    set("GlueObject1.TimeStretch", 1);

    mel("setAttr -lock true a.rotateY");
    // Nothing may change now, since b was keyed by the call before and a is the piece left.
    expectRefused("blasthook -keydetail", "a.rotateY");
    mel("setAttr -lock false a.rotateY");

    // All four faults are written into the block of GlueObject1. A frame count of 0 is refused as
    // well, after the lines about the piece have been printed.
    for (const auto& [field, value, message] : {std::tuple{FileId, 5, "ERROR: Bad File ID \n"},
                                                {NodeType, 7, "ERROR: Bad Node Type \n1078188 --- File: 7\n"},
                                                {FrameCount, 1 << 30, "damaged"},
                                                {FrameCount, 0, "Child   : a"}}) {
        const std::int32_t sound = writeIntoTake(block + field, value);
        takeOutput();
        expectRefused("blasthook -keydetail", "-keydetail");
        EXPECT_TRUE(contains(takeOutput(), message));
        writeIntoTake(block + field, sound);
    }
    expectRigKept();
}

TEST_F(Keying, TheCleanerRemovesTheSimulationAndTheKeysPlayOn)
{
    addSlab();
    addSweep();
    addBricks();
    record();
    mel("select -r wall_debEmit1; blasthook -keydebris -keydetail; setAttr BombLocator1.nodeState 1");
    const Names meshes = {"a", "b", "Primary1", "Secondary1", "wall_dmgShape1"};
    const auto keyed = motionOf(meshes);
    // Both arguments have to be numbers; a word in place of the second is refused.
    expectRefused("blasthook -cleaner 1 all", "-cleaner");

    const Names before = texts("ls");
    mel("blasthook -cleaner 2 2");
    Names removed = before;
    // Leaves the names that no longer exist, so the list below is exact: a node removed too many
    // fails the test as much as one left over.
    std::erase_if(removed, [&](const std::string& name) { return exists(name); });
    EXPECT_THAT(removed, testing::UnorderedElementsAre("Explosive1", "wall_devudSurf1", "wall_slab1", "wall_sweep1",
                                                       "DebrisSolver1", "GlueSolver1", "VoSolver1"));
    EXPECT_TRUE(contains(takeOutput(), "STARTING DEPENDENCY NODES \n"));
    EXPECT_EQ(get("BombLocator1.nodeState"), 1);
    EXPECT_EQ(get("wall.nodeState"), 0);
    // The deleted nodes must not be needed any more, neither by the keyed pieces nor by the
    // damaged surface.
    expectMotion(meshes, keyed);
}

TEST_F(Keying, TheCleanerCanTakeParticlesAndSourcesTooAndStartsPlayback)
{
    addSlab();
    addBricks();
    record();
    const Names meshes = {"a", "b", "wall_primDebShape1"};
    const auto played = motionOf(meshes);
    // Playback is switched off on purpose, as the cleaner has to turn the flag to 2 by itself.
    setRecordFlag(0);
    mel("blasthook -cln 1 1");

    for (const char* name : {"wall_debParticle1", "wallShape", "VoRigidBody1"})
        EXPECT_FALSE(exists(name)) << name;
    for (const char* name : {"wall", "wall_lyr1_deformShape", "wall_gParticle1", "BombLocator1", "VoSolv1"})
        EXPECT_TRUE(exists(name)) << name;
    EXPECT_EQ(get("wall_devudData1.RecordFlag"), 2);
    expectMotion(meshes, played);
}

TEST_F(Keying, TheFixerDeletesOrphansForGoodAndCutsHalfLinks)
{
    addSlab();
    addBricks();
    // Sets up the cases: two nodes without connections, a slab without its target, a body without
    // its matrix, and two links of VoRigidBody2 that have a message but no matrix. Slot 3 is used
    // while 1 and 2 are not, so a search that stops at the first gap would miss it.
    mel("createNode Explosive -n lone; createNode DebrisSolver -n bare;"
        "disconnectAttr wall_lyr1_deformShape.worldSpace[0] wall_slab1.TargetCG[0];"
        "disconnectAttr a.matrix VoRigidBody1.GeometryMatrix;"
        "disconnectAttr b.matrix VoRigidBody2.GeometryShape[0].GeometryShapeMatrix;"
        "connectAttr bShape.message VoRigidBody2.GeometryShape[3].GeometryShapeMsg; blasthook -fixer");
    const std::string link = "VoRigidBody2.GeometryShape[0].GeometryShapeMsg";
    EXPECT_EQ(sourceOf(link), "");
    EXPECT_EQ(sourceOf("VoRigidBody2.GeometryShape[3].GeometryShapeMsg"), "") << "past a gap in the array";
    mel("undo");
    EXPECT_EQ(sourceOf(link), "bShape.message");
    // Undo joins the cut links again but does not bring back what was deleted.
    EXPECT_FALSE(exists("bare") || exists("wall_slab1") || exists("VoRigidBody1"));
    // A lone Explosive is no orphan, and the solvers still in use stay.
    EXPECT_TRUE(exists("lone") && exists("GlueSolver1") && exists("DebrisSolver1"));
    mel("redo");
    EXPECT_EQ(sourceOf(link), "");
}

TEST_F(Keying, KeyingAndFixingInOneCallSurvivesUndo)
{
    addSlab();
    addBricks();
    record();
    const auto played = motionOf({"a", "b"});
    mel("select -r wall_debEmit1; blasthook -keydetail -keydebris -fixer");
    // With the pieces keyed, nothing uses this solver any more, so the fixer deletes it in the
    // same call.
    EXPECT_FALSE(exists("GlueSolver1"));
    mel("undo");
    // The rig has to return although the fixer's own deletions are not undone.
    EXPECT_TRUE(exists("wall_gObj1|a"));
    EXPECT_FALSE(exists("Primary1"));
    EXPECT_EQ(get("GlueObject1.ActiveFlag"), 1);
    mel("redo");
    EXPECT_TRUE(exists("Primary1"));
    EXPECT_EQ(get("GlueObject1.ActiveFlag"), 1);
    expectMotion({"a", "b"}, played);
}

TEST_F(Keying, FaceTypesComeFromTheFirstUVOfEachFace)
{
    mel("polyPlane -n strip -sx 4 -sy 1 -ch 0; polyCube -n box -ch 0; group -n outer box");
    MFloatArray u(10, 0), v(10, 0);
    MIntArray counts, ids;
    // Face 0 starts at UV 1 with u = -999 exactly, face 1 has no UVs, face 2 starts at UV 2 with u
    // = -999.5, and face 3 starts at UV 0 with u = 0. Only a first u below -999 gives type 1,
    // hence 0, 0, 1, 0.
    u[1] = -999;
    u[2] = -999.5;
    for (const int count : {4, 0, 4, 4})
        counts.append(count);
    for (const int id : {1, 2, 2, 2, 2, 0, 0, 0, 0, 2, 2, 2})
        ids.append(id);
    MFnMesh strip(path("stripShape"));
    ASSERT_TRUE(strip.setUVs(u, v) && strip.assignUVs(counts, ids));

    // The same mesh is named twice, by transform and by shape. The group and the time node must do
    // no harm, and the box below the group gets no face types.
    mel("select -r strip stripShape outer time1; rbhook -createfacetype");
    EXPECT_THAT(faceTypesOf("stripShape"), ElementsAre(0, 0, 1, 0));
    EXPECT_FALSE(exists("boxShape.vrft"));

    // UV 0 comes first in face 3 alone, so just the last type turns to 1. Running the command
    // again has to replace the old values.
    u[0] = -2000;
    strip.setUVs(u, v);
    mel("select -r stripShape; rbhook -cft");
    EXPECT_THAT(numbers("getAttr stripShape.vrft"), ElementsAre(0, 0, 1, 1));
}

} // namespace
