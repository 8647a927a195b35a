/*
 * Checks how a recorded take is written, read back and turned into meshes by the DamageObject and
 * DamageEmit nodes of the fixture. Tests make frames with frameAt or rising, hand them to
 * playTake, move the time and look at the nodes' outputs. In the rising take, frame n has height n
 * * n, so a height tells which frame, or which blend of two, was shown. Two tests do without
 * playback: one compares the written bytes, the other fills mesh builders directly from frames.
 */
#include "MeshContents.h"
#include "Tetrahedron.h"

#include "core/geometry/MeshBuilder.h"

#include <maya/MFnMeshData.h>
#include <maya/MFnSingleIndexedComponent.h>
#include <maya/MItMeshEdge.h>

namespace {

using support::isNear;
using DamagePlayback = Tetrahedron;

// Gives the bytes of the values as they lie in memory, with nothing between them. The type chosen
// sets the width of a field, so an int in place of a short would move everything behind it.
template <class Number>
std::string fields(std::initializer_list<Number> values)
{
    return {reinterpret_cast<const char*>(values.begin()), values.size() * sizeof(Number)};
}

TEST_F(DamagePlayback, AFrameWritesOnlyTheSectionsThatChanged)
{
    MeshFrame frame = frameAt(1);
    // Without UV values no bytes are written for them, and their slot in the list of section
    // places holds -9999. The UV counts still get a section of their own.
    frame.uValues = frame.vValues = MFloatArray();
    frame.uvIds.clear();
    frame.uvCounts = MIntArray(4, 0);
    frame.visible.set(1, false);

    const std::string translation = fields<double>({1, 0, 0});
    // The length of the bits, then one byte for the four faces: 0x0d is binary 1101, so face 1 is
    // hidden and the others are visible.
    const std::string faceBits = fields<int>({1}) + "\x0d";
    // The numbers beside the sections are their places in the file. Each is the previous place
    // plus the section's size: 12 floats at 536 take 48 bytes, so the next section starts at 584.
    const std::string first = fields<float>({0, 1, 0, 0, 1, 2, 2, 1, 0, 0, -1, 0}) +                 // 536
                              fields<float>({0, 0, 0, 0, 0, 2, 2, 0, 0, 0, -2, 0}) +                 // 584
                              fields<int>({4, 10, 11, 12, 13}) + fields<char>({0, 1, 2, 3}) +        // 632
                              fields<int>({4, 12, 3, 3, 3, 3, 0, 1, 2, 1, 3, 2, 0, 2, 3, 0, 3, 1}) + //
                              fields<int>({4, 0, 0, 0, 0, 0}) + translation +                        // 728, 752
                              fields<int>({1}) + fields<double>({1, 0, 0}) +                         // 776
                              fields<int>({4, 4}) + fields<char>({0, 0, 0, 1, 0, 0}) + faceBits +    // 804
                              fields<std::int64_t>({536, 632, -9999, 728, 752, 584, 776});
    // The equal second frame writes its translation again, at 879, and otherwise refers to the
    // places of the first. It adds 24 bytes of translation and a record of 75, which brings the
    // file to 978.
    const std::string second = translation +                                        // 879
                               fields<int>({4, 4}) + std::string(6, 1) + faceBits + // 903
                               fields<std::int64_t>({536, 632, -9999, 728, 879, 584, 776});
    // Written behind the frames, so it can list the places of both frame records, 804 and 903.
    const std::string block = fields<int>({fileId, 0x1073C3, 2}) + fields<double>({1}) + // 978
                              fields<short>({5}) + fields<std::int64_t>({804, 903});
    // The comparison starts at the 8 bytes that hold the place of the block, and what lies before
    // them is not checked.
    EXPECT_EQ(writeTake({frame, frame}).substr(528), fields<std::int64_t>({978}) + first + second + block);
}

TEST_F(DamagePlayback, TheTimingChoosesTheFramesAndTheirBlend)
{
    playTake(rising());
    const struct {
        double time, start, stretch, blur, shutter, step, objectHeight, emitHeight;
    } cases[] = {{12, 10, 1, 1, 0, 1, 4, 4},     {9.4, 10, 1, 1, 0, 1, 0, 0},    {6, 1, 0.5, 1, 0, 1, 4, 4},
                 {7, 1, 0.5, 1, 0, 1, 6.5, 6.5}, {3.75, 1, 1, 0, 0, 1, 9, 9},    {3.75, 1, 1, 1, 1, 1, 7.75, 7.75},
                 {2, 1, 1, 1, 0, 0.5, 9, 1},     {1.375, 1, 4, 1, 0, 1, 21, 21}, {1e12, 1, 1, 1, 0, 1, 49, 49}};
    // The take position is time * stretch - start in the stretched cases: 7 * 0.5 - 1 = 2.5,
    // halfway from 4 to 9, gives 6.5. Without blur 2.75 goes to the nearest frame, 3. A playback
    // step of 0.5 moves the object to frame 3 but leaves the emitter at frame 1. Times before the
    // start or past the end hold the first or last frame.
    for (const auto& c : cases) {
        mel("playbackOptions -by " + std::to_string(c.step));
        for (const std::string name : {"object", "emit"}) {
            set(name + ".PlayBackStart", c.start);
            set(name + ".TimeStretch", c.stretch);
            set(name + ".MotionBlurFlag", c.blur);
            set(name + ".ShutterTiming", c.shutter);
        }
        // Leaves the previous case's time first. Two cases in a row use 3.75, and without this
        // step the second would bring no change of time.
        goTo(0);
        goTo(c.time);
        EXPECT_NEAR(heightOf("object"), c.objectHeight, 1e-5) << c.time;
        EXPECT_NEAR(heightOf("emit"), c.emitHeight, 1e-5) << c.time;
    }

    // A blended mesh does not pass for the frame that was loaded last.
    goTo(3.25);
    // Evaluates the node, so that the blend of frames 2 and 3 is really loaded before the blur
    // goes off. Frame 3 alone, shown next, must have its full height of 9.
    heightOf("object");
    set("object.MotionBlurFlag", 0);
    goTo(4);
    EXPECT_EQ(heightOf("object"), 9);
    EXPECT_TRUE(isNear(vector("getAttr object.OutTranslation"), {9, 0, 0}));
}

TEST_F(DamagePlayback, AFrameShownBeforeLiveUseIsShownAgainFromTheTake)
{
    playTake(rising());
    mel(R"(createNode transform -n source; createNode transform -n piece;
           connectAttr source.translate object.InTranslation; connectAttr object.OutTranslation piece.translate;
           setAttr object.MotionBlurFlag 0; setAttr source.translate 7 7 7)");
    const auto translation = [&] {
        // Pulls the mesh first, so that the node has computed the current frame before its
        // translation is read.
        heightOf("object");
        return vector("getAttr object.OutTranslation");
    };
    goTo(3);
    EXPECT_TRUE(isNear(translation(), {4, 0, 0}));
    set("take.RecordFlag", 0);
    // Live use passes the input translation through. The node must then no longer take frame 2 for
    // the one on show, or 7 7 7 would remain when the take is played again at the same time.
    EXPECT_TRUE(isNear(translation(), {7, 7, 7})) << "live";
    set("take.RecordFlag", 2);
    EXPECT_TRUE(isNear(translation(), {4, 0, 0})) << "the same frame played again";
}

TEST_F(DamagePlayback, FacesChangeAtEqualCountsAndAnEmptyFrameShowsThePlaceholder)
{
    std::vector<MeshFrame> frames(3, frameAt(0));
    // Turns the first face into a border face without changing any count, so only the kinds reveal
    // that the faces must be built anew.
    frames[1].faceKinds[0] = 3;
    frames[2].visible = BitSet(4);
    playTake(frames);
    set("object.BorderFlag", 0);
    goTo(3);
    // With no visible face the node shows its placeholder, which is recognised by this height.
    EXPECT_EQ(heightOf("object"), 100000);
    EXPECT_EQ(meshPoints("object.RefMesh").at(0).y, 100000);
    goTo(2);
    // With the border off, frame 1 loses faces 0 and 3, while frame 0 loses only face 3.
    EXPECT_EQ(faceCount("object.OutMesh"), 2);
    goTo(1);
    EXPECT_EQ(faceCount("object.RefMesh"), 3);
}

// Only the points change from frame to frame, so the rest of the first frame read serves every later one.
TEST_F(DamagePlayback, FramesShowWhatTheyShareWithTheFrameBefore)
{
    playTake(rising());
    // Steps forwards, backwards and far ahead, so that a later frame is reached from several
    // others. Time 4 shows frame 3, with height 9.
    for (const int time : {2, 3, 4, 3, 8}) {
        SCOPED_TRACE(time);
        goTo(time);
        EXPECT_EQ(heightOf("object"), (time - 1) * (time - 1));
        EXPECT_EQ(meshPoints("object.RefMesh").at(2), MPoint(2, 0, 0));
        EXPECT_EQ(MeshContents(data("object.OutMesh")).uvs.at(0).size(), 12u);
        MVector normal;
        MFnMesh(data("object.OutMesh")).getFaceVertexNormal(0, 0, normal, MSpace::kObject);
        EXPECT_TRUE(isNear(normal, {1, 0, 0}));
    }
}

TEST_F(DamagePlayback, EachMeshGetsItsOwnFinish)
{
    playTake(rising());
    mel(R"(createNode groupId -n cracks; setAttr object.SubBackOffsetU 2;
           for ($node in {"object", "emit"}) {
               connectAttr cracks.groupId ($node + ".PolyGrpId[2]");
               for ($i in {0, 5})
                   connectAttr ($node + ".OutSubMesh[" + $i + "]") (`createNode mesh` + ".inMesh");
           })");
    goTo(3);
    // The first pull of a sub-mesh has to come before the count below, because it creates the
    // elements for the reference sub-meshes, here 0 and 5.
    data("object.OutSubMesh[0]");
    EXPECT_EQ(plug("object.RefSubMesh").numElements(), 2u) << "the reference meshes come with the first sub-mesh";
    const auto group = static_cast<unsigned>(get("cracks.groupId"));
    const struct {
        const char* mesh;
        int faces, uvs;
        float firstU;
        double height;
        bool isGrouped;
    } cases[] = {{"object.OutMesh", 4, 12, 0, 4, true},       {"object.RefMesh", 4, 12, 0, 0, true},
                 {"emit.OutMesh", 4, 12, 0, 4, true},         {"emit.RefMesh", 4, 0, 0, 0, false},
                 {"object.OutSubMesh[0]", 1, 3, 0, 4, false}, {"object.OutSubMesh[5]", 3, 9, 5, 4, false},
                 {"object.RefSubMesh[5]", 3, 0, 0, 0, false}, {"emit.OutSubMesh[5]", 3, 12, 0, 4, false}};
    // Element 5 holds the faces that have no element of their own, here 1 to 3. In the object its
    // first u is 3 plus the back offset of 2, which is 5. The emitter's sub-mesh keeps all 12 UVs
    // and takes no offset.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mesh);
        const MObject mesh = data(c.mesh);
        MFloatArray u, v;
        MFnMesh(mesh).getUVs(u, v);
        EXPECT_EQ(faceCount(c.mesh), c.faces);
        EXPECT_EQ(static_cast<int>(u.length()), c.uvs);
        EXPECT_EQ(u.length() > 0 ? u[0] : 0, c.firstU);
        EXPECT_EQ(meshPoints(c.mesh).at(0).y, c.height);
        ASSERT_EQ(MFnMeshData(mesh).hasObjectGroup(group), c.isGrouped);
        if (c.isGrouped) {
            // The group must hold the face of kind 2, which is face 2 in this take.
            EXPECT_EQ(MFnSingleIndexedComponent(MFnMeshData(mesh).objectGroupComponent(group)).element(0), 2);
        }
    }

