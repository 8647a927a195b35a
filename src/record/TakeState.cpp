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
