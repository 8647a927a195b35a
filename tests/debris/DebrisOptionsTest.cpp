/*
 * Each test plays a small wall that breaks apart, changes one setting of its debris, and compares
 * the debris meshes or the particles born with a reference run. The pattern is to play or record
 * the scene first, keep the meshes by frame number, then change the setting and go to a frame
 * again. Scene state lives in the nodes, so a replay starts with play(1, ...), while a step of one
 * frame continues from the state just reached. Guards such as ASSERT_FALSE(empty()) keep a
 * comparison from passing because nothing broke loose.
 */
#include "support/SmallWall.h"

#include <maya/MFnArrayAttrsData.h>
#include <maya/MFnComponentListData.h>
#include <maya/MFnIntArrayData.h>
#include <maya/MFnMeshData.h>
#include <maya/MFnSingleIndexedComponent.h>
#include <maya/MItMeshEdge.h>
#include <maya/MVectorArray.h>

#include <numbers>

namespace {

using support::isNear;

class DebrisOptions : public support::SmallWall {
protected:
    static constexpr const char* debris = "wall_primDebShape1";
    static constexpr const char* primaryMesh = "wall_debEmit1.OutMesh[0]";

    // Counts the empty entries at the front. Entry k belongs to frame k, so with entries 0 to 8
    // empty the result is 9. If no frame has debris, the result is the size of the take, which is
    // no valid index into it.
    static int firstFrameWithDebris(const std::vector<Points>& take)
    {
        return static_cast<int>(std::ranges::find_if_not(take, &Points::empty) - take.begin());
    }

    void addDust()
    {
        mel(R"(particle -name dust; connectDynamic -emitters wall_debEmit1 dust;
               setAttr wall_debEmit1.DebrisEmitFlag 1; setAttr wall_debEmit1.DebrisEmitRate 120)");
    }

    /// Where the first piece is, by the two particles that carry it.
    MVector firstPiecesCentre()
    {
        // The particles with order 0 and 1 are the pair of the first piece, so half their sum is
        // the middle between them.
        return (vector("particle -at position -order 0 -q wall_debParticle1") +
                vector("particle -at position -order 1 -q wall_debParticle1")) /
               2;
    }

