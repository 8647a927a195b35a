#pragma once

#include "record/file/RecordFile.h"

#include <maya/MFloatVector.h>
#include <maya/MFloatVectorArray.h>
#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MVector.h>

#include <optional>

class RecordReader;

/// The recorded motion of one glued piece. It is small, so it stays in memory during the take and goes into the file
/// as one block, with the body
///
///     int32 F, f64 value, F translations, F rotations (three f32 each)
class VoGlueRec {
public:
    struct Pose {
        MVector translation;
        MVector rotation;
    };

    static constexpr int noFileId = -9999;

    void Append(const MFloatVector& translation, const MFloatVector& rotation);

    /// For a frame that is evaluated again. An empty record appends.
    void ReplaceLast(const MFloatVector& translation, const MFloatVector& rotation);

    /// Forgets the frames, and with them the take they belong to.
    MStatus Clear();

    /// Writes the block and replaces `recordIndex`, the node's slot, by the block's position.
    MStatus Write(RecordFile& file, int fileId, int& recordIndex, const MString& nodeName);

    /// A block that is rejected leaves the record without frames and without a take.
    MStatus Read(RecordFile& file, int fileId, int offset, const MString& nodeName);
    void readBody(RecordReader& in);

    /// The take that the frames were written to or read from.
    int fileId() const { return m_heldFileId; }
    int frameCount() const { return static_cast<int>(m_frameTranslations.length()); }
    const MFloatVectorArray& translations() const { return m_frameTranslations; }
    const MFloatVectorArray& rotations() const { return m_frameRotations; }

    /// The pose at a position counted in recorded frames: linear between two, angles unwrapped, and held beyond both
    /// ends. A record without frames has none.
    std::optional<Pose> poseAt(double playPosition) const;

private:
    void forgetTake();

    MFloatVectorArray m_frameTranslations;
    MFloatVectorArray m_frameRotations;
    double m_value = 0.0; ///< 1 once the record has been cleared; it means nothing, but is a field of the block
    int m_heldFileId = noFileId;
};