    for (const auto& [name, isSmooth] :
         {std::pair("object.OutMesh", false), {"object.RefMesh", false}, {"emit.OutMesh", true}}) {
        MObject mesh = data(name);
        EXPECT_EQ(MItMeshEdge(mesh).isSmooth(), isSmooth) << name;
    }

    // Only vertex 0 has a vector, and a side face does not take it.
    const auto normalAt = [&](int face, int vertex) {
        MVector normal;
        MFnMesh(data("object.OutMesh")).getFaceVertexNormal(face, vertex, normal, MSpace::kObject);
        return normal;
    };
    EXPECT_TRUE(isNear(normalAt(0, 0), {1, 0, 0}));
    EXPECT_TRUE(isNear(normalAt(0, 1), {0, 1, 0}));
    // Face 2 lies in the plane z = 0, so its own normal points along -z, although it shares vertex
    // 0 with the upper face.
    EXPECT_TRUE(isNear(normalAt(2, 0), {0, 0, -1}));
}

TEST_F(DamagePlayback, AFrameShownAlreadyIsSplitAsItWasBuilt)
{
    playTake(rising());
    mel(R"(for ($node in {"object", "emit"}) {
               setAttr ($node + ".MotionBlurFlag") 0;
               connectAttr ($node + ".OutSubMesh[0]") (`createNode mesh` + ".inMesh");
           })");
    goTo(3);
    const float firstU = MeshContents(data("object.OutSubMesh[0]")).uvs.at(0).at(0);
    // Set between two evaluations that show the same frame, so that the second splits the meshes without building.
    mel(R"(setAttr object.SubFrontOffsetU 2;
           for ($node in {"object", "emit"})
               connectAttr ($node + ".OutSubMesh[4]") (`createNode mesh` + ".inMesh");)");
    // Without blur 3.2 still means frame 2, so the node evaluates again but has no new frame to
    // build.
    goTo(3.2);
    EXPECT_EQ(MeshContents(data("object.OutSubMesh[0]")).uvs.at(0).at(0), firstU + 2);

    const std::vector<std::string> parts = {"object.OutSubMesh[0]", "object.OutSubMesh[4]", "object.RefSubMesh[0]",
                                            "object.RefSubMesh[4]", "emit.OutSubMesh[0]",   "emit.OutSubMesh[4]",
                                            "emit.RefSubMesh[0]",   "emit.RefSubMesh[4]"};
    std::vector<MeshContents> split;
    for (const std::string& part : parts)
        split.emplace_back(data(part));
    // Showing another frame and coming back makes the node build frame 2 anew, with the same
    // settings as in the split above.
    goTo(4);
    goTo(3);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const MeshContents built(data(parts[i]));
        EXPECT_EQ(split[i], built) << parts[i];
        // Two empty meshes would also be equal, so the parts must have faces.
        EXPECT_FALSE(built.faces.at(0).empty()) << parts[i];
    }
}

