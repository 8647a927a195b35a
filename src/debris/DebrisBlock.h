#pragma once

#include "debris/PiecePoses.h"
#include "exchange/BakeArrays.h"

#include <vector>

class RecordReader;
class RecordWriter;

/// What a DebrisEmit node writes when a take ends: every piece once, and where the frames with their poses lie.
struct DebrisBlock {
    void write(RecordWriter& out) const;

    /// Fails the reader unless the counts add up and every index stays inside its piece.
    void read(RecordReader& in);

    std::vector<int> frameOffsets;
    int groupCount = 0;
    BakeFrame pieces; ///< group by group, not by serial number
};

void writeFrameRecord(RecordWriter& out, const PiecePoses& poses);
PiecePoses readFrameRecord(RecordReader& in);
