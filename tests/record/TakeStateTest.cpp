#include "record/TakeState.h"
#include "support/SceneTest.h"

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

TEST_F(TakeStateTest, TheOutputsKeepAWholeFrameUntilTheyAreBuiltAnew)
{
    m_take.goPlaying();
    EXPECT_FALSE(m_take.shows(0, false));
    m_take.showFrame(3);
    EXPECT_TRUE(m_take.shows(3, false));
    EXPECT_FALSE(m_take.shows(3, true));
    EXPECT_FALSE(m_take.shows(4, false));

    m_take.forgetShownFrame();
    EXPECT_FALSE(m_take.shows(3, false));

    const auto rebuilt = [&](auto change) {
        m_take.showFrame(3);
        change();
        return !m_take.shows(3, false);
    };
    EXPECT_TRUE(rebuilt([&] { m_take.goLive(link(RecordState::Closed)); }));
    EXPECT_TRUE(rebuilt([&] { m_take.goPlaying(); }));
    EXPECT_FALSE(rebuilt([&] { m_take.goPlaying(); })) << "playing on keeps the frame";
}

} // namespace
