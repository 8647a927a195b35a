#pragma once

#include "record/RecordLink.h"

#include <optional>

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

    /// Whether the outputs already show that frame as a whole frame. Under motion blur they are always shown anew.
    bool shows(int frame, bool motionBlur) const { return !motionBlur && frame == m_shownFrame; }
    /// For outputs that are about to change, or that show a blend of two frames.
    void forgetShownFrame() { m_shownFrame.reset(); }
    void showFrame(int frame) { m_shownFrame = frame; }

private:
    Use m_use = Use::Live;
    std::optional<int> m_shownFrame; ///< the recorded frame that the outputs hold, unblended
};
