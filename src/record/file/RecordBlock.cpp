/*
 * Frames a node's data as a block of id, type and body, and checks that frame on the way back.
 * Writing appends the block, enters its position in the node's slot and flushes. Reading goes
 * through position, id, type and body in file order and stops with a message at the first that
 * fails.
 */
#include "record/file/RecordBlock.h"

#include "core/node/Console.h"
#include "core/node/TypeIds.h"

#include <cstdint>

namespace {

std::uint32_t writtenType(BlockKind kind)
{
    if (kind == BlockKind::Debris)
        return TypeIds::debrisEmit.id();
    return kind == BlockKind::Glue ? TypeIds::glueObject.id() : TypeIds::damageObject.id();
}

// Damage blocks are written under one type id but accepted under two; the other kinds accept just
// the one they write.
bool acceptsType(BlockKind kind, std::uint32_t type)
{
    return type == writtenType(kind) || (kind == BlockKind::Damage && type == TypeIds::damageEmit.id());
}

/// The damage nodes' messages name no node.
BlockComplaints complaintsOf(BlockKind kind, const MString& nodeName)
{
    if (kind == BlockKind::Damage)
        return {nodeName, "", "", ""};
    return {nodeName, nodeName + " - ", "", nodeName + (kind == BlockKind::Debris ? "  " : " - ")};
}

MStatus reject(const BlockComplaints& complaints, const char* reason)
{
    printMessage(complaints.beforeReason, reason, " \n");
    return MS::kFailure;
}

MStatus rejectType(BlockKind kind, const BlockComplaints& complaints, std::uint32_t type)
{
    printMessage(complaints.beforeBadType, "Bad Node Type \n", complaints.beforeTypeIds, writtenType(kind),
                 " --- File: ", type, "\n");
    return MS::kFailure;
}

MStatus rejectDamaged(const RecordFile& file, const MString& nodeName)
{
    printMessage(nodeName, " - The block in ", file.path(), " is cut off or damaged \n");
    return MS::kFailure;
}

} // namespace

void reportDamagedFrame(const MString& nodeName, int index)
{
    printMessage(nodeName, " - Recorded frame ", index, " is cut off or damaged \n");
}

MStatus writeRecordBlock(RecordFile& file, BlockKind kind, int fileId, int& recordIndex, const MString& nodeName,
                         const std::function<void(RecordWriter&)>& writeBody)
{
    // On entry recordIndex is the slot's position in the directory; it turns into the block's
    // position at the very end, so a second call with it no longer names the slot.
    const RecordFile::Slot slot = file.slotAt(recordIndex);
    if (slot == RecordFile::Slot::None)
        printMessage(nodeName, " - Not recorded: the node was not connected when the take began \n");
    if (slot != RecordFile::Slot::Empty)
        return MS::kFailure;

    RecordWriter out(file);
    const int position = out.position();
    out.int32(fileId);
    out.int32(static_cast<std::int32_t>(writtenType(kind)));
    writeBody(out);

    // The slot comes last, so that the directory never points to half a block.
    file.fillSlot(recordIndex, toLittleEndian<std::int64_t>(position));
    // A write that failed anywhere in the block has abandoned the take, which makes flush fail
    // too. One check here therefore covers the body and the slot, and recordIndex keeps its old
    // value on failure.
    if (!out.flush())
        return MS::kFailure;
    recordIndex = position;
    return MS::kSuccess;
}

MStatus readRecordBlock(RecordFile& file, BlockKind kind, int fileId, int offset, const MString& nodeName,
                        const std::function<void(RecordReader&)>& readBody)
{
    return readRecordBlock(file, kind, fileId, offset, complaintsOf(kind, nodeName), readBody);
}

MStatus readRecordBlock(RecordFile& file, BlockKind kind, int fileId, int offset, const BlockComplaints& complaints,
                        const std::function<void(RecordReader&)>& readBody)
{
    RecordReader in(file, offset);
    if (!in.ok())
        return reject(complaints, "Bad File Index");

    const int storedId = in.int32();
    // A number that could not be read comes back as 0, so ok is asked first. Otherwise a block cut
    // off here would be reported as having a wrong id instead of as damaged.
    if (in.ok() && storedId != fileId)
        return reject(complaints, "Bad File ID");

    const auto type = static_cast<std::uint32_t>(in.int32());
    // An offset of 0 leads to the header's time stamp, whose low half is the file id itself. The
    // id check lets that pass, so it falls to this one to turn it down.
    if (in.ok() && !acceptsType(kind, type))
        return rejectType(kind, complaints, type);

    if (in.ok())
        readBody(in);
    return in.ok() ? MStatus(MS::kSuccess) : rejectDamaged(file, complaints.nodeName);
}
