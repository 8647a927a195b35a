/*
 * Stores a changing mesh in a record file and loads it back one frame at a time. While recording,
 * each frame writes its changed sections and then an index record saying where all its sections
 * lie; the list of index positions is what the block keeps. Playback goes the other way, from the
 * block to an index record to the sections whose offsets differ from those already loaded.
 * Recording and playing share the table of section offsets, so `unloadFrame` has to come between
 * them, or a section would pass for loaded when it was only written.
 */
#include "damage/DamageMeshCache.h"

#include "record/file/RecordBlock.h"
#include "record/file/RecordReader.h"
#include "record/file/RecordWriter.h"

#include <optional>
#include <utility>

namespace {

/// The part of a builder that a section of the loaded frame lends it, if any.
std::optional<HeldArrays::Part> lentPart(MeshSection section)
{
    switch (section) {
    case PointsSection:
        return HeldArrays::Points;
    case RefPointsSection:
        return HeldArrays::RefPoints;
    case UVsSection:
        return HeldArrays::UVs;
    default:
        return std::nullopt;
    }
}

} // namespace

void DamageMeshCache::clear()
{
    *this = DamageMeshCache();
    m_value = 1.0;
}

void DamageMeshCache::recordFrame(const MeshFrame& frame, short recordCode, RecordFile& file, int fileId)
{
    RecordWriter out(file);
    MeshFrameIndex index;
    for (unsigned i = 0; i < MeshSectionCount; ++i) {
        const auto section = static_cast<MeshSection>(i);
        const Fingerprint print = fingerprintOf(section, frame);
        // The prints start as those of an empty frame, so a section that is empty in the first
        // frame is not written and keeps its initial offset. If only the points move in the second
        // frame, its index pairs a new points offset with the first frame's topology offset.
        index.unchanged[section] = print == m_recorded[section];
        if (!index.unchanged[section]) {
            m_sections[section] = out.position();
            writeSection(section, out, frame);
            m_recorded[section] = print;
        }
    }
    index.vertexCount = static_cast<int>(frame.points.length());
    index.visible = frame.visible;
    index.offsets = m_sections;
    // Taken before the index is written, so that it is where the record starts, which is where
    // `readFrame` begins.
    m_frameOffsets.push_back(out.position());
    index.write(out);
    out.flush();

    m_recordCode = recordCode;
    m_fileId = fileId;
}

MStatus DamageMeshCache::writeBlock(RecordFile& file, int& recordIndex, const MString& nodeName) const
{
    return writeRecordBlock(file, BlockKind::Damage, m_fileId, recordIndex, nodeName, [&](RecordWriter& out) {
        // `readBlock` reads these fields in the same order, and needs the count first to know how
        // many offsets follow.
        out.count(m_frameOffsets.size());
        out.float64(m_value);
        out.int16(m_recordCode);
        out.offsets(m_frameOffsets);
    });
}

MStatus DamageMeshCache::readBlock(RecordFile& file, int fileId, int offset, const MString& nodeName)
{
    clear();
    const MStatus status = readRecordBlock(file, BlockKind::Damage, fileId, offset, nodeName, [&](RecordReader& in) {
        const int frames = in.int32();
        m_value = in.float64();
        m_recordCode = in.int16();
        in.offsets(m_frameOffsets, frames);
        for (const int frameOffset : m_frameOffsets)
            in.require(frameOffset >= 0 && frameOffset < file.end());
    });
    // The file id is set only for a block that was read whole; a refused one leaves no offsets
    // behind either.
    if (status)
        m_fileId = fileId;
    else
        clear();
    return status;
}

void DamageMeshCache::unloadFrame()
{
    // These go together: the offsets say what the frame contains, the face spans point into its
    // corners, and the holders stand in for arrays it gave up.
    m_frame = MeshFrame();
    m_sections = {};
    m_facesById.clear();
    m_held.forget();
}

void DamageMeshCache::heldBy(HeldArrays::Part part, const MObject& mesh)
{
    m_held.heldBy(part, mesh);
    m_held.doneWith(frameArrays(), {part});
}

/// A mesh holds the frame's UVs but never their assignment, which is a section of its own.
MeshArrays DamageMeshCache::frameArrays()
{
    return {.points = &m_frame.points,
            .refPoints = &m_frame.refPoints,
            .uValues = &m_frame.uValues,
            .vValues = &m_frame.vValues};
}

MeshFrame* DamageMeshCache::loadFrame(RecordFile& file, int index, const MString& nodeName)
{
    if (index < 0 || index >= frameCount())
        return nullptr;
    if (readFrame(file, m_frameOffsets[index]))
        return &m_frame;
    // The failed read may have stored new offsets for sections it did not finish. Forgetting them
    // keeps the next load from skipping those sections as unchanged. The list of frames stays, so
    // other frames can still be played.
    buildFrameList();
    reportDamagedFrame(nodeName, index);
    return nullptr;
}

bool DamageMeshCache::readFrame(RecordFile& file, int offset)
{
    RecordReader indexReader(file, offset);
    MeshFrameIndex index;
    index.read(indexReader);
    if (!indexReader.ok())
        return false;

    // Compared before the loop below, which overwrites the old offset.
    if (index.offsets[TopologySection] != m_sections[TopologySection])
        m_facesById.clear();
    for (unsigned i = 0; i < MeshSectionCount; ++i) {
        const auto section = static_cast<MeshSection>(i);
        // The exchange stores the new offset and yields the old one. When they are equal the
        // section is already in the frame, except for a part that a mesh holds, which is fetched
        // from that mesh.
        if (std::exchange(m_sections[section], index.offsets[section]) == index.offsets[section]) {
            if (const auto part = lentPart(section))
                m_held.readBack(frameArrays(), *part);
            continue;
        }
        if (index.offsets[section] == SectionOffsets::empty) {
            emptySection(section, m_frame);
            continue;
        }
        RecordReader in(file, index.offsets[section]);
        readSection(section, in, index.vertexCount, m_frame);
        if (!in.ok())
            return false;
    }
    // By now each held part has been read back or replaced, so the old holders no longer speak for
    // this frame.
    m_held.forget();
    m_frame.visible = std::move(index.visible);
    // Checked on the whole frame, since its sections may have been written at different frames.
    return static_cast<int>(m_frame.points.length()) == index.vertexCount && m_frame.isConsistent();
}

std::span<const int> DamageMeshCache::faceVerticesById(int id)
{
    if (m_facesById.empty() && m_frame.polygonConnects.length() > 0) {
        const int* vertices = &m_frame.polygonConnects[0];
        // With face sizes 4 and 3, the second face's span starts 4 entries in. `try_emplace` keeps
        // the first face of an id that occurs twice.
        for (unsigned face = 0; face < m_frame.faceCount(); vertices += m_frame.polygonCounts[face++])
            m_facesById.try_emplace(m_frame.faceIds[face], vertices, m_frame.polygonCounts[face]);
    }
    const auto found = m_facesById.find(id);
    return found == m_facesById.end() ? std::span<const int>() : found->second;
}