// Maya refuses a face of two corners, so the mesh does not hold what the builder has: the builder keeps it.
TEST_F(DamagePlayback, AFrameThatMayaRefusesIsStillSplitFromTheBuilder)
{
    MeshFrame frame = frameAt(1);
    // The last face loses a corner, so the lists shrink to 3 + 3 + 3 + 2 = 11 entries and still
    // match the counts.
    frame.polygonCounts[3] = 2;
    frame.uvCounts[3] = 2;
    frame.polygonConnects.setLength(11);
    frame.uvIds.setLength(11);
    playTake({frame});
    mel(R"(setAttr object.MotionBlurFlag 0;
           connectAttr object.OutSubMesh[0] (`createNode mesh` + ".inMesh");
           connectAttr object.OutSubMesh[4] (`createNode mesh` + ".inMesh");)");
    goTo(2);
    EXPECT_EQ(faceCount("object.OutMesh"), 0);
    mel("connectAttr object.OutSubMesh[2] (`createNode mesh` + \".inMesh\")");
    // The take has a single frame, which is held at both times, so the new sub-mesh can come only
    // from what was built before.
    goTo(2.2);
    EXPECT_EQ(faceCount("object.OutSubMesh[0]"), 1);
    EXPECT_EQ(faceCount("object.OutSubMesh[2]"), 1);
}

