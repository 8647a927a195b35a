#pragma once

#include "debris/DebrisEmitGroup.h"
#include "exchange/BakeData.h"
#include "exchange/RecordData.h"

#include <maya/MMatrix.h>
#include <maya/MString.h>

#include <array>
#include <vector>

class RecordFile;

/// The debris that one DebrisEmit node knows, live or from a take: the pieces, and their poses in the node's space.
class DebrisEmitState {
public:
    static constexpr unsigned groupCount = 2; ///< primary and secondary

    void reset();

    // Live.

    /// Whether the bake data is what was last taken from, with pieces added at most.
    bool isContinuedBy(const BakeData& bake) const;
    /// Takes the new pieces, and all poses.
    void addPiecesFromBake(const BakeData& bake, const MMatrix& worldToLocal, double playbackStep);
    void toLocalSpace(const MMatrix& worldToLocal);

    // Recording.

    /// Appends the poses to the take.
    void recordFrame(RecordFile& file, int fileId);
    MStatus writeBlock(RecordFile& file, int& recordIndex, const MString& nodeName) const;

    // Playback.

    /// Replaces all pieces by those of a take. A block that is refused has printed why, and changes nothing.
    MStatus readBlock(RecordFile& file, int fileId, int offset, const MString& nodeName);
    /// False for a frame that the take does not have or that is damaged, which prints a message and leaves no poses.
    bool loadFrame(RecordFile& file, int index, const MString& nodeName);
    int frameCount() const { return static_cast<int>(m_frameOffsets.size()); }
    /// By serial number.
    MFloatVectorArray collectPivots() const;

    void buildGroupMeshes(double timeLimit, bool withNormals = false);
    /// Frees what the group meshes were made from, once the outputs hold them.
    void releaseGroupMeshes();

    std::array<DebrisEmitGroup, groupCount> groups;
    PiecePoses poses;
    unsigned pieceIdBound = 0;               ///< above every serial number
    int loadedFileId = RecordData::noFileId; ///< the take that was read, or is being written

private:
    void addPiece(DebrisEmitPiece piece);
    void keepRotationsContinuous();

    unsigned m_pieceCount = 0;
    SharedValue<PieceMesh> m_lastMeshTaken; ///< from the bake data
    std::vector<MVector> m_matrixRotations; ///< of `worldToLocal` when each piece was added
    MFloatVectorArray m_previousRotations;  ///< in world space
    std::vector<int> m_frameOffsets;
};
