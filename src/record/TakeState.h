#pragma once

#include "record/PlaybackClock.h"
#include "record/RecordLink.h"

#include <maya/MDataBlock.h>

#include <optional>

/// What a live evaluation is to forget before it computes, by the rules of its take state. Each node forgets what these
/// mean for its own data.
struct LiveStart {
    /// It records, and the node's data starts over: the evaluation before did not record, the data is of another take,
    /// or its time is the animation start.
    bool startsTake = false;
    bool leavesPlaying = false;    ///< the evaluation before it played a take
    bool atAnimationStart = false; ///< its time is the animation's first frame, where takes and live data start over
};

/// What a node that records into takes does for its take state, whichever way the take is played.
class RecordingNode {
public:
    /// The take that the node's recorded data belongs to.
    virtual int takeFileId() const = 0;
    /// Writes the node's block into the take that is finished.
    virtual void writeTakeBlock(RecordFile& file, const RecordLink& link) = 0;
    /// Forgets the data and reads the node's block of the take that plays. False when the block is refused.
    virtual bool readTakeBlock(RecordFile& file, const RecordLink& link) = 0;
    /// Computes the outputs from the node's inputs, and records them while the link lends the file for frames.
    virtual void runLive(MDataBlock& block, const RecordLink& link, double time, const LiveStart& start) = 0;

protected:
    ~RecordingNode() = default;
};

/// A take played frame by frame on a `PlaybackClock`: whole frames, which the outputs can go on showing, and under
/// motion blur blends between two.
class PlayedTake : public RecordingNode {
public:
    virtual int takeFrameCount() const = 0;
    /// Readies the data for showing frames, once it starts to play.
    virtual void startPlaying() = 0;
    /// Builds the outputs from one recorded frame. False when the frame cannot be read.
    virtual bool showFrame(MDataBlock& block, RecordFile& file, int frame) = 0;
    /// Builds them from a frame moved part of the way toward its neighbour.
    virtual bool showBlend(MDataBlock& block, RecordFile& file, const PlaybackClock& clock) = 0;

protected:
    ~PlayedTake() = default;
};

/// A take that its node plays at a position of its own, with no blur and no shutter. Its outputs are a pose, which
/// costs nothing to set again, so no frame shown is kept.
class PosedTake : public RecordingNode {
public:
    /// Sets the outputs to the pose of now. False when the take has none.
    virtual bool showPose(MDataBlock& block) = 0;

protected:
    ~PosedTake() = default;
};

/// Where a node that records into takes stands: computing live, recording, or playing a take; and which recorded frame
/// its outputs show. It runs each evaluation of the node: it writes the node's block when the take is finished, has the
/// node compute live, or plays the take, reading the block again when the node's data is of another take. So every
/// recording node keeps the same rules of when its data starts over and when its outputs can stay as they are. The
/// node's recorded data itself stays with the node, which tells this state the take that data belongs to.
class TakeState {
public:
    enum class Use { Live, Recording, Playing };
    /// What an evaluation has left on the node's outputs.
    enum class Shown {
        Nothing, ///< a block was written, or there was no frame to show: the outputs stay as they are
        Live,    ///< computed from the inputs
        Take,    ///< a frame of the take that plays
    };

    Use use() const { return m_use; }

    /// One evaluation, at `time` in the scene's unit, of a node whose take plays on `clock`.
    Shown evaluate(PlayedTake& take, MDataBlock& block, const RecordLink& link, double time,
                   const PlaybackClock& clock);
    /// One evaluation of a node that plays its take at a position of its own.
    Shown evaluate(PosedTake& take, MDataBlock& block, const RecordLink& link, double time);

private:
    /// `showTake` shows the take that plays, given its file and whether playing starts with it.
    template <class ShowTake>
    Shown run(RecordingNode& node, MDataBlock& block, const RecordLink& link, double time, ShowTake showTake);

    /// What the live evaluation at `time` is to forget, before it enters live use.
    LiveStart liveStart(const RecordLink& link, int heldFileId, double time) const;
    /// Live use records while the link lends the file for frames. The outputs are built anew, so they show no recorded
    /// frame.
    void enterLive(const RecordLink& link);
    /// Playing starts: the outputs hold no recorded frame yet.
    void enterPlaying();

    /// Builds the outputs from what the clock asks for, unless they show that whole frame already.
    bool showFrameOf(PlayedTake& take, MDataBlock& block, RecordFile& file, const PlaybackClock& clock);

    Use m_use = Use::Live;
    std::optional<int> m_shownFrame; ///< the recorded frame that the outputs hold, unblended
};
