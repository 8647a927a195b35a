#include "record/TakeState.h"
#include "core/node/AttributeTable.h"
#include "core/node/Inputs.h"
#include "support/SceneTest.h"
#include "support/TestNodeType.h"

#include <maya/MFnDependencyNode.h>
#include <maya/MPxNode.h>

#include <string>

namespace {

using Shown = TakeState::Shown;

constexpr int firstTake = 11;
constexpr int secondTake = 12;

/// A recording node with a made-up take of five frames, which notes what its take state has it do. Its `out` is
/// computed again whenever `frame` or `nudge` is set; `frame` is both its time and the frame that its clock plays.
struct TakeNode : MPxNode, PlayedTake {
    static MStatus initialize()
    {
        AttributeTable table("TakeNode");
        table.time(timing.PlayBackStart, "PlayBackStart", "pbs");
        table.number(timing.TimeStretch, "TimeStretch", "stch", 1);
        timing.declareShutter(table, "blur", "shutter");
        table.number(frame, "frame", "fr", 0);
        table.number(nudge, "nudge", "ndg", 0);
        table.number(out, "out", "out", 0).output();
        table.affects({frame, nudge}, {out});
        return table.status();
    }

    MStatus compute(const MPlug& plug, MDataBlock& block) override
    {
        const double time = Inputs(block).number(frame);
        shown = take.evaluate(*this, block, link, time, PlaybackClock(block, timing, time));
        block.setClean(plug);
        return MS::kSuccess;
    }

    int takeFileId() const override { return heldFileId; }
    int takeFrameCount() const override { return 5; }
    void writeTakeBlock(RecordFile&, const RecordLink&) override { note("write"); }
    bool readTakeBlock(RecordFile&, const RecordLink& playing) override
    {
        note("read");
        if (!refusesBlock)
            heldFileId = playing.fileId;
        return !refusesBlock;
    }
    void runLive(MDataBlock&, const RecordLink& live, double, const LiveStart& start) override
    {
        note(std::string("live") + (start.startsTake ? " +take" : "") + (start.leavesPlaying ? " +played" : "") +
             (start.atAnimationStart ? " +start" : ""));
        if (live.fileForFrames())
            heldFileId = live.fileId;
    }
    void startPlaying() override { note("ready"); }
    bool showFrame(MDataBlock&, RecordFile&, int shownFrame) override
    {
        note("frame " + std::to_string(shownFrame));
        return !failsFrames;
    }
    bool showBlend(MDataBlock&, RecordFile&, const PlaybackClock&) override
    {
        note("blend");
        return true;
    }

    void note(const std::string& what) { done += (done.empty() ? "" : ", ") + what; }

    static inline PlaybackAttributes timing;
    static inline MObject frame, nudge, out;

    TakeState take;
    RecordLink link;
    int heldFileId = RecordData::noFileId;
    bool refusesBlock = false;
    bool failsFrames = false;
    std::string done; ///< since the last look
    Shown shown = Shown::Nothing;
};

/// A node that records into takes, evaluated at frames of an animation that starts at 1.
class TakeStateTest : public support::SceneTest {
protected:
    TakeStateTest()
    {
        mel("playbackOptions -ast 1; setAttr node.MotionBlurFlag 0");
        m_node.link = link(RecordState::Closed);
    }

    RecordLink link(RecordState state, int fileId = firstTake, bool finish = false)
    {
        RecordData info;
        info.state = state;
        info.fileId = fileId;
        info.finish = finish;
        info.stream = m_file;
        return RecordLink(&info, 0);
    }

