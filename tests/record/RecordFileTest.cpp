/*
 * Checks the take format from both sides: bytes written must equal a take laid out by hand, and
 * damaged, foreign or cut-off content must be refused with a message. A take starts with a header
 * holding one slot per key; writing a block appends it and enters its position in the slot, and
 * reading follows that position back. The same file object keeps the write position and any
 * failure for the writers that use it, until a new header begins the next take. The tests also
 * cover the limit of 2 GiB and the rule of one recording per file.
 */
#include "FileBytes.h"
#include "record/VoGlueRec.h"
#include "record/file/RecordBlock.h"
#include "record/file/RecordHeader.h"
#include "support/SceneTest.h"

#include <maya/MFloatPointArray.h>
#include <maya/MPointArray.h>
#include <maya/MVectorArray.h>

#include <limits>

namespace {

using support::contains;
using support::isNear;

class RecordFileTest : public support::SceneTest {
protected:
    std::shared_ptr<RecordFile> create() { return RecordFile::open(take().c_str(), RecordFile::Access::Write); }
    std::shared_ptr<RecordFile> reopen() { return RecordFile::open(take().c_str(), RecordFile::Access::Read); }
    std::filesystem::path take() const { return workspace() / "take.vrk"; }

    std::shared_ptr<RecordFile> holding(const std::string& content)
    {
        writeFile("take.vrk", content);
        return reopen();
    }

