/*
 * Plays a small breaking wall live, records it, and checks that the recorded take gives the same
 * meshes, sub-meshes, component lists and particles. Most tests keep the point lists that record
 * returns, indexed by frame number, and compare them with the mesh after moving the time. Others
 * change the scene, its flags or the bytes of the take, and look at what the nodes give out.
 * Emission tests first call addEmitter, which starts with its rates at zero.
 */
#include "MeshContents.h"
#include "support/SmallWall.h"

#include <maya/MFnComponentListData.h>
#include <maya/MFnSingleIndexedComponent.h>

namespace {

using support::contains;

class Damage : public support::SmallWall {
protected:
    static constexpr const char* wall = "wall_dmgShape1";

    /// A DamageEmit beside the wall's DamageObject, with its own place in the file.
    void addEmitter()
    {
        // At speed 0 a particle stays where it was born, so its position tells which face emitted
        // it. The rates start at zero, so that a test turns on just the one it is about.
        mel(R"(createNode DamageEmit -name crumbler; connectAttr time1.outTime crumbler.currentTime;
               connectAttr wall_slab1.OutMesh crumbler.InMesh; connectAttr wall_slab1.BakeInfo crumbler.BakeInfo;
               connectAttr wall_devudData1.RecordInfo crumbler.RecordInfo;
               connectAttr wall_devudData1.RecordIndex[2] crumbler.RecordIndex;
               createNode mesh -name crumbling; connectAttr crumbler.OutMesh crumbling.inMesh;
               particle -name dust; connectDynamic -emitters crumbler dust;
               setAttr crumbler.DamageEmitFlag 1; setAttr crumbler.speed 0;
               setAttr crumbler.FrontEmitRate 0; setAttr crumbler.BackEmitRate 0; setAttr crumbler.CrackEmitRate 0)");
    }

