/*
 * Keeps one piece's translations and rotations in two arrays that are changed together, carries
 * them to and from a block, and blends poses from them. Write and Read take on the take's id once
 * their block has succeeded, and a failed Read drops frames and id alike.
 */
#include "record/VoGlueRec.h"

#include "core/node/Console.h"
#include "record/file/RecordBlock.h"

#include <algorithm>
#include <cmath>

namespace {

MVector interpolate(const MFloatVectorArray& frames, double position)
{
    const double whole = std::floor(position);
    const MVector before(frames[static_cast<unsigned>(whole)]);
    // The last frame has no successor, so a whole position returns before the next element is
    // read. A position of 2.25 goes on, to frame 2 plus a quarter of the way to frame 3.
    if (position == whole)
        return before;
    const MVector after(frames[static_cast<unsigned>(whole) + 1]);
    return before + (after - before) * (position - whole);
}

} // namespace

void VoGlueRec::Append(const MFloatVector& translation, const MFloatVector& rotation)
{
    m_frameTranslations.append(translation);
    m_frameRotations.append(rotation);
}

void VoGlueRec::ReplaceLast(const MFloatVector& translation, const MFloatVector& rotation)
{
    // The length is unsigned, so 1 less than an empty one would wrap round to a huge index.
    if (frameCount() == 0) {
        Append(translation, rotation);
        return;
    }
    const unsigned last = m_frameTranslations.length() - 1;
    m_frameTranslations[last] = translation;
    m_frameRotations[last] = rotation;
}

MStatus VoGlueRec::Clear()
{
    forgetTake();
    m_value = 1.0;
    return MS::kSuccess;
}

void VoGlueRec::forgetTake()
{
    m_frameTranslations.clear();
    m_frameRotations.clear();
    m_heldFileId = noFileId;
}

MStatus VoGlueRec::Write(RecordFile& file, int fileId, int& recordIndex, const MString& nodeName)
{
    printMessage("VoGlueRec::Write Data -- START \n");
    const MStatus status =
        writeRecordBlock(file, BlockKind::Glue, fileId, recordIndex, nodeName, [&](RecordWriter& out) {
            out.int32(frameCount());
            out.float64(m_value);
            out.float32Triples(m_frameTranslations);
            out.float32Triples(m_frameRotations);
        });
    if (status) {
        printMessage("FileIndex: ", recordIndex, "\n");
        m_heldFileId = fileId;
    }
    return status;
}

MStatus VoGlueRec::Read(RecordFile& file, int fileId, int offset, const MString& nodeName)
{
    printMessage("FileIndex: ", offset, "\n");
    const MStatus status =
        readRecordBlock(file, BlockKind::Glue, fileId, offset, nodeName, [&](RecordReader& in) { readBody(in); });
    // The body may have replaced some of the data before it failed, hence the forgetting below.
    if (status)
        m_heldFileId = fileId;
    else
        forgetTake();
    return status;
}

void VoGlueRec::readBody(RecordReader& in)
{
    const int frames = in.int32();
    m_value = in.float64();
    // Room for both arrays is checked at once, at 24 bytes a frame: 10 frames need 240.
    in.requireRoom(frames, 6 * sizeof(float));
    in.float32Triples(m_frameTranslations, frames);
    in.float32Triples(m_frameRotations, frames);
}

std::optional<VoGlueRec::Pose> VoGlueRec::poseAt(double playPosition) const
{
    if (frameCount() == 0)
        return std::nullopt;
    // NaN would pass through clamp and cannot become an index. With 5 frames, 7.3 is held at 4 and
    // -2 at 0.
    const double position = std::isnan(playPosition) ? 0.0 : std::clamp(playPosition, 0.0, frameCount() - 1.0);
    return Pose{interpolate(m_frameTranslations, position), interpolate(m_frameRotations, position)};
}
