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

bool acceptsType(BlockKind kind, std::uint32_t type)
{
    return type == writtenType(kind) || (kind == BlockKind::Damage && type == TypeIds::damageEmit.id());
}

/// The damage nodes' messages name no node.
MString speaker(BlockKind kind, const MString& nodeName, const char* separator = " - ")
{
    return kind == BlockKind::Damage ? MString() : nodeName + separator;
}

MStatus reject(BlockKind kind, const MString& nodeName, const char* reason)
{
    printMessage(speaker(kind, nodeName), reason, " \n");
    return MS::kFailure;
}

MStatus rejectType(BlockKind kind, const MString& nodeName, std::uint32_t type)
{
    printMessage("Bad Node Type \n", speaker(kind, nodeName, kind == BlockKind::Debris ? "  " : " - "),
                 writtenType(kind), " --- File: ", type, "\n");
    return MS::kFailure;
}

MStatus rejectDamaged(const RecordFile& file, const MString& nodeName)
{
    printMessage(nodeName, " - The block in ", file.path(), " is cut off or damaged \n");
    return MS::kFailure;
}

} // namespace

MStatus writeRecordBlock(RecordFile& file, BlockKind kind, int fileId, int& recordIndex, const MString& nodeName,
                         const std::function<void(RecordWriter&)>& writeBody)
{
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
    if (!out.flush())
        return MS::kFailure;
    recordIndex = position;
    return MS::kSuccess;
}

MStatus readRecordBlock(RecordFile& file, BlockKind kind, int fileId, int offset, const MString& nodeName,
                        const std::function<void(RecordReader&)>& readBody)
{
    RecordReader in(file, offset);
    if (!in.ok())
        return reject(kind, nodeName, "Bad File Index");

    const int storedId = in.int32();
    if (in.ok() && storedId != fileId)
        return reject(kind, nodeName, "Bad File ID");

    const auto type = static_cast<std::uint32_t>(in.int32());
    if (in.ok() && !acceptsType(kind, type))
        return rejectType(kind, nodeName, type);

    if (in.ok())
        readBody(in);
    return in.ok() ? MStatus(MS::kSuccess) : rejectDamaged(file, nodeName);
}
