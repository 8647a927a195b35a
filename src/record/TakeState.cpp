#include "record/TakeState.h"

#include "core/node/Playback.h"

template <class ShowTake>
TakeState::Shown TakeState::run(RecordingNode& node, MDataBlock& block, const RecordLink& link, double time,
                                ShowTake showTake)
{
    if (link.finish) {
        if (RecordFile* file = link.fileForBlock())
            node.writeTakeBlock(*file, link);
        return Shown::Nothing;
    }
    if (link.state != RecordState::Playing) {
        const LiveStart start = liveStart(link, node.takeFileId(), time);
        enterLive(link);
        node.runLive(block, link, time, start);
        return Shown::Live;
    }

    RecordFile* file = link.fileForPlayback();
    if (!file)
        return Shown::Nothing;
    // Data of another take is read again, and what is read plays from its start, as after live use.
    if (node.takeFileId() != link.fileId) {
        m_use = Use::Live;
        if (!node.readTakeBlock(*file, link))
            return Shown::Nothing;
    }
    const bool startsPlaying = m_use != Use::Playing;
    if (startsPlaying)
        enterPlaying();
    return showTake(*file, startsPlaying) ? Shown::Take : Shown::Nothing;
}

TakeState::Shown TakeState::evaluate(PlayedTake& take, MDataBlock& block, const RecordLink& link, double time,
                                     const PlaybackClock& clock)
{
    return run(take, block, link, time, [&](RecordFile& file, bool startsPlaying) {
        if (startsPlaying)
            take.startPlaying();
        return showFrameOf(take, block, file, clock);
    });
}

TakeState::Shown TakeState::evaluate(PosedTake& take, MDataBlock& block, const RecordLink& link, double time)
{
    return run(take, block, link, time, [&](RecordFile&, bool) { return take.showPose(block); });
}

/// A take starts over at the first evaluation that records, at one that records into another take than the data's,
/// and at every one that records at the animation start time.
LiveStart TakeState::liveStart(const RecordLink& link, int heldFileId, double time) const
{
    LiveStart start;
    start.atAnimationStart = isAnimationStart(time);
    start.startsTake =
        link.fileForFrames() && (m_use != Use::Recording || heldFileId != link.fileId || start.atAnimationStart);
    start.leavesPlaying = m_use == Use::Playing;
    return start;
}

void TakeState::enterLive(const RecordLink& link)
{
    m_use = link.fileForFrames() ? Use::Recording : Use::Live;
    m_shownFrame.reset();
}

void TakeState::enterPlaying()
{
    m_use = Use::Playing;
    m_shownFrame.reset();
}

bool TakeState::showFrameOf(PlayedTake& take, MDataBlock& block, RecordFile& file, const PlaybackClock& clock)
{
    // A blend is built anew every time, and the outputs that it leaves pass for no recorded frame.
    if (clock.isSubFrame()) {
        m_shownFrame.reset();
        return take.showBlend(block, file, clock);
    }
    const int frame = clock.frameIndex(take.takeFrameCount());
    if (!clock.hasMotionBlur() && frame == m_shownFrame)
        return true;
    // Forgotten before the frame is read: a read that fails halfway may leave the data no longer that of the frame
    // shown, as debris poses that particles are then emitted from.
    m_shownFrame.reset();
    if (!take.showFrame(block, file, frame))
        return false;
    m_shownFrame = frame;
    return true;
}
