#pragma once

#include "record/file/RecordFile.h"
#include "record/file/RecordReader.h"
#include "record/file/RecordWriter.h"

#include <maya/MStatus.h>
#include <maya/MString.h>

#include <functional>

// When a take ends, every recording node describes its frames in one block:
//
//     int32 file id, int32 node type id, the body
//
// and enters the block's position in its slot of the directory.

/// Whose block it is. Both damage nodes write the same kind.
enum class BlockKind { Debris, Glue, Damage };

/// Appends a block and fills the slot at `recordIndex`, which becomes the block's position. Fails with a message when
/// the node has no slot, and without one when the slot is filled already or the take was abandoned.
MStatus writeRecordBlock(RecordFile& file, BlockKind kind, int fileId, int& recordIndex, const MString& nodeName,
                         const std::function<void(RecordWriter&)>& writeBody);

/// Checks that a block of that kind and take lies at `offset`, and reads its body, which is rejected when it leaves
/// the reader failed. Every failure prints its reason; the caller then keeps nothing of what was read.
MStatus readRecordBlock(RecordFile& file, BlockKind kind, int fileId, int offset, const MString& nodeName,
                        const std::function<void(RecordReader&)>& readBody);

/// Says that one frame that a block lists could not be read; the node then shows nothing of it.
void reportDamagedFrame(const MString& nodeName, int index);

/// How the messages about a rejected block begin.
struct BlockComplaints {
    MString nodeName;
    MString beforeReason;
    MString beforeBadType;
    MString beforeTypeIds;
};

/// The same for a reader that is not the node itself.
MStatus readRecordBlock(RecordFile& file, BlockKind kind, int fileId, int offset, const BlockComplaints& complaints,
                        const std::function<void(RecordReader&)>& readBody);
