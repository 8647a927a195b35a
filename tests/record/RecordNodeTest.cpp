/*
 * Takes a DevudDataHandler through its record modes and checks what two connected nodes would see:
 * the state, the file id, their index and the file they are lent, if any. The tests go through
 * evaluate(), which sets the mode, moves the time and pulls the link of element 3. recordMotion()
 * and playsMotion() send a five-frame piece through a take and back. The handler keeps its state
 * between evaluations, so the order of calls within a test matters.
 */
#include "FileBytes.h"
#include "record/RecordLink.h"
#include "record/VoGlueRec.h"
#include "support/SceneTest.h"

#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <functional>

namespace {

using support::contains;
using enum RecordState;

constexpr int off = 0;
constexpr int record = 1;
constexpr int playBack = 2;
// Raises the finish flag and opens nothing: a closed or playing handler keeps its state, while a
// recording one becomes Stopped.
constexpr int finishOnly = 4;

/// A handler "data" with two recording nodes' places, at the elements 0 and 3 of its directory.
class RecordNodeTest : public support::PluginTest {
protected:
    RecordNodeTest()
    {
        mel("playbackOptions -ast 1; currentTime 1;"
            "createNode DevudDataHandler -n data; connectAttr time1.outTime data.Time;");
        connectElement(0);
        connectElement(3);
    }

    void connectElement(int key)
    {
        mel("connectAttr data.RecordIndex[" + std::to_string(key) + "] (`createNode transform` + \".translateX\")");
    }

    /// What the recording node at that element sees, pulled in the order that it would pull.
    RecordLink link(int key = 3)
    {
        // The index has a statement of its own because C++ does not fix the order in which
        // arguments are evaluated, and it has to be pulled before RecordInfo.
        const int index = integer("getAttr data.RecordIndex[" + std::to_string(key) + "]");
        return RecordLink(RecordData::of(plug("data.RecordInfo")), index);
    }

    RecordLink evaluate(int mode, int frame)
    {
        set("data.RecordFlag", mode);
        mel("currentTime " + std::to_string(frame));
        return link();
    }

    std::filesystem::path take() const { return workspace() / "data.vrk"; }

    /// Records, as the node at element 3, a piece that is at x = f in frame f.
    bool recordMotion()
    {
        VoGlueRec motion;
        for (int frame = 1; frame <= 5 && evaluate(record, frame).fileForFrames(); ++frame)
            motion.Append(MFloatVector(static_cast<float>(frame), 0, 0), {});
        // The first evaluation after Recording gives Stopped with finish set, although the mode is
        // already playBack. Only then is the file lent for the block; the next evaluation would
        // play.
        RecordLink end = evaluate(playBack, 5);
        return end.fileForBlock() && motion.Write(*end.fileForBlock(), end.fileId, end.index, "glue1");
    }

