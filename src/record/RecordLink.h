#pragma once

#include "exchange/RecordData.h"
#include "record/file/RecordFile.h"

#include <maya/MDataBlock.h>
#include <maya/MObject.h>

#include <memory>

/// A recording node's end of its two connections to a DevudDataHandler, for one evaluation. It lends the file only
/// for what the handler's state allows, so that no node can read from a take in progress or write into one that
/// plays. The default is a node without a handler.
class RecordLink {
public:
    RecordLink() = default;

    /// `info` may be null.
    RecordLink(const RecordData* info, int recordIndex);

    /// Pulls the node's `RecordIndex`, then its `RecordInfo`. One that is unconnected or holds no value is no handler.
    static RecordLink read(MDataBlock& data, const MObject& node, const MObject& recordInfo,
                           const MObject& recordIndex);

    /// The file while frames are being recorded, otherwise null.
    RecordFile* fileForFrames() const { return fileIn(RecordState::Recording); }

    /// The file when the node is to write its block now, which is once in a take; otherwise null.
    RecordFile* fileForBlock() const;

    /// The file while it plays, otherwise null.
    RecordFile* fileForPlayback() const { return fileIn(RecordState::Playing); }

    RecordState state = RecordState::Closed;
    int fileId = RecordData::noFileId;
    bool finish = false;
    int index = 0; ///< the position of the node's slot while recording, of its block while playing

private:
    RecordFile* fileIn(RecordState wanted) const { return state == wanted ? m_stream.get() : nullptr; }

    std::shared_ptr<RecordFile> m_stream;
};
