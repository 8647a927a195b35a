#pragma once

#include "record/PlaybackClock.h"
#include "record/RecordLink.h"

#include <maya/MDataBlock.h>

#include <optional>

/// What a recording node keeps of a take, as its take state plays it.
class PlayedTake {
public:
    /// The take that the data belongs to.
    virtual int takeFileId() const = 0;
    virtual int takeFrameCount() const = 0;
    /// Forgets the data and reads the node's block of the take that plays. False when the block is refused.
    virtual bool readTakeBlock(RecordFile& file, const RecordLink& link) = 0;
    /// Readies the data for showing frames, once it starts to play.
    virtual void startPlaying() = 0;
    /// Builds the outputs from one recorded frame. False when the frame cannot be read.
    virtual bool showFrame(MDataBlock& block, RecordFile& file, int frame) = 0;
    /// Builds them from a frame moved part of the way toward its neighbour.
    virtual bool showBlend(MDataBlock& block, RecordFile& file, const PlaybackClock& clock) = 0;

protected:
    ~PlayedTake() = default;
};

/// Where a node that records into takes stands: computing live, recording, or playing a take; and which recorded frame
/// its outputs show. The rules of when recorded data starts over and when the outputs can stay as they are live here,
/// so that every recording node keeps the same ones. The node's recorded data itself stays with the node, which tells
/// this state the take that data belongs to.
class TakeState {
public:
    enum class Use { Live, Recording, Playing };

    Use use() const { return m_use; }

    // Live, and recording.

    /// Whether the evaluation at `time` is to forget the recorded data before it records: the first one that records,
    /// one that records into another take than the data's, and every one at the animation start time.
    bool startsTake(const RecordLink& link, int heldFileId, double time) const;
    /// Enters live use, recording when the link lends the file for frames. Gives the use it leaves. The outputs are
    /// built anew, so they show no recorded frame.
    Use goLive(const RecordLink& link);

    // Playing.

    /// Whether the recorded data belongs to another take than the one that plays, so that the node must read its block
    /// again. Whatever is read then plays from the start, as after live use.
    bool needsBlock(const RecordLink& link, int heldFileId);
    /// Enters playing. Gives whether it starts now, when the node prepares its data for showing frames.
    bool goPlaying();

    /// Shows what the clock asks for from the take that the link plays: reads the block when the data is of another
    /// take, readies it when playing starts, and builds the outputs unless they show that whole frame already. False
    /// when there is nothing to show; the outputs then stay as they are.
    bool play(PlayedTake& take, MDataBlock& block, const RecordLink& link, const PlaybackClock& clock);

private:
    Use m_use = Use::Live;
    std::optional<int> m_shownFrame; ///< the recorded frame that the outputs hold, unblended
};
