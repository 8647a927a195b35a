#pragma once

#include "core/node/TypeIds.h"
#include "exchange/RecordData.h"
#include "record/file/RecordFile.h"
#include "record/file/RecordHeader.h"

#include <maya/MDataBlock.h>
#include <maya/MObject.h>
#include <maya/MPlug.h>
#include <maya/MPxNode.h>
#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MTypeId.h>

#include <cstdint>
#include <memory>

/// The values of `RecordFlag`. `Finish` has no field in the enum, but a script can set it; any other means `Off`.
enum class RecordMode : short { Off = 0, Record = 1, Play = 2, Finish = 4 };

/// The node "DevudDataHandler". It owns one .vrk file and its header, and lends the file on `RecordInfo` to the
/// nodes that record into it and play from it.
///
///     Closed --Record--> Recording --anything else--> Stopped --Play--> Playing
///
/// The step into `Stopped` raises `finish` for the nodes to write their blocks, so it takes an evaluation of its own.
class RecordNode : public MPxNode {
public:
    static inline const MTypeId id = TypeIds::devudDataHandler;

    static void* creator() { return new RecordNode; }
    static MStatus initialize();

    MStatus compute(const MPlug& plug, MDataBlock& block) override;

    static inline MObject Time;
    static inline MObject RecordFlag;
    static inline MObject FilePath; ///< a directory, absolute or under the workspace
    static inline MObject FileName; ///< without the extension; when empty, it is given the node's name
    static inline MObject Owner;    ///< the DevudSurface whose networks record here
    static inline MObject RecordInfo;
    static inline MObject RecordIndex; ///< one element for each recording node: its slot, or its block

private:
    /// Gives whether the recording nodes are to write their blocks now.
    bool follow(RecordMode mode, MDataBlock& block);
    void startRecord(MDataBlock& block);
    void startPlay(MDataBlock& block);
    void closeFile();

    bool openForWrite(MDataBlock& block);
    bool openForRead(MDataBlock& block);
    MString buildPath(MDataBlock& block);

    void writeHeader(MDataBlock& block);
    bool readHeader(MDataBlock& block);
    void adoptHeader(const RecordHeader& header, MDataBlock& block);
    void publishRecordInfo(bool finish, MDataBlock& block) const;

    RecordState m_state = RecordState::Closed;
    std::shared_ptr<RecordFile> m_file; ///< null exactly when closed
    MString m_directory;                ///< `FilePath` as it is now
    MString m_previousDirectory;        ///< `FilePath` as it was at the last opening
    int m_fileId = RecordData::noFileId;
    std::int64_t m_lastWrittenStamp = 0;
};
