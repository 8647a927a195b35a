#pragma once

#include "debris/DebrisEmitPiece.h"
#include "debris/PiecePoses.h"

#include <vector>

class RecordReader;
class RecordWriter;

/// What a DebrisEmit node writes when a take ends: every piece once, and where the frames with their poses lie. In
/// the file each kind of value of all the pieces comes together, but the pieces go to and fro one by one.
struct DebrisBlock {
    void write(RecordWriter& out) const;

    /// Fails the reader unless the counts add up and every index stays inside its piece. The pieces then have meshes
    /// of their own.
    void read(RecordReader& in);

    std::vector<int> frameOffsets;
    int groupCount = 0;
    std::vector<DebrisEmitPiece> pieces; ///< group by group, not by serial number
};

void writeFrameRecord(RecordWriter& out, const PiecePoses& poses);
PiecePoses readFrameRecord(RecordReader& in);