TEST_F(DamagePlayback, NoSpoiltByteCrashesANodeOrOutlastsItsFile)
{
    const std::vector<MeshFrame> frames = {frameAt(0), frameAt(1)};
    const std::string sound = writeTake(frames);
    playTake(frames);
    mel(R"(setAttr object.OutputComponentsFlag 1; setAttr object.CompUpperBorderFaceFlag 1;
           connectAttr object.OutSubMesh[0] (`createNode mesh` + ".inMesh"))");
    const auto show = [&](const std::string& bytes) {
        // Takes the nodes off the take and evaluates them in that state before the file is
        // replaced, so that they read the new bytes when playback is turned on again.
        mel("setAttr take.RecordFlag 0; setAttr object.ActiveFlag 0; getAttr take.RecordIndex[0]; refresh");
        writeFile("take.vrk", bytes);
        mel("setAttr take.RecordFlag 2; setAttr object.ActiveFlag 1");
        // Lies between frames 0 and 1, so both are read and blended.
        goTo(1.25);
    };
    // A step of 5 falls on a different byte of the 4 and 8 byte fields each time. Both extremes
    // are tried there, since a zero shrinks a count or place and 0xff makes it large or negative.
    for (std::size_t position = 520; position < sound.size(); position += 5) {
        for (const char value : {'\x00', '\xff'}) {
            std::string spoilt = sound;
            spoilt[position] = value;
            show(spoilt);
            ASSERT_LE(faceCount("object.OutMesh"), 4) << position;
        }
    }
    EXPECT_TRUE(support::contains(takeOutput(), "frame 1 is cut off or damaged"));
    // After all the spoilt files the sound one must play as if nothing had happened: a quarter of
    // the way from height 0 to 1 is 0.25.
    show(sound);
    EXPECT_EQ(heightOf("object"), 0.25);
}