    /// A per-particle array of the particles born at the current time.
    MVectorArray born(const char* arrayName)
    {
        MObject bundle = data("wall_debEmit1.output[0]");
        MVectorArray values;
        // The array that vectorArray gives refers to the data in the bundle, so its values are
        // copied out while the bundle is still held.
        values.copy(MFnArrayAttrsData(bundle).vectorArray(arrayName));
        return values;
    }
};

TEST_F(DebrisOptions, MovingTheDebrisGroupLeavesFlyingPiecesWhereTheyAre)
{
    const std::string matrix = sourceOf("wall_debEmit1.DebrisMatrix");
    // The matrix comes from a plug written as node.attribute, and the part before the dot is the
    // group's name.
    const std::string group = matrix.substr(0, matrix.find('.'));
    // The group is turned before the first run too, so both runs release their pieces under the
    // same matrix, and one that is not the identity.
    mel("rotate 20 30 40 " + group);
    play(1, lastFrame);
    const Points undisturbed = meshPoints(debris);
    ASSERT_FALSE(undisturbed.empty());

    play(1, 11);
    // The group changes only after frame 11, with pieces in flight. Both runs are alike until
    // then, so a difference at the end can come only from this move.
    mel("rotate 50 -10 5 " + group + "; move 3 -2 1 " + group);
    play(12, lastFrame);
    EXPECT_TRUE(areNear(meshPoints(debris), undisturbed, 1e-3));
}

TEST_F(DebrisOptions, ABlockedSolverFreezesButStillRebuildsAtTheStartAtAnyFrameRate)
{
    // At 30 frames a second, frame 1 is not the film time 1.0. The animation and the particles are
    // both given frame 1 as their start after the unit has changed.
    mel("currentUnit -time ntsc; playbackOptions -ast 1 -min 1; setAttr wall_debParticleShape1.startFrame 1");
    play(1, lastFrame);
    const Points frozen = meshPoints(debris);
    ASSERT_FALSE(frozen.empty());
    set("DebrisSolver1.BlockFlag", 1);
    goTo(lastFrame + 1);
    EXPECT_TRUE(areNear(meshPoints(debris), frozen));
    play(1, lastFrame);
    // Passing the start drops the old pieces, and the blocked solver takes up no new ones on the
    // way, so the mesh is empty even at the last frame.
    EXPECT_EQ(faceCount(primaryMesh), 0);
}

TEST_F(DebrisOptions, FacesAreGroupedListedAndCreasedByTheirKind)
{
    // The groupId node supplies an id of its own for entry 1, the kind of the lower faces. The
    // test later looks up the face group in the mesh by that id.
    mel(R"(createNode groupId -name lowerFaces; connectAttr -force lowerFaces.groupId wall_debEmit1.PolyGrpId[1];
           setAttr wall_debEmit1.OutputComponentsFlag 1; setAttr wall_debEmit1.CompUpperBorderFaceFlag 1)");
    play(1, lastFrame);
    MObject mesh = data(primaryMesh);
    const MFnIntArrayData kinds(data("wall_debEmit1.OutFaceArray"));
    ASSERT_EQ(static_cast<int>(kinds.length()), faceCount(primaryMesh));
    int lowerCount = 0;
    for (unsigned face = 0; face < kinds.length(); ++face)
        lowerCount += kinds[face] == 1;
    ASSERT_GT(lowerCount, 0);

    const auto groupId = static_cast<unsigned>(get("lowerFaces.groupId"));
    const MFnSingleIndexedComponent group(MFnMeshData(mesh).objectGroupComponent(groupId));
    // An equal count, together with every member being of kind 1, means that the group holds
    // exactly the lower faces.
    ASSERT_EQ(group.elementCount(), lowerCount);
    for (int i = 0; i < lowerCount; ++i)
        EXPECT_EQ(kinds[group.element(i)], 1);

    // A piece's one upper face borders on its sides, so only the lower faces are left out.
    MFnComponentListData border(data("wall_debEmit1.OutFaceComponent"));
    EXPECT_EQ(MFnSingleIndexedComponent(border[0]).elementCount(), faceCount(primaryMesh) - lowerCount);

    for (MItMeshEdge edge(mesh); !edge.isDone(); edge.next()) {
        MIntArray faces;
        MVector first, second;
        // Two faces at every edge mean that the pieces are closed, and the angle below needs both
        // normals.
        ASSERT_EQ(edge.getConnectedFaces(faces), 2);
        MFnMesh(mesh).getPolygonNormal(faces[0], first);
        MFnMesh(mesh).getPolygonNormal(faces[1], second);
        // The crease angle is 30 degrees: faces that meet at a right angle get a hard edge, and
        // coplanar ones a smooth edge.
        EXPECT_EQ(edge.isSmooth(), first.angle(second) <= std::numbers::pi / 6) << edge.index();
    }
}

// The reference mesh is kept while the same pieces are in view, but not past a change of its finish.
TEST_F(DebrisOptions, AKeptReferenceMeshTakesANewCreaseAngle)
{
    const auto hardEdges = [&] {
        MObject mesh = data("wall_debEmit1.RefMesh[0]");
        int hard = 0;
        for (MItMeshEdge edge(mesh); !edge.isDone(); edge.next())
            hard += !edge.isSmooth();
        return hard;
    };
    play(1, lastFrame);
    const int faces = faceCount("wall_debEmit1.RefMesh[0]");
    ASSERT_GT(hardEdges(), 0);

    set("wall_debEmit1.SmoothAngle", 180);
    goTo(lastFrame + 1);
    // A new piece would cause the mesh to be made again anyway, and the test would then say
    // nothing about a kept mesh.
    ASSERT_EQ(faceCount("wall_debEmit1.RefMesh[0]"), faces) << "no piece may come into view meanwhile";
    // Two normals are never more than 180 degrees apart, so at this angle no edge can stay hard.
    EXPECT_EQ(hardEdges(), 0);
}

TEST_F(DebrisOptions, RigidPiecesOfATurnedWallKeepTheirPoseAtTheHandOver)
{
    mel("rotate 15 25 10 wall; setAttr wall_slab1.SecDebrisSnapAmt 0; setAttr wall_slab1.RBSolverDelay 2");
    // The empty entry for frame 0 makes the index equal to the frame number, as
    // firstFrameWithDebris needs.
    std::vector<Points> onParticles(1);
    for (int frame = 1; frame <= lastFrame; ++frame) {
        goTo(frame);
        onParticles.push_back(meshPoints(debris));
    }
    // If debris first shows in frame 9, the hand-over is frame 12. Up to there both runs must
    // agree closely.
    const int handOver = firstFrameWithDebris(onParticles) + 3;

    mel("rbhook -newsolver; blasthook -setdebrissolver wall_lyr1 1; rbhook -attachsolver");
    play(1, handOver);
    EXPECT_TRUE(areNear(meshPoints(debris), onParticles.at(handOver), 1e-3));

    // From here on the solver moves the first pieces: much as before, but no longer by their particles.
    goTo(handOver + 1);
    EXPECT_TRUE(areNear(meshPoints(debris), onParticles.at(handOver + 1), 0.2));
    play(handOver + 2, lastFrame);
    // By the last frame the poses must differ from the first run. Otherwise the pieces would still
    // be following their particles.
    EXPECT_FALSE(areNear(meshPoints(debris), onParticles[lastFrame], 1e-3));
}

TEST_F(DebrisOptions, ASecondTakeBegunLateHoldsOnlyItsOwnFramesAndTheLivePoses)
{
    record(debris);
    mel("blasthook -bake wall 0; refresh");
    // The live centre at frame 11 is measured first. The scene is then played again up to frame
    // 10, so that recording begins with frame 11.
    play(1, 11);
    const MVector centre = firstPiecesCentre();
    play(1, 10);
    record(debris, 11);

    const std::string take = takeBytes();
    const int block = numberAt(take, 528);
    // The number at 528 is the position of the block. Its frame table starts 44 bytes in, and the
    // first entry is the position of the first recorded frame.
    const int firstFrame = numberAt(take, block + 11 * 4);
    // Frames 11 to lastFrame make lastFrame - 10 frames: a scene of 14 frames would leave 4.
    EXPECT_EQ(numberAt(take, block + 8), lastFrame - 10);
    EXPECT_GT(numberAt(take, firstFrame), 0);
    // A frame starts with its piece count, followed by the first position as three floats at
    // offsets 4, 8 and 12.
    const MVector firstPosition{numberAt<float>(take, firstFrame + 4), numberAt<float>(take, firstFrame + 8),
                                numberAt<float>(take, firstFrame + 12)};
    EXPECT_TRUE(isNear(firstPosition, centre, 1e-4));
}

TEST_F(DebrisOptions, WithoutMotionBlurAWholeFrameReplacesBlendedMeshes)
{
    const std::vector<Points> live = record(debris);
    goTo(12.25);
    EXPECT_FALSE(areNear(meshPoints(debris), live[12]));
    set("wall_debEmit1.MotionBlurFlag", 0);
    // The time 12.3 still lies in frame 12, so the whole frame must show, not a blend with frame
    // 13.
    goTo(12.3);
    EXPECT_TRUE(areNear(meshPoints(debris), live[12]));
}

TEST_F(DebrisOptions, ANewPieceBlursFromWhereItLayOnlyIfAsked)
{
    const std::vector<Points> live = record(debris);
    const int frame = firstFrameWithDebris(live);
    goTo(frame - 0.25);
    // Just before its first frame the new piece is already there with all its points, but not yet
    // in the pose of that frame.
    EXPECT_EQ(meshPoints(debris).size(), live[frame].size());
    EXPECT_FALSE(areNear(meshPoints(debris), live[frame]));

    set("wall_debEmit1.BlurDetachFrameFlag", 0);
    goTo(frame - 0.3);
    EXPECT_TRUE(areNear(meshPoints(debris), live[frame]));
}

TEST_F(DebrisOptions, DustFliesAlongTheDirectionAndInheritsItsPiecesVelocity)
{
    set("wall_slab1.SecDebrisSnapAmt", 0);
    addDust();
    play(1, 13);
    const MVector before = firstPiecesCentre();
    goTo(14);
    // The way covered from frame 13 to 14, times 24 frames a second, gives units per second, the
    // measure of the particles' velocity.
    const MVector pieceVelocity = (firstPiecesCentre() - before) * 24;
    record(debris);
    // The direction has length 5, yet the expected velocity is (0, 3, 0): only its heading counts,
    // and speed sets the length.
    mel(R"(setAttr wall_debEmit1.speed 3; setAttr wall_debEmit1.direction 0 5 0;
           setAttr wall_debEmit1.normalSpeed 0; setAttr wall_debEmit1.tangentSpeed 0)");
    play(1, 13);
    const MVectorArray plain = born("velocity");
    ASSERT_GT(plain.length(), 10u);
    for (unsigned i = 0; i < plain.length(); ++i)
        EXPECT_TRUE(isNear(plain[i], {0, 3, 0}));

    // With no speed of its own, the dust has only the inherited half of the piece's velocity.
    mel("setAttr wall_debEmit1.speed 0; setAttr dustShape.inheritFactor 0.5");
    goTo(14);
    EXPECT_TRUE(isNear(born("velocity")[0], pieceVelocity * 0.5, 1e-3));
}

TEST_F(DebrisOptions, DustTakesItsColourFromATextureAtItsPlaceOnTheFace)
{
    addDust();
    mel(R"(shadingNode -asTexture -name paint checker; setAttr paint.color1 1 0 0; setAttr paint.color2 0 0 1;
           connectAttr paint.outColor wall_debEmit1.particleColor; setAttr wall_debEmit1.inheritColor 1;
           setAttr wall_debEmit1.DebrisEmitRate 2400)");
    record(debris);
    play(1, 12);
    const MVectorArray colors = born("rgbPP");
    unsigned red = 0, blue = 0;
    for (unsigned i = 0; i < colors.length(); ++i) {
        red += colors[i] == MVector(1, 0, 0);
        blue += colors[i] == MVector(0, 0, 1);
    }
    EXPECT_GT(red, 0u);
    EXPECT_GT(blue, 0u);
    // The checker has two pure colours, so each particle must match one of them exactly. A colour
    // taken from elsewhere or mixed would leave the sum short.
    EXPECT_EQ(red + blue, colors.length());
}

TEST_F(DebrisOptions, AFullShapeGetsNoParticlesAgain)
{
    addDust();
    record(debris);
    play(1, 11);
    // Dust is born at frame 11, so the lack of births after maxCount is set to the present count
    // is due to the limit.
    ASSERT_GT(born("position").length(), 0u);
    set("dustShape.maxCount", particleCount());
    play(12, 13);
    EXPECT_EQ(born("position").length(), 0u);
}

} // namespace