    int componentCount(const std::string& plugName)
    {
        MFnComponentListData list(data(plugName));
        // An empty list has no first component to read, so it is counted as 0 here.
        return list.length() == 0 ? 0 : MFnSingleIndexedComponent(list[0]).elementCount();
    }
};

TEST_F(Damage, ANewSceneShowsTheLiveWallInAnyOrder)
{
    // Starts with one unused entry, so that the index is the frame number.
    std::vector<int> faces(1);
    for (int frame = 1; frame <= lastFrame; ++frame) {
        goTo(frame);
        faces.push_back(faceCount("wall_dmgObj1.OutMesh"));
    }
    const std::vector<Points> live = record(wall);
    reopen();
    // The order covers a jump to a late frame, a return to the start, single steps backwards and
    // the same frame twice. The results must not depend on the frame shown before.
    for (const int frame : {14, 1, 5, 4, 3, 9, 9, 2}) {
        goTo(frame);
        EXPECT_TRUE(areNear(meshPoints(wall), live[frame])) << frame;
        EXPECT_EQ(faceCount("wall_dmgObj1.OutMesh"), faces[frame]) << frame;
    }
    // Without a change in the face count during the take, the comparisons above would prove
    // little.
    EXPECT_NE(faces[1], faces[lastFrame]);
}

TEST_F(Damage, AMovingWallIsInItsPlaceLiveAndPlayed)
{
    // With no force from the explosive, the expected shift of a point is just the keyed
    // translation, 0 at frame 1 and 13 at frame 14.
    mel("setAttr Explosive1.Magnitude 0; setKeyframe -t 1 -v 0 wall.tx; setKeyframe -t 14 -v 13 wall.tx");
    std::vector<double> way(1);
    for (int frame = 1; frame <= lastFrame; ++frame) {
        goTo(frame);
        way.push_back(get("wall.tx"));
    }
    const std::vector<Points> live = record(wall);
    for (const int frame : {14, 3, 9}) {
        goTo(frame);
        // The shift is measured from frame 1, where the keyed translation is 0, so it can be
        // compared with the translation itself.
        EXPECT_NEAR(live[frame][0].x - live[1][0].x, way[frame], 1e-4) << frame;
        EXPECT_TRUE(areNear(meshPoints(wall), live[frame])) << frame;
    }
}

TEST_F(Damage, BothNodesBlendSubFramesAndHoldTheLastFrame)
{
    set("wall_slab1.Tensile", 100);
    set("wall_slab1.UseSharedVertices", 0); // Or the vertices are numbered anew as the seams open.
    addEmitter();
    const std::vector<Points> live = record(wall);
    // The two frames must differ clearly, or a node that does not blend would pass the check at
    // 5.25.
    EXPECT_FALSE(areNear(live[5], live[6], 0.05));
    for (const char* mesh : {wall, "crumbling"}) {
        goTo(5.25);
        EXPECT_TRUE(areNear(meshPoints(mesh), between(live[5], live[6], 0.25))) << mesh;
        goTo(5);
        EXPECT_TRUE(areNear(meshPoints(mesh), live[5])) << mesh;
        // Past the end there is no next frame to blend with, so the fraction is ignored and the
        // last frame stays.
        goTo(40.25);
        EXPECT_TRUE(areNear(meshPoints(mesh), live[lastFrame])) << mesh;
    }
}

TEST_F(Damage, AWallThatStandsStillAddsLittleToTheFile)
{
    set("Explosive1.Magnitude", 0);
    const std::size_t points = record(wall).back().size();
    const std::size_t wholeTake = takeBytes().size();
    // The second take starts late and holds only the last frames, so the difference in size is
    // what the first lastFrame - 2 still frames cost.
    mel("blasthook -bake wall 0; refresh");
    play(1, lastFrame - 2);
    record(wall, lastFrame - 1);
    EXPECT_GT(wholeTake, takeBytes().size());
    // The limit is half of what the bare points of those frames would take. For 100 points and 12
    // frames that is 12 * 100 * 12 / 2 = 7200 bytes.
    EXPECT_LT(wholeTake - takeBytes().size(), (lastFrame - 2) * points * 3 * sizeof(float) / 2);
}

TEST_F(Damage, AFrameWithABadCountOrOffsetLeavesTheMeshAsItWas)
{
    const std::vector<Points> live = record(wall);
    const std::string sound = takeBytes();
    const auto int32At = [&](int position) { return numberAt(sound, position); };
    // Skips the head of the block, which is three ints, a double and a short, 22 bytes in all. The
    // table of frame places, 8 bytes each, follows it.
    const int frameTable = int32At(540) + 3 * 4 + 8 + 2;
    // Entries count from 0 while the take starts at time 1, so entry 5 is the frame shown at time
    // 6.
    const int index = int32At(frameTable + 8 * 5);
    // Steps over the record's vertex count, face count, six single bytes, the length of the face
    // bits and the bits themselves. The length is stored at 14 = 4 + 4 + 6, and the section places
    // begin after the bits.
    const int sectionOffsets = index + 4 + 4 + 6 + 4 + int32At(index + 14);
    // The vertex count, the face count, the length of the bits, and the places of the points and of the topology.
    for (const int position : {index, index + 4, index + 14, sectionOffsets, sectionOffsets + 8}) {
        // One value is negative and the other far too large, so both ends of the range check are
        // tried.
        for (const int value : {-5, 1 << 30}) {
            reopenSpoilt(sound, position, value);
            // Frame 4 is shown first, so there is a known mesh that the damaged frame has to leave
            // alone. The good frame at time 7 then shows that playback goes on.
            goTo(4);
            goTo(6);
            EXPECT_TRUE(contains(takeOutput(), "frame 5 is cut off or damaged")) << position << ": " << value;
            EXPECT_TRUE(areNear(meshPoints(wall), live[4]));
            goTo(7);
            EXPECT_TRUE(areNear(meshPoints(wall), live[7]));
        }
    }
}

TEST_F(Damage, WithoutItsInputMeshTheWallIsSplitAsItWasLastBuilt)
{
    // Connecting a mesh to an element is what asks the node for that sub-mesh.
    const auto addSubMesh = [&](int index) {
        mel("connectAttr wall_dmgObj1.OutSubMesh[" + std::to_string(index) + "] (`createNode mesh` + \".inMesh\")");
    };
    addSubMesh(0);
    addSubMesh(3);
    goTo(2);
    const MeshContents whole(data("wall_dmgObj1.OutMesh"));
    MeshContents upper(data("wall_dmgObj1.OutSubMesh[0]"));
    // The mesh input goes away, while the offset and the new sub-mesh still have to take effect on
    // the faces built at frame 2.
    mel("disconnectAttr wall_slab1.OutMesh wall_dmgObj1.InMesh; setAttr wall_dmgObj1.SubFrontOffsetU 1");
    addSubMesh(5);
    goTo(3);

    EXPECT_EQ(MeshContents(data("wall_dmgObj1.OutMesh")), whole);
    ASSERT_FALSE(upper.uvs.at(0).empty());
    // Only the u values of the upper part may differ from before, each by the offset of 1.
    for (float& u : upper.uvs.at(0))
        u += 1;
    EXPECT_EQ(MeshContents(data("wall_dmgObj1.OutSubMesh[0]")), upper);
    const int lower = faceCount("wall_dmgObj1.OutSubMesh[3]");
    EXPECT_GT(lower, 0);
    // Elements 0, 3 and 5 share out the faces with none lost or counted twice, so element 5 has
    // what the other two leave over.
    EXPECT_EQ(faceCount("wall_dmgObj1.OutSubMesh[0]") + lower + faceCount("wall_dmgObj1.OutSubMesh[5]"),
              faceCount("wall_dmgObj1.OutMesh"));
}

TEST_F(Damage, ComponentListsFollowTheirFlags)
{
    mel("select -r wall_dmgObj1; damagehook -adjustsub 3");
    mel("setAttr wall_dmgObj1.OutputComponentsFlag 1; setAttr wall_dmgObj1.CompLowerFaceFlag 1");
    play(1, lastFrame);
    EXPECT_EQ(componentCount("wall_dmgObj1.OutFaceComponent"), faceCount("wall_dmgObj1.OutSubMesh[1]"));
    EXPECT_EQ(componentCount("wall_dmgObj1.OutEdgeComponent"), 0);

    // Each side face meets the upper faces along one edge.
    set("wall_dmgObj1.CompUpperBorderEdgeFlag", 1);
    // Moves to a new time so that the changed flag is evaluated.
    goTo(lastFrame + 1);
    EXPECT_EQ(componentCount("wall_dmgObj1.OutEdgeComponent"), faceCount("wall_dmgObj1.OutSubMesh[2]"));
}

TEST_F(Damage, EachRateEmitsFromItsOwnFaces)
{
    set("Explosive1.Magnitude", 0);
    addEmitter();
    for (const auto& [rate, z] : {std::pair("crumbler.FrontEmitRate", 0.0), {"crumbler.BackEmitRate", -0.25}}) {
        set(rate, 48);
        play(1, 3);
        ASSERT_GT(particleCount(), 10) << rate;
        for (int i = 0; i < particleCount(); ++i) {
            const MVector place = vector("particle -at position -order " + std::to_string(i) + " -q dust");
            // The front faces lie at z = 0 and the back faces at z = -0.25, so z alone shows which
            // rate was at work.
            EXPECT_NEAR(place.z, z, 1e-5);
            EXPECT_TRUE(std::abs(place.x) <= 2 && std::abs(place.y - 1) <= 1);
        }

        // With the flag off a further frame adds no particles, and those already born stay.
        const int born = particleCount();
        set("crumbler.DamageEmitFlag", 0);
        goTo(4);
        EXPECT_EQ(particleCount(), born);
        set("crumbler.DamageEmitFlag", 1);
        set(rate, 0);
    }
}

TEST_F(Damage, TexturesGateAndColourTheParticles)
{
    set("Explosive1.Magnitude", 0);
    addEmitter();
    // Both checkers have the same layout, so a particle born on a white square of one lies on a
    // red square of the other.
    mel(R"(setAttr crumbler.FrontEmitRate 240; addAttr -ln rgbPP -dt vectorArray dustShape;
           shadingNode -asTexture -name squares checker; setAttr squares.color1 1 1 1;
           shadingNode -asTexture -name paint checker; setAttr paint.color1 1 0 0;
           connectAttr squares.outColor crumbler.textureRate; setAttr crumbler.enableTextureRate 1;
           connectAttr paint.outColor crumbler.particleColor; setAttr crumbler.inheritColor 1)");
    play(1, 3);
    ASSERT_GT(particleCount(), 20);
    for (int i = 0; i < particleCount(); ++i) {
        const std::string particle = " -order " + std::to_string(i) + " -q dust";
        const MVector place = vector("particle -at position" + particle);
        // The wall's middle is at x = 0, y = 1. The white squares are the lower left and upper
        // right quarters, where the two offsets have the same sign.
        EXPECT_GE(place.x * (place.y - 1), 0) << "only the white squares emit";
        EXPECT_TRUE(support::isNear(vector("particle -at rgbPP" + particle), {1, 0, 0}));
    }

    // Losing the colour texture must not stop the emission, which depends on the other texture.
    mel("delete paint");
    const int born = particleCount();
    goTo(4);
    EXPECT_GT(particleCount(), born);
}

TEST_F(Damage, EmissionFromTheDarkAndOpacityFromBrightness)
{
    set("Explosive1.Magnitude", 0);
    addEmitter();
    // Emission now comes from the black squares, where the paint texture shows its second colour.
    // Its brightness is the mean, (0.1 + 0.2 + 0.6) / 3 = 0.3, and the inversion makes the opacity
    // 0.7.
    mel(R"(setAttr crumbler.FrontEmitRate 240; addAttr -ln opacityPP -dt doubleArray dustShape;
           shadingNode -asTexture -name squares checker;
           shadingNode -asTexture -name paint checker; setAttr paint.color2 0.1 0.2 0.6;
           connectAttr squares.outColor crumbler.textureRate; connectAttr paint.outColor crumbler.particleColor;
           setAttr crumbler.enableTextureRate 1; setAttr crumbler.emitFromDark 1;
           setAttr crumbler.inheritOpacity 1; setAttr crumbler.useLuminance 1; setAttr crumbler.invertOpacity 1)");
    play(1, 3);
    ASSERT_GT(particleCount(), 20);
    for (int i = 0; i < particleCount(); ++i)
        EXPECT_NEAR(numbers("particle -at opacityPP -order " + std::to_string(i) + " -q dust").at(0), 1 - 0.3, 1e-6);
}

TEST_F(Damage, NodesWithoutInputsEvaluateToNothing)
{
    // The emit flag is on, so it is the missing input that keeps the particle count at 0.
    mel("createNode DamageObject -n object; createNode DamageEmit -n emitter; setAttr emitter.DamageEmitFlag 1;"
        "particle -name dust; connectDynamic -emitters emitter dust");
    play(1, 3);
    for (const char* output : {"object.OutMesh", "object.RefMesh", "emitter.OutMesh"})
        EXPECT_EQ(faceCount(output), 0) << output;
    EXPECT_EQ(particleCount(), 0);
}

} // namespace
