/*
 * Writes and reads the start of a take's file: time stamp, version, reserved bytes and the
 * directory of keys. Writing resets the file first, then declares an empty slot for each key,
 * which the node's block later fills; reading collects what those slots hold.
 */
#include "record/file/RecordHeader.h"

#include "core/node/Console.h"
#include "record/file/RecordReader.h"
#include "record/file/RecordWriter.h"

#include <array>

namespace {

constexpr int formatVersion = 17;
constexpr int reservedBytes = 508;
constexpr int entryBytes = 12;

} // namespace

RecordHeader RecordHeader::write(RecordFile& file, std::int64_t timeStamp, const std::vector<int>& keys)
{
    file.beginTake();
    RecordWriter out(file);
    out.int64(timeStamp);
    out.int32(formatVersion);
    out.bytes(std::array<std::uint8_t, reservedBytes>{});
    out.count(keys.size());

    RecordHeader header;
    header.timeStamp = timeStamp;
    for (const int key : keys) {
        out.int32(key);
        // The position is taken between key and offset, so it is the slot's own. The fields before
        // the directory take 524 bytes, which puts the first slot at 528 and the next at 540.
        header.positions.emplace(key, out.position());
        file.declareSlot(out.position());
        out.offset(0);
    }
    out.flush();
    return header;
}

std::optional<RecordHeader> RecordHeader::read(RecordFile& file)
{
    RecordHeader header;
    RecordReader in(file, 0);
    header.timeStamp = in.int64();
    // A file too short to hold a version is left to the damage message below.
    if (const int version = in.int32(); in.ok() && version != formatVersion) {
        printMessage("ERROR: Incorrect Vorund File Format. This format requires version 1.7 \n");
        return std::nullopt;
    }

    in.skip(reservedBytes);
    const int entryCount = in.int32();
    // A senseless count fails the reader here, and the loop never starts.
    in.requireRoom(entryCount, entryBytes);
    for (int i = 0; i < entryCount && in.ok(); ++i) {
        const int key = in.int32();
        header.positions.emplace(key, in.offset()); // The first entry of a key wins.
    }
    if (!in.ok()) {
        printMessage("ERROR: The header of ", file.path(), " is cut off or damaged \n");
        return std::nullopt;
    }
    return header;
}