// A live frame hands its arrays to the builder, a played one is copied from the cache; both must build the same faces.
TEST_F(DamagePlayback, TakingOverAFrameFillsAsCopyingItDoes)
{
    const auto items = [](const auto& array) { return itemsOf(array); };
    struct Case {
        std::vector<int> hidden;
        bool withBorder;
        bool withUVs;
    };
    // The cases cover nothing hidden, a dropped border, missing UVs and no visible face at all,
    // where the lists of faces end up empty.
    for (const auto& [hidden, withBorder, withUVs] :
         {Case{{}, true, true}, Case{{1}, false, true}, Case{{0, 2}, true, false}, Case{{0, 1, 2, 3}, true, true}}) {
        MeshFrame frame = frameAt(3);
        for (const int face : hidden)
            frame.visible.set(face, false);
        if (!withUVs)
            frame.uValues = frame.vValues = MFloatArray(), frame.uvCounts = frame.uvIds = MIntArray();

        MeshBuilder copied;
        MeshBuilder takenOver;
        takenOver.polygonConnects = MIntArray(99, 7); // a builder's last frame must not linger
        const MIntArray copiedIds = frame.fill(copied, withBorder);
        // The temporary copy selects the fill that takes over the arrays. The frame itself stays
        // whole, and its points and UV values are compared below.
        const MIntArray takenIds = MeshFrame(frame).fill(takenOver, withBorder);

        EXPECT_EQ(items(takenIds), items(copiedIds));
        EXPECT_EQ(takenOver.polygonCount, copied.polygonCount);
        // Hiding faces does not remove vertices, so the count stays 4 even with no face left.
        EXPECT_EQ(takenOver.vertexCount, 4);
        EXPECT_EQ(items(takenOver.polygonConnects), items(copied.polygonConnects));
        EXPECT_EQ(items(takenOver.uvIds), items(copied.uvIds));
        EXPECT_EQ(items(takenOver.uvCounts), items(copied.uvCounts));
        EXPECT_EQ(items(takenOver.faceIds), items(copied.faceIds));
        EXPECT_EQ(items(takenOver.polygonCounts), items(copied.polygonCounts));
        EXPECT_EQ(items(takenOver.points), items(frame.points));
        EXPECT_EQ(items(takenOver.uValues), items(frame.uValues));
    }
    MeshBuilder oneFace;
    MeshFrame frame = frameAt(0);
    for (const int face : {0, 2, 3})
        frame.visible.set(face, false);
    // Only face 1 is left, so its entries must move to the front of each list: id 11, the second
    // three vertices and the UVs 3 to 5.
    EXPECT_EQ(items(std::move(frame).fill(oneFace, true)), std::vector<int>{11});
    EXPECT_EQ(items(oneFace.polygonConnects), (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(items(oneFace.uvIds), (std::vector<int>{3, 4, 5}));
}

} // namespace