    // ReplaceLast on the cleared record creates the first frame. The nines that Append adds are
    // overwritten at once, so they must not turn up in the file.
    static VoGlueRec twoFrames()
    {
        VoGlueRec record;
        record.Clear();
        record.ReplaceLast({1, 2, 3}, {0.5f, 0, 0});
        record.Append({9, 9, 9}, {9, 9, 9});
        record.ReplaceLast({4, 5, 6}, {0, -1, 0});
        return record;
    }
};

/// Writes zeros up to that many bytes short of 2 GiB, the edge of what a take can hold.
void writeAllBut(RecordWriter& out, std::size_t shortBy)
{
    const std::vector<std::uint8_t> megabyte(1 << 20);
    // 2047 whole megabytes and the rest of one more make 2^31 - shortBy bytes, so shortBy may be
    // at most 2^20.
    for (int i = 0; i < 2047; ++i)
        out.bytes(megabyte);
    out.bytes(std::span(megabyte).subspan(shortBy));
}

TEST_F(RecordFileTest, ATakeHasTheBytesLaidOutByHand)
{
    const auto file = create();
    const RecordHeader header = RecordHeader::write(*file, handFileId, {0, 3});
    // These are the places of the slots, not of blocks. The header has 524 bytes before its
    // entries, and an entry is a key of 4 bytes followed by a slot of 8: the slots lie at 524 + 4
    // = 528 and 528 + 12 = 540.
    EXPECT_EQ(header.positions, (std::unordered_map<int, int>{{0, 528}, {3, 540}}));

    // The index goes in as the place of the slot and comes back as the place of the block, 548,
    // which is the end of the header: 524 + 2 * 12.
    int index = 540;
    EXPECT_TRUE(twoFrames().Write(*file, header.fileId(), index, "glue1"));
    EXPECT_EQ(index, handBlock);
    // The file is still open here, so a finished block must have reached the disk without waiting
    // for the close.
    EXPECT_EQ(readFile(take()), takeByHand());
    EXPECT_EQ(takeOutput(), "VoGlueRec::Write Data -- START \nFileIndex: 548\n");
}

TEST_F(RecordFileTest, EveryKindOfFieldIsLittleEndianAndUnpaddedBothWays)
{
    // The int16 follows the single byte directly, at position 1. An offset is an int in memory but
    // takes 8 bytes in the file, with the sign carried through: -9999 becomes f1d8 and six times
    // ff.
    const std::string bytes = hex("7f feff f1d8ffffffffffff 0102 0a00000000000000 fdffffff 0000c03f 00000000000004c0"
                                  "0000803f 00000040 00004040  000000000000f03f 0000000000000040 0000000000000840");
    {
        const auto file = create();
        RecordWriter out(*file);
        out.uint8(127);
        out.int16(-2);
        out.offset(-9999);
        out.bytes(std::vector<std::uint8_t>{1, 2});
        out.offsets(std::vector{10});
        out.int32s(MIntArray(1, -3));
        out.float32s(MFloatArray(1, 1.5f));
        out.float64s(MDoubleArray(1, -2.5));
        // The fourth coordinate, 7, is not stored; reading sets it to 1.
        out.float32Triples(MPointArray(1, MPoint(1, 2, 3, 7)));
        out.float64Triples(MVectorArray(1, MVector(1, 2, 3)));
    }
    EXPECT_EQ(readFile(take()), bytes);

    const auto file = holding(bytes);
    RecordReader in(*file, 0);
    EXPECT_EQ(in.uint8(), 127);
    EXPECT_EQ(in.int16(), -2);
    EXPECT_EQ(in.offset(), -9999);
    std::vector<std::uint8_t> flags;
    std::vector<int> offsets;
    MIntArray ints;
    MFloatArray floats;
    MDoubleArray doubles;
    MFloatPointArray points;
    MVectorArray vectors;
    in.bytes(flags, 2);
    in.offsets(offsets, 1);
    in.int32s(ints, 1);
    in.float32s(floats, 1);
    in.float64s(doubles, 1);
    in.float32Triples(points, 1);
    in.float64Triples(vectors, 1);
    ASSERT_TRUE(in.ok());
    EXPECT_EQ(flags, (std::vector<std::uint8_t>{1, 2}));
    EXPECT_EQ(offsets, std::vector{10});
    EXPECT_EQ(std::tuple(ints[0], floats[0], doubles[0]), std::tuple(-3, 1.5f, -2.5));
    EXPECT_EQ(points[0], MFloatPoint(1, 2, 3, 1));
    EXPECT_EQ(vectors[0], MVector(1, 2, 3));

    // So many triples would take about 48 GB, a size that does not fit an int. The read must fail
    // without trying, and it empties the array that held one vector before.
    in.float64Triples(vectors, std::numeric_limits<int>::max());
    EXPECT_FALSE(in.ok());
    EXPECT_EQ(vectors.length(), 0u);
}

TEST_F(RecordFileTest, ALargeArrayIsWrittenAndReadAsAWholeOrNotAtAll)
{
    MIntArray ints;
    MVectorArray vectors;
    std::string expected;
    for (int i = 0; i < 100000; ++i) {
        ints.append(i * 7 - 3);
        // The bytes are taken as they lie in memory, which matches the file on a little-endian
        // machine.
        expected += std::string(reinterpret_cast<const char*>(&ints[i]), 4);
    }
    for (int i = 0; i < 10000; ++i) {
        vectors.append(MVector(i, -0.5 * i, 1.0 / (i + 1)));
        for (const double coordinate : {vectors[i].x, vectors[i].y, vectors[i].z})
            expected += std::string(reinterpret_cast<const char*>(&coordinate), 8);
    }
    {
        const auto file = create();
        RecordWriter out(*file);
        out.int32s(ints);
        out.float64Triples(vectors);
    }
    EXPECT_EQ(readFile(take()), expected);
    {
        const auto file = reopen();
        RecordReader in(*file, 0);
        MIntArray intsRead;
        MVectorArray vectorsRead;
        in.int32s(intsRead, 100000);
        in.float64Triples(vectorsRead, 10000);
        ASSERT_TRUE(in.ok());
        EXPECT_EQ(itemsOf(intsRead), itemsOf(ints));
        EXPECT_EQ(itemsOf(vectorsRead), itemsOf(vectors));
        // Everything has been read, so one more vector is too many. The array must come back
        // empty, not with the vectors of the last read.
        in.float64Triples(vectorsRead, 1);
        EXPECT_EQ(vectorsRead.length(), 0u) << "past the end";
    }

    // With room for a part of it, none of it is written.
    const auto file = RecordFile::open("/dev/null", RecordFile::Access::Write);
    RecordWriter out(*file);
    writeAllBut(out, 200000);
    const int end = out.position();
    out.int32s(ints);
    EXPECT_EQ(out.position(), end);
    EXPECT_FALSE(out.flush());
}

TEST_F(RecordFileTest, GlueMotionIsReadBackAndInterpolated)
{
    VoGlueRec record;
    // A record without frames has no pose, so poseAt returns nothing that could be dereferenced.
    EXPECT_FALSE(record.poseAt(0));
    ASSERT_TRUE(record.Read(*holding(takeByHand() + "bytes that nothing points to"), handFileId, handBlock, "glue1"));
    EXPECT_EQ(takeOutput(), "FileIndex: 548\n");
    EXPECT_EQ(record.fileId(), handFileId);

    // A quarter of the way from (1, 2, 3) to (4, 5, 6) adds 0.75 to each coordinate. The rotation
    // is blended in the same way, per component: 0.75 * 0.5 = 0.375 and 0.25 * -1 = -0.25.
    EXPECT_TRUE(isNear(record.poseAt(0.25)->translation, {1.75, 2.75, 3.75}));
    EXPECT_TRUE(isNear(record.poseAt(0.25)->rotation, {0.375, -0.25, 0}));
    // Times before the first frame hold its pose. NaN fails every comparison, so it needs care to
    // end up here and not at an index made from it.
    for (const double before : {0.0, -2.5, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_TRUE(isNear(record.poseAt(before)->translation, {1, 2, 3}));
    // From the last frame on its pose is held, even for a time far too large to be converted to an
    // int.
    for (const double after : {1.0, 1.5, 1e300})
        EXPECT_TRUE(isNear(record.poseAt(after)->translation, {4, 5, 6}));

    record.Clear();
    EXPECT_EQ(record.fileId(), -9999);
    EXPECT_FALSE(record.poseAt(0));
}

TEST_F(RecordFileTest, AGlueRecordWithoutFramesIsAValidBlock)
{
    // The slot of the only key. The block follows the header at 524 + 12 = 536, and Write leaves
    // that position in index for the read below.
    int index = 528;
    {
        const auto file = create();
        RecordHeader::write(*file, 7, {0});
        VoGlueRec().Write(*file, 7, index, "glue1");
    }
    EXPECT_EQ(readFile(take()).substr(536), hex("07000000 ac731000 00000000 0000000000000000"));

    // Starts with two frames, so that a count of 0 shows they were replaced by the empty block.
    VoGlueRec record = twoFrames();
    EXPECT_TRUE(record.Read(*reopen(), 7, index, "glue1"));
    EXPECT_EQ(record.frameCount(), 0);
}

TEST_F(RecordFileTest, ABadBlockIsRejectedWithItsReasonAndLeavesNoFrames)
{
    const std::string good = takeByHand();
    // The block starts with its file id, node type and frame count, 4 bytes each, which is why the
    // count is patched at handBlock + 8. An unfilled slot holds 0, which leads to the start of the
    // file: the time stamp there passes as the file id, and the zeros after it are then refused as
    // a node type. With a count of 3 the block would need 20 + 3 * 24 = 92 bytes, but only 68 are
    // there.
    const struct {
        const char* name;
        std::string content;
        int offset;
        const char* message;
    } cases[] = {
        {"beyond the end", good, 9000, "glue1 - Bad File Index \n"},
        {"negative offset", good, -4, "glue1 - Bad File Index \n"},
        {"another take", patched(good, handBlock, "45"), handBlock, "glue1 - Bad File ID \n"},
        {"never written", good, 0, "Bad Node Type \nglue1 - 1078188 --- File: 0\n"},
        {"negative count", patched(good, handBlock + 8, "ffffffff"), handBlock, "cut off or damaged"},
        {"huge count", patched(good, handBlock + 8, "ffffff7f"), handBlock, "cut off or damaged"},
        {"one frame too many", patched(good, handBlock + 8, "03"), handBlock, "cut off or damaged"},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.name);
        VoGlueRec record;
        // A good read comes first, so that there are frames and a file id for the failed read to
        // clear.
        record.Read(*holding(good), handFileId, handBlock, "glue1");
        EXPECT_FALSE(record.Read(*holding(bad.content), handFileId, bad.offset, "glue1"));
        EXPECT_TRUE(contains(takeOutput(), bad.message));
        EXPECT_EQ(record.frameCount(), 0);
        EXPECT_EQ(record.fileId(), -9999);
    }
}

TEST_F(RecordFileTest, EachKindOfBlockHasItsOwnTypesAndMessages)
{
    // Here the whole file is the 8 bytes of stamp, a file id and a node type, and 1 is the id
    // asked for.
    const auto outcome = [&](BlockKind kind, const char* stamp, int offset = 0) {
        const bool read = readRecordBlock(*holding(hex(stamp)), kind, 1, offset, "node1", [](RecordReader&) {});
        return read ? "read" : takeOutput();
    };
    EXPECT_EQ(outcome(BlockKind::Debris, "01000000 b0731000"), "read");
    // The type found in the file is printed unsigned, so ffffffff appears as 4294967295.
    EXPECT_EQ(outcome(BlockKind::Debris, "01000000 ffffffff"), "Bad Node Type \nnode1  1078192 --- File: 4294967295\n");
    // Damage blocks may carry either of two types, 0x1073C3 or 0x1073B1. The message for a wrong
    // one names the first, 1078211.
    EXPECT_EQ(outcome(BlockKind::Damage, "01000000 c3731000"), "read");
    EXPECT_EQ(outcome(BlockKind::Damage, "01000000 b1731000"), "read");
    EXPECT_EQ(outcome(BlockKind::Damage, "01000000 b0731000"), "Bad Node Type \n1078211 --- File: 1078192\n");
    EXPECT_EQ(outcome(BlockKind::Damage, "02000000 c3731000"), "Bad File ID \n");
    // Offset 9 lies beyond the 8 bytes of the file.
    EXPECT_EQ(outcome(BlockKind::Damage, "01000000 c3731000", 9), "Bad File Index \n");
}

TEST_F(RecordFileTest, AFileCutOffAnywhereIsRejectedWithAMessage)
{
    const std::string good = takeByHand();
    for (std::size_t length = 0; length < good.size(); ++length) {
        const auto file = holding(good.substr(0, length));
        const auto header = RecordHeader::read(*file);
        // The header needs all of its 548 bytes. From there on it can be read, and it is the block
        // that turns out to be cut off, even at exactly 548, where nothing of it is left.
        EXPECT_EQ(header.has_value(), length >= handBlock) << length;
        if (header) {
            // After reading, positions holds what the slots contain, so key 3 leads straight to
            // the block.
            EXPECT_FALSE(VoGlueRec().Read(*file, header->fileId(), header->positions.at(3), "glue1")) << length;
        }
        EXPECT_TRUE(contains(takeOutput(), "cut off or damaged")) << length;
    }
}

TEST_F(RecordFileTest, ABlockNeedsAnEmptySlotOfTheCurrentTake)
{
    const auto file = create();
    // The slot is passed by value, so the position that Write returns in it is dropped and the
    // same slot can be tried again.
    const auto write = [&](int slot) { return bool(twoFrames().Write(*file, handFileId, slot, "glue1")); };

    // A longer take, begun again: its bytes stay in the file, but the new take does not start after them.
    RecordHeader::write(*file, 1, {0, 1, 2});
    EXPECT_TRUE(write(540) && write(552));
    RecordHeader::write(*file, handFileId, {0, 3});
    takeOutput();

    // None of these is a slot of the new take: 0 is its start, 530 lies inside the slot at 528,
    // and 552 was the third slot of the longer take.
    for (const int noSlot : {0, 530, 552}) {
        EXPECT_FALSE(write(noSlot));
        EXPECT_TRUE(contains(takeOutput(), "glue1 - Not recorded"));
    }
    EXPECT_TRUE(write(540));
    // The slot was filled by the line above, and a second block must not replace the first.
    EXPECT_FALSE(write(540));

    const std::string content = readFile(take());
    // The size is still that of the longer take: a header of 524 + 3 * 12 = 560 bytes and two
    // blocks of 68. The new take covers the first 616 bytes, and the refused writes have left no
    // trace in them.
    EXPECT_EQ(content.size(), 560u + 2 * 68);
    EXPECT_EQ(content.substr(0, takeByHand().size()), takeByHand());
}

TEST_F(RecordFileTest, AFileTakesOneTakeAtATimeUnderAnyOfItsNames)
{
    const auto first = create();
    RecordHeader::write(*first, handFileId, {0, 3});
    // Brings the header to the disk, so that there is content which a refused open could damage.
    EXPECT_TRUE(first->flush());
    const std::string header = readFile(take());

    std::filesystem::create_directory(workspace() / "sub");
    std::filesystem::create_symlink(take(), workspace() / "link.vrk");
    // Three names for one file, so comparing paths as text would not be enough to find the
    // recording in progress.
    for (const std::filesystem::path& name : {take(), workspace() / "sub/../take.vrk", workspace() / "link.vrk"}) {
        EXPECT_EQ(RecordFile::open(name.c_str(), RecordFile::Access::Write), nullptr) << name;
        EXPECT_EQ(takeOutput(),
                  "OPEN FOR WRITE: " + name.string() + " -- FAILED (another take is being recorded into it) \n");
    }
    // The refusal must come before the file is emptied for writing.
    EXPECT_EQ(readFile(take()), header);
    EXPECT_NE(reopen(), nullptr) << "a take being written can be read";

    // The pointer is still held, so it is close() that frees the file for the next take.
    first->close();
    EXPECT_NE(create(), nullptr);
}

TEST_F(RecordFileTest, ATakeStopsBeforeItsPositionsWouldWrap)
{
    const auto file = RecordFile::open("/dev/null", RecordFile::Access::Write);
    RecordWriter out(*file);
    // Leaves the position at 2^31 - 2. Two more bytes would bring it to 2^31, one more than an int
    // can hold.
    writeAllBut(out, 2);
    EXPECT_TRUE(out.flush());

    out.int16(0);
    out.uint8(0); // would fit, but would lie where the field before it belongs
    EXPECT_FALSE(out.flush());
    EXPECT_EQ(out.position(), std::numeric_limits<int>::max() - 1);
    // Two fields were refused, but the message appears once for the take.
    EXPECT_EQ(takeOutput(), "WRITE: /dev/null -- FAILED (a take cannot grow beyond 2 GB); "
                            "the rest of this take is not recorded \n");

    // A new header starts again at the beginning and clears the failure. The older writer notices
    // both, and its position is 524, the size of a header without keys.
    RecordHeader::write(*file, 1, {});
    EXPECT_TRUE(out.flush());
    EXPECT_EQ(out.position(), 524);
}

} // namespace
