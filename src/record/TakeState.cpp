#include "record/TakeState.h"

#include "core/node/Playback.h"

#include <utility>

bool TakeState::startsTake(const RecordLink& link, int heldFileId, double time) const
{
    return link.fileForFrames() && (m_use != Use::Recording || heldFileId != link.fileId || isAnimationStart(time));
}

TakeState::Use TakeState::goLive(const RecordLink& link)
{
    m_shownFrame.reset();
    return std::exchange(m_use, link.fileForFrames() ? Use::Recording : Use::Live);
}

bool TakeState::needsBlock(const RecordLink& link, int heldFileId)
{
    if (heldFileId == link.fileId)
        return false;
    m_use = Use::Live;
    return true;
}

bool TakeState::goPlaying()
{
    if (m_use == Use::Playing)
        return false;
    m_use = Use::Playing;
    m_shownFrame.reset();
    return true;
}

bool TakeState::play(PlayedTake& take, MDataBlock& block, const RecordLink& link, const PlaybackClock& clock)
{
    RecordFile* file = link.fileForPlayback();
    if (!file)
        return false;
    if (needsBlock(link, take.takeFileId()) && !take.readTakeBlock(*file, link))
        return false;
    if (goPlaying())
        take.startPlaying();

    // A blend is built anew every time, and the outputs that it leaves pass for no recorded frame.
    if (clock.isSubFrame()) {
        m_shownFrame.reset();
        return take.showBlend(block, *file, clock);
    }
    const int frame = clock.frameIndex(take.takeFrameCount());
    if (!clock.hasMotionBlur() && frame == m_shownFrame)
        return true;
    // Forgotten before the frame is read: a read that fails halfway may leave the data no longer that of the frame
    // shown, as debris poses that particles are then emitted from.
    m_shownFrame.reset();
    if (!take.showFrame(block, *file, frame))
        return false;
    m_shownFrame = frame;
    return true;
}
