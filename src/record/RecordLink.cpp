/*
 * Copies the handler's published state for one evaluation, and from it decides whether the file
 * may be used.
 */
#include "record/RecordLink.h"

#include "core/node/Inputs.h"

#include <maya/MPlug.h>

RecordLink::RecordLink(const RecordData* info, int recordIndex) : index(recordIndex)
{
    if (!info)
        return;
    state = info->state;
    fileId = info->fileId;
    finish = info->finish;
    // The data refers to the file only weakly; this share keeps it alive as long as the link, and
    // is null once the handler has dropped it.
    m_stream = info->stream.lock();
}

RecordLink RecordLink::read(MDataBlock& data, const MObject& node, const MObject& recordInfo,
                            const MObject& recordIndex)
{
    const int index = Inputs(data).integer(recordIndex);
    const bool connected = MPlug(node, recordInfo).isConnected();
    return RecordLink(connected ? Inputs(data).data<RecordData>(recordInfo) : nullptr, index);
}

RecordFile* RecordLink::fileForBlock() const
{
    RecordFile* file = finish ? fileIn(RecordState::Stopped) : nullptr;
    // A filled slot means the block is already written.
    return file && file->slotAt(index) != RecordFile::Slot::Filled ? file : nullptr;
}