    /// What the take state has the node do in one evaluation at `frame`.
    std::string evaluateAt(double frame)
    {
        mel("setAttr node.frame " + std::to_string(frame) + "; setAttr node.nudge (`getAttr node.nudge` + 1)");
        get("node.out");
        return std::exchange(m_node.done, {});
    }

private:
    std::shared_ptr<RecordFile> m_file =
        RecordFile::open((workspace() / "take.vrk").c_str(), RecordFile::Access::Write);
    const support::TestNodeType<TakeNode> m_type{"takeNode", 0x7f10};

protected:
    TakeNode& m_node =
        *static_cast<TakeNode*>(MFnDependencyNode(host::scene().createNode("takeNode", "node").toMObject()).userNode());
};

TEST_F(TakeStateTest, EachEvaluationWritesComputesLiveOrPlaysAndStartsOverWhereATakeDoes)
{
    struct Step {
        RecordState state;
        int fileId;
        bool finish;
        double frame;
        const char* done;
        Shown shown;
    };
    using enum RecordState;
    const Step steps[] = {
        {Closed, firstTake, false, 1, "live +start", Shown::Live},           // live at the start time records nothing
        {Recording, firstTake, false, 5, "live +take", Shown::Live},         // the first recorded frame
        {Recording, firstTake, false, 6, "live", Shown::Live},               // the next of the same take
        {Recording, firstTake, false, 1, "live +take +start", Shown::Live},  // passing the start time again
        {Recording, secondTake, false, 2, "live +take", Shown::Live},        // another file
        {Stopped, secondTake, false, 3, "live", Shown::Live},                // the frames are over
        {Recording, secondTake, false, 4, "live +take", Shown::Live},        // recording after live use starts over
        {Recording, secondTake, false, 4, "live", Shown::Live},              // the same frame again
        {Stopped, secondTake, true, 4, "write", Shown::Nothing},             // the take is finished
        {Playing, secondTake, false, 2, "ready, frame 2", Shown::Take},      // the data recorded plays
        {Playing, secondTake, false, 2, "", Shown::Take},                    // still shown
        {Playing, secondTake, false, 9, "frame 4", Shown::Take},             // held after the last frame
        {Playing, firstTake, false, 3, "read, ready, frame 3", Shown::Take}, // another take is read
        {Recording, firstTake, false, 5, "live +take +played", Shown::Live}, // recording after playing starts over
        {Closed, firstTake, false, 6, "live", Shown::Live},                  // live use after recording
        {Playing, firstTake, false, 3, "ready, frame 3", Shown::Take},       // playing after live use, from its start
        {Closed, firstTake, false, 4, "live +played", Shown::Live},          // live use after playing
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.frame);
        m_node.link = link(step.state, step.fileId, step.finish);
        EXPECT_EQ(evaluateAt(step.frame), step.done);
        EXPECT_EQ(m_node.shown, step.shown);
    }
}

TEST_F(TakeStateTest, AWholeFrameIsBuiltOnlyWhenTheOutputsDoNotShowItAlready)
{
    m_node.link = link(RecordState::Playing);
    EXPECT_EQ(evaluateAt(2), "read, ready, frame 2");

    mel("setAttr node.MotionBlurFlag 1");
    EXPECT_EQ(evaluateAt(4), "frame 4");
    EXPECT_EQ(evaluateAt(4), "frame 4") << "under motion blur a whole frame is built anew";
    EXPECT_EQ(evaluateAt(3.5), "blend");
    mel("setAttr node.MotionBlurFlag 0");
    EXPECT_EQ(evaluateAt(3.5), "frame 4") << "a blend passes for no frame";

    m_node.failsFrames = true;
    EXPECT_EQ(evaluateAt(1), "frame 1");
    EXPECT_EQ(m_node.shown, Shown::Nothing);
    m_node.failsFrames = false;
    EXPECT_EQ(evaluateAt(4), "frame 4") << "a frame that failed leaves the outputs no longer known";

    m_node.link = link(RecordState::Playing, secondTake);
    m_node.refusesBlock = true;
    EXPECT_EQ(evaluateAt(1), "read");
    EXPECT_EQ(m_node.shown, Shown::Nothing) << "a refused block shows nothing";
    m_node.refusesBlock = false;
    EXPECT_EQ(evaluateAt(1), "read, ready, frame 1");
}

} // namespace