    bool playsMotion()
    {
        const RecordLink playing = evaluate(playBack, 1);
        VoGlueRec motion;
        // Pose k holds x = k + 1, as the first was appended at frame 1. Halfway between pose 2 (x
        // = 3) and pose 3 (x = 4) lies 3.5.
        return playing.fileForPlayback() &&
               motion.Read(*playing.fileForPlayback(), playing.fileId, playing.index, "glue1") &&
               motion.frameCount() == 5 && motion.poseAt(2.5)->translation.x == 3.5;
    }
};

TEST_F(RecordNodeTest, FollowsRecordFlagThroughAllItsStates)
{
    EXPECT_EQ(link().fileId, -1);
    // Each row starts from the state that the row above it left, so no row can be moved alone.
    // Stopped does not go back to Recording: off has to close the file first. From Playing, record
    // leads straight to Recording.
    const struct {
        int mode;
        RecordState state;
        bool finish;
    } steps[] = {
        {off, Closed, false},        {finishOnly, Closed, true}, {record, Recording, false},
        {record, Recording, false},  {off, Stopped, true},       {record, Stopped, false},
        {finishOnly, Stopped, true}, {off, Closed, false},       {playBack, Playing, false},
        {finishOnly, Playing, true}, {record, Recording, false}, {playBack, Stopped, true},
        {playBack, Playing, false},  {3, Closed, false},         {record, Recording, false},
        {finishOnly, Stopped, true},
    };
    // The first step runs at frame 2, because recording at frame 1, the animation start, would
    // begin a new take.
    int frame = 1;
    for (const auto& step : steps) {
        const RecordLink seen = evaluate(step.mode, ++frame);
        SCOPED_TRACE(frame);
        EXPECT_EQ(seen.state, step.state);
        EXPECT_EQ(seen.finish, step.finish);
        EXPECT_EQ(link(0).finish, step.finish) << "the second node to pull";
        EXPECT_EQ(seen.fileForFrames() != nullptr, step.state == Recording);
        EXPECT_EQ(seen.fileForBlock() != nullptr, step.state == Stopped && step.finish);
        EXPECT_EQ(seen.fileForPlayback() != nullptr, step.state == Playing);
    }
}

TEST_F(RecordNodeTest, HandsOutSlotsWhileRecordingAndBlocksWhilePlaying)
{
    const std::time_t before = std::time(nullptr);
    const RecordLink recording = evaluate(record, 1);
    // Entries of 12 bytes begin at byte 524, each a 4-byte key followed by its slot: 524 + 4 = 528
    // for key 0 and 536 + 4 = 540 for key 3.
    EXPECT_EQ(takeOutput(), "0 --- 528\n3 --- 540\n");
    EXPECT_EQ(recording.index, 540);
    EXPECT_GE(recording.fileId, before);
    EXPECT_LE(recording.fileId, std::time(nullptr));
    EXPECT_EQ(text("getAttr data.FileName"), "data");

    ASSERT_TRUE(recordMotion());
    EXPECT_EQ(evaluate(finishOnly, 6).fileForBlock(), nullptr) << "a node writes its block once";
    takeOutput();

    EXPECT_TRUE(playsMotion());
    // Playing hands out what the slots hold. Element 0 wrote no block and gets 0; the block of
    // element 3 follows the two entries, at 524 + 2 * 12 = 548.
    EXPECT_EQ(takeOutput(), "FileName: " + workspace().string() + "//data.vrk\n0 --- 0\n3 --- 548\nFileIndex: 548\n");
}

TEST_F(RecordNodeTest, EveryTakeHasItsOwnFileIdHoweverSoonItFollows)
{
    const int first = evaluate(record, 1).fileId;
    EXPECT_EQ(evaluate(record, 2).fileId, first);
    // Going back to the animation start while recording begins another take. Its id has to be
    // greater even if both begin within the same second, so the clock alone cannot supply it.
    const int restarted = evaluate(record, 1).fileId;
    EXPECT_GT(restarted, first);
    EXPECT_EQ(readFile(take()).size(), 548u);

    evaluate(off, 2);
    evaluate(off, 3);
    EXPECT_GT(evaluate(record, 4).fileId, restarted);
}

TEST_F(RecordNodeTest, ANodeConnectedDuringATakeCannotSpoilIt)
{
    evaluate(record, 1);
    connectElement(5);
    const std::string header = readFile(take());
    // Ending the take lends the late node the file for its block, but the take began with entries
    // for elements 0 and 3 only, so Write has to refuse.
    evaluate(off, 2);

    RecordLink late = link(5);
    EXPECT_FALSE(VoGlueRec().Write(*late.fileForBlock(), late.fileId, late.index, "late"));
    EXPECT_TRUE(contains(takeOutput(), "late - Not recorded"));
    evaluate(off, 3);
    EXPECT_EQ(readFile(take()), header);
}

TEST_F(RecordNodeTest, TakesTheFirstEntryOfAKeyAndPassesOverOthers)
{
    // The first entry becomes key 3 with index 0x2a = 42, ahead of the take's own entry for key 3.
    // No entry is left for key 0, so that node gets 0.
    writeFile("data.vrk", patched(takeByHand(), 524, "03000000 2a000000ffffffff"));
    EXPECT_EQ(evaluate(playBack, 1).index, 42);
    EXPECT_EQ(link(0).index, 0);

    evaluate(off, 1);
    writeFile("data.vrk", patched(takeByHand(), 524, "09000000"));
    EXPECT_EQ(evaluate(playBack, 1).index, handBlock);
    EXPECT_EQ(link().fileId, handFileId);
}

TEST_F(RecordNodeTest, AnUnusableFileGivesAMessageAndIsLeftAsItWas)
{
    EXPECT_EQ(evaluate(playBack, 1).state, Closed);
    EXPECT_TRUE(contains(takeOutput(), "OPEN FOR READ: " + workspace().string() + "//data.vrk -- FAILED \n"));

    const char* foreign = "ERROR: Incorrect Vorund File Format. This format requires version 1.7 \n";
    // Byte 530 lies inside the first entry, which runs from 524 to 535. In little-endian order the
    // bytes put at 520 read as -1 and 2147483647.
    const std::pair<std::string, const char*> cases[] = {
        {"", "cut off or damaged"},
        {takeByHand().substr(0, 530), "cut off or damaged"},
        {patched(takeByHand(), 520, "ffffffff"), "cut off or damaged"},
        {patched(takeByHand(), 520, "ffffff7f"), "cut off or damaged"},
        {patched(takeByHand(), 8, "10"), foreign},
        {"Dear diary, today the wall fell.", foreign},
    };
    for (const auto& [content, message] : cases) {
        writeFile("data.vrk", content);
        const RecordLink seen = evaluate(playBack, 1);
        EXPECT_TRUE(contains(takeOutput(), message));
        EXPECT_EQ(seen.state, Closed);
        EXPECT_EQ(seen.fileId, -1);
        EXPECT_EQ(readFile(take()), content);
    }
}

TEST_F(RecordNodeTest, AMissingFolderAndAFullDiskAreReported)
{
    mel("setAttr -type \"string\" data.FilePath \"nowhere\"");
    EXPECT_EQ(evaluate(record, 1).state, Closed);
    EXPECT_EQ(takeOutput(), "Can NOT find directory: nowhere\nOPEN FOR WRITE: nowhere/data.vrk -- FAILED \n");

    mel("setAttr -type \"string\" data.FilePath \"\"");
    // On Linux /dev/full can be opened, but every write to it fails for lack of space.
    std::filesystem::create_symlink("/dev/full", take());
    EXPECT_FALSE(recordMotion());
    const std::string output = takeOutput();
    EXPECT_TRUE(contains(output, "data.vrk -- FAILED (No space left on device)"));
    EXPECT_EQ(output.find("FAILED"), output.rfind("FAILED")) << "once in a take";
}

TEST_F(RecordNodeTest, PlaybackFollowsFilePathButNotFileName)
{
    // This folder name would end a MEL string and add a command. It is set through the plug to
    // keep it out of mel(), and a node named injected would show that the handler had let MEL run
    // it.
    const std::string odd = "a\"; createNode transform -n injected; \"\\n";
    writeFile("data.vrk", takeByHand());
    writeFile(odd + "/other.vrk", patched(takeByHand(), 0, "07000000"));
    EXPECT_EQ(evaluate(playBack, 1).fileId, handFileId);

    plug("data.FileName").setValue(MString("other"));
    EXPECT_EQ(evaluate(playBack, 2).fileId, handFileId);

    // The new path makes the handler open a file again, and only now does the name set above
    // count: other.vrk begins with the id 7.
    plug("data.FilePath").setValue(MString(odd.c_str()));
    EXPECT_EQ(link().fileId, 7);
    EXPECT_FALSE(exists("injected"));
}

TEST_F(RecordNodeTest, AValueThatOutlivesItsHandlerLendsNoFile)
{
    evaluate(record, 1);
    const RecordData kept = *RecordData::of(plug("data.RecordInfo"));
    mel("file -f -new");
    EXPECT_EQ(RecordLink(&kept, 540).fileForFrames(), nullptr);
}

pid_t inAnotherProcess(const std::function<bool()>& work)
{
    // The child leaves through _exit, which runs no exit handlers and flushes no stdio buffers, so
    // it does not tear down what it shares with the parent. Its result travels as the exit code
    // alone.
    const pid_t child = fork();
    if (child == 0)
        _exit(work() ? 0 : 1);
    return child;
}

bool succeeds(pid_t child)
{
    int status = -1;
    return waitpid(child, &status, 0) == child && status == 0;
}

TEST_F(RecordNodeTest, ATakeOfOneProcessPlaysInSeveralOthersAtOnceAndStaysAsItIs)
{
    // Recording in a child leaves this process without the take in memory, so playing it here
    // depends on the file.
    ASSERT_TRUE(succeeds(inAnotherProcess([&] { return recordMotion(); })));
    const std::string recorded = readFile(take());

    std::vector<pid_t> players;
    for (int i = 0; i < 3; ++i)
        players.push_back(inAnotherProcess([&] { return playsMotion(); }));
    EXPECT_TRUE(playsMotion());
    for (const pid_t player : players)
        EXPECT_TRUE(succeeds(player));

    RecordLink playing = evaluate(finishOnly, 2);
    EXPECT_FALSE(VoGlueRec().Write(*playing.fileForPlayback(), playing.fileId, playing.index, "glue1"));
    evaluate(off, 3);
    EXPECT_EQ(readFile(take()), recorded);
}

} // namespace
