#pragma once

#include "exchange/ExchangeData.h"

#include <memory>

class RecordFile;

enum class RecordState : short {
    Closed,
    Recording,
    Playing,
    Stopped, ///< the frames are over, but the file is still open for the nodes' blocks
};

/// The value on `RecordInfo`: what a DevudDataHandler tells the recording nodes about its file.
class RecordData : public ExchangeData<RecordData> {
public:
    static inline const MTypeId id = TypeIds::recordData;
    static constexpr const char* className = "RecordData";
    static constexpr int noFileId = -1;

    RecordState state = RecordState::Closed;
    std::weak_ptr<RecordFile> stream; ///< the open file, borrowed from the handler; can be empty even with `finish`
    int fileId = noFileId;            ///< the low half of the take's time stamp
    bool finish = false;              ///< raised for the one evaluation in which the nodes write their blocks
};
