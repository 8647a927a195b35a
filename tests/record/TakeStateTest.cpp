#include "record/TakeState.h"
#include "core/node/AttributeTable.h"
#include "core/node/Inputs.h"
#include "support/SceneTest.h"
#include "support/TestNodeType.h"

#include <maya/MFnDependencyNode.h>
#include <maya/MPxNode.h>

namespace {

using Use = TakeState::Use;

constexpr int firstTake = 11;
constexpr int secondTake = 12;

/// A recording node's view of a handler, evaluated at frames of an animation that starts at 1.
class TakeStateTest : public support::SceneTest {
protected:
    TakeStateTest() { mel("playbackOptions -ast 1"); }

    RecordLink link(RecordState state, int fileId = firstTake)
    {
        RecordData info;
        info.state = state;
        info.fileId = fileId;
        info.stream = m_file;
        return RecordLink(&info, 0);
    }

    /// A live evaluation as a node makes it: it asks whether to start over, then records its frame, of that take.
    bool startsTake(const RecordLink& link, double time)
    {
        const bool starts = m_take.startsTake(link, m_heldFileId, time);
        m_take.goLive(link);
        if (link.fileForFrames())
            m_heldFileId = link.fileId;
        return starts;
    }

    TakeState m_take;
    int m_heldFileId = RecordData::noFileId;

private:
    std::shared_ptr<RecordFile> m_file =
        RecordFile::open((workspace() / "take.vrk").c_str(), RecordFile::Access::Write);
};

TEST_F(TakeStateTest, ATakeStartsAtItsFirstFrameForEachFileAndAtTheStartTime)
{
    struct Step {
        RecordState state;
        int fileId;
        double time;
        bool startsTake;
    };
    const Step steps[] = {
        {RecordState::Closed, firstTake, 1, false},     // live at the start time records nothing
        {RecordState::Recording, firstTake, 5, true},   // the first recorded frame
        {RecordState::Recording, firstTake, 6, false},  // the next of the same take
        {RecordState::Recording, firstTake, 1, true},   // passing the start time again
        {RecordState::Recording, secondTake, 2, true},  // another file
        {RecordState::Stopped, secondTake, 3, false},   // the frames are over
        {RecordState::Recording, secondTake, 4, true},  // recording after live use starts over
        {RecordState::Recording, secondTake, 4, false}, // the same frame again
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.time);
        EXPECT_EQ(startsTake(link(step.state, step.fileId), step.time), step.startsTake);
    }

    m_take.goPlaying();
    EXPECT_TRUE(startsTake(link(RecordState::Recording, secondTake), 5)) << "recording after playing starts over";
}

TEST_F(TakeStateTest, PlayingStartsOverForEachBlockAndAfterLiveUse)
{
    EXPECT_FALSE(m_take.needsBlock(link(RecordState::Playing), firstTake));
    EXPECT_TRUE(m_take.goPlaying());
    EXPECT_FALSE(m_take.goPlaying());
    EXPECT_EQ(m_take.use(), Use::Playing);

    EXPECT_TRUE(m_take.needsBlock(link(RecordState::Playing, secondTake), firstTake));
    EXPECT_EQ(m_take.use(), Use::Live);
    EXPECT_TRUE(m_take.goPlaying());

    EXPECT_EQ(m_take.goLive(link(RecordState::Recording)), Use::Playing);
    EXPECT_EQ(m_take.use(), Use::Recording);
    EXPECT_EQ(m_take.goLive(link(RecordState::Stopped)), Use::Recording);
    EXPECT_EQ(m_take.use(), Use::Live);
    EXPECT_TRUE(m_take.goPlaying());
}

/// Plays a made-up take of five frames through a take state, and notes what the state has it do. Its `out` is
/// computed again whenever `frame` or `nudge` is set.
struct TakePlayer : MPxNode, PlayedTake {
    static MStatus initialize()
    {
        AttributeTable table("TakePlayer");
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
        take.play(*this, block, link, PlaybackClock(block, timing, Inputs(block).number(frame)));
        block.setClean(plug);
        return MS::kSuccess;
    }

    int takeFileId() const override { return heldFileId; }
    int takeFrameCount() const override { return 5; }
    bool readTakeBlock(RecordFile&, const RecordLink& playing) override
    {
        ++blockReads;
        if (!refusesBlock)
            heldFileId = playing.fileId;
        return !refusesBlock;
    }
    void startPlaying() override { ++starts; }
    bool showFrame(MDataBlock&, RecordFile&, int shown) override
    {
        frames.push_back(shown);
        return !failsFrames;
    }
    bool showBlend(MDataBlock&, RecordFile&, const PlaybackClock&) override
    {
        frames.push_back(blend);
        return true;
    }

    static constexpr int blend = -1;
    static inline PlaybackAttributes timing;
    static inline MObject frame, nudge, out;

    TakeState take;
    RecordLink link;
    int heldFileId = RecordData::noFileId;
    bool refusesBlock = false;
    bool failsFrames = false;
    int blockReads = 0;
    int starts = 0;
    std::vector<int> frames; ///< shown since the last look
};

TEST_F(TakeStateTest, AWholeFrameIsBuiltOnlyWhenTheOutputsDoNotShowItAlready)
{
    const support::TestNodeType<TakePlayer> type("takePlayer", 0x7f10);
    MFnDependencyNode node(host::scene().createNode("takePlayer", "player").toMObject());
    TakePlayer& player = *static_cast<TakePlayer*>(node.userNode());
    player.link = link(RecordState::Playing);
    mel("setAttr player.MotionBlurFlag 0");
    const auto showAt = [&](double frame) {
        mel("setAttr player.frame " + std::to_string(frame) + "; setAttr player.nudge (`getAttr player.nudge` + 1)");
        get("player.out");
        return std::exchange(player.frames, {});
    };
    using Frames = std::vector<int>;

    EXPECT_EQ(showAt(2), Frames{2});
    EXPECT_EQ(showAt(2), Frames{}) << "still shown";
    EXPECT_EQ(showAt(9), Frames{4});
    EXPECT_EQ(player.blockReads, 1);
    EXPECT_EQ(player.starts, 1);

    mel("setAttr player.MotionBlurFlag 1");
    EXPECT_EQ(showAt(4), Frames{4}) << "under motion blur a whole frame is built anew";
    EXPECT_EQ(showAt(3.5), Frames{TakePlayer::blend});
    mel("setAttr player.MotionBlurFlag 0");
    EXPECT_EQ(showAt(3.5), Frames{4}) << "a blend passes for no frame";

    player.failsFrames = true;
    EXPECT_EQ(showAt(1), Frames{1});
    player.failsFrames = false;
    EXPECT_EQ(showAt(4), Frames{4}) << "a frame that failed leaves the outputs no longer known";

    player.take.goLive(link(RecordState::Closed));
    EXPECT_EQ(showAt(4), Frames{4}) << "live use built them";
    EXPECT_EQ(player.starts, 2);

    player.link = link(RecordState::Playing, secondTake);
    player.refusesBlock = true;
    EXPECT_EQ(showAt(4), Frames{}) << "a refused block shows nothing";
    player.refusesBlock = false;
    EXPECT_EQ(showAt(4), Frames{4});
    EXPECT_EQ(player.blockReads, 3);
    EXPECT_EQ(player.starts, 3);
}

} // namespace
