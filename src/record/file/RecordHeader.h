#pragma once

#include "record/file/RecordFile.h"

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

/// The start of a .vrk file:
///
///     int64 time stamp, int32 version, 508 reserved bytes of zero,
///     int32 N, N times (int32 key, int64 block offset)
///
/// A key is the element of the handler's `RecordIndex` that a recording node is connected to. The nodes' frames
/// follow the directory in the order of evaluation, and their blocks come last.
struct RecordHeader {
    std::int64_t timeStamp = 0; ///< seconds since 1970

    /// By key, what its element of `RecordIndex` hands out. In a header just written that is the position of the
    /// node's slot; in one that was read, the offset of its block, or 0 if the node never wrote one.
    std::unordered_map<int, int> positions;

    /// What tells this take from any other: every block must begin with it.
    int fileId() const { return static_cast<std::int32_t>(timeStamp); }

    /// Begins a take, with an empty slot for each key.
    static RecordHeader write(RecordFile& file, std::int64_t timeStamp, const std::vector<int>& keys);

    /// Prints why when the file is of another format or damaged.
    static std::optional<RecordHeader> read(RecordFile& file);
};
