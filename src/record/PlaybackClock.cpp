/*
 * Maps scene time to recorded frames, either the nearest one or a blend of two for motion blur.
 */
#include "record/PlaybackClock.h"

#include "core/math/Conversions.h"
#include "core/node/AttributeTable.h"
#include "core/node/Inputs.h"
#include "core/node/Playback.h"

#include <algorithm>
#include <cmath>

void PlaybackAttributes::declareShutter(AttributeTable& table, const char* motionBlurTag, const char* shutterTag)
{
    table.flag(MotionBlurFlag, "MotionBlurFlag", "mb", true).keyable().tag(motionBlurTag);
    declareShutterTiming(table, ShutterTiming).tag(shutterTag);
}

PlaybackClock::PlaybackClock(MDataBlock& block, const PlaybackAttributes& attributes, double frame)
    : m_frame(frame), m_playBackStart(inSceneUnit(Inputs(block).time(attributes.PlayBackStart))),
      m_timeStretch(Inputs(block).number(attributes.TimeStretch)),
      m_motionBlur(Inputs(block).flag(attributes.MotionBlurFlag)),
      m_shutter(Inputs(block).choice<Shutter>(attributes.ShutterTiming))
{
}

bool PlaybackClock::isSubFrame() const
{
    // The stretched time decides, not the scene's: with a stretch of 0.5, frame 3 gives 1.5 and is
    // a subframe.
    const double stretched = m_timeStretch * m_frame;
    return m_motionBlur && std::ceil(stretched) != stretched && positionAt(m_frame) > 0;
}

/// The frame whose shutter is open now. All its samples must show the same faces, or nothing could blur.
double PlaybackClock::wholeFrame() const
{
    if (m_shutter == Shutter::CloseOnFrame)
        return std::ceil(m_frame);
    // The 0.0001 lets a time just below a whole frame, such as 9.99995, count as frame 10.
    return std::floor(m_frame + (m_shutter == Shutter::OpenOnFrame ? 0.0001 : 0.5));
}

int PlaybackClock::nearestFrame(double position, int frameCount)
{
    // The lower bound is applied last, so a take without frames gives 0 and not -1.
    return std::max(std::min(truncateToInt(position + 0.5), frameCount - 1), 0);
}

PlaybackClock::Blend PlaybackClock::blend(int frameCount) const
{
    const int base = nearestFrame(positionAt(wholeFrame()), frameCount);
    // With a stretch of 3, a start of 0 and a centred shutter, time 9.6 lies at 28.8 and its base
    // is 30. The fraction is -1.2, the distance -2, the neighbour 28 and the weight 0.6.
    const double fraction = std::fmax(std::fmin(positionAt(m_frame), frameCount - 1), 0) - base;
    const int distance = static_cast<int>(fraction > 0 ? std::ceil(fraction) : std::floor(fraction));
    return {base, base + distance, distance == 0 ? 0 : fraction / distance};
}
