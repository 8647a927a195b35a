#pragma once

#include "record/Shutter.h"

#include <maya/MDataBlock.h>
#include <maya/MObject.h>

class AttributeTable;

/// The attributes that time the playback of a recorded mesh; a MasterControl drives them.
struct PlaybackAttributes {
    MObject PlayBackStart, TimeStretch, MotionBlurFlag, ShutterTiming;

    void declareShutter(AttributeTable& table, const char* motionBlurTag, const char* shutterTag);
};

/// Which recorded frames a node shows at one time.
class PlaybackClock {
public:
    /// Between a frame and its neighbour.
    struct Blend {
        int base = 0;
        int neighbour = 0;
        double weight = 0; ///< of the neighbour
    };

    /// `frame` is the scene's time in the steps that were recorded.
    PlaybackClock(MDataBlock& block, const PlaybackAttributes& attributes, double frame);

    bool hasMotionBlur() const { return m_motionBlur; }
    bool isSubFrame() const;

    /// The node's own time for a scene time: stretched, and counted from the start of the playback.
    double positionAt(double frame) const { return m_timeStretch * frame - m_playBackStart; }

    // Before the take they hold its first frame, and after it the last.
    int frameIndex(int frameCount) const { return nearestFrame(positionAt(m_frame), frameCount); }
    Blend blend(int frameCount) const;

private:
    static int nearestFrame(double position, int frameCount);
    double wholeFrame() const;

    double m_frame;
    double m_playBackStart;
    double m_timeStretch;
    bool m_motionBlur;
    Shutter m_shutter;
};
