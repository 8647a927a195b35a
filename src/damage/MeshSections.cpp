/*
 * Moves the sections of a MeshFrame to and from a recording, and keeps the index that tells where
 * they lie. `fingerprintOf`, `writeSection`, `readSection` and `emptySection` each switch on the
 * same enum, so a change to what a section holds has to be made in all four. Points and reference
 * points are stored without a count, so a reader needs the MeshFrameIndex first: it brings the
 * vertex count, the offsets and the flags of unchanged sections. Nothing in the data is tagged, so
 * values must be read in exactly the order in which they were written.
 */
#include "damage/MeshSections.h"

#include "core/containers/GiveBack.h"
#include "damage/MeshFrame.h"
#include "record/file/RecordReader.h"
#include "record/file/RecordWriter.h"

#include <algorithm>
#include <vector>

namespace {

// The index record has two more orders of its own.
constexpr MeshSection flagOrder[] = {PointsSection, RefPointsSection,    TopologySection,
                                     UVsSection,    UVAssignmentSection, VectorsSection};
// Names the translation too, which `flagOrder` leaves out: its `unchanged` entry is neither
// written nor read and keeps the value it had. Both tables fix the layout of the index record, so
// reordering one would give existing recordings the offsets or flags of other sections.
constexpr MeshSection offsetOrder[] = {PointsSection,      TopologySection,  UVsSection,    UVAssignmentSection,
                                       TranslationSection, RefPointsSection, VectorsSection};

// One face count serves the ids and the kinds, so `faceIds` and `faceKinds` need exactly one entry
// for each entry of `polygonCounts`.
void writeTopology(RecordWriter& out, const MeshFrame& frame)
{
    // A kind takes one byte in the file, so only values from 0 to 255 come back as they were; 256
    // would come back as 0.
    std::vector<std::uint8_t> kinds(frame.faceCount());
    for (unsigned face = 0; face < kinds.size(); ++face)
        kinds[face] = static_cast<std::uint8_t>(frame.faceKinds[face]);
    out.count(frame.faceCount());
    out.int32s(frame.faceIds);
    out.bytes(kinds);
    out.count(frame.polygonCounts.length());
    out.count(frame.polygonConnects.length());
    out.int32s(frame.polygonCounts);
    out.int32s(frame.polygonConnects);
}

/// Two counts, then two arrays of those lengths.
void readIndexLists(RecordReader& in, MIntArray& counts, MIntArray& indices)
{
    const int countLength = in.int32();
    const int indexLength = in.int32();
    in.int32s(counts, countLength);
    in.int32s(indices, indexLength);
}

void readTopology(RecordReader& in, MeshFrame& frame)
{
    const int faces = in.int32();
    std::vector<std::uint8_t> kinds;
    in.int32s(frame.faceIds, faces);
    in.bytes(kinds, faces);
    frame.faceKinds.clear();
    for (const std::uint8_t kind : kinds)
        frame.faceKinds.append(kind);
    readIndexLists(in, frame.polygonCounts, frame.polygonConnects);
}

} // namespace

Fingerprint fingerprintOf(MeshSection section, const MeshFrame& frame)
{
    Fingerprint print;
    switch (section) {
    case PointsSection:
        print.addTriples(frame.points);
        break;
    case RefPointsSection:
        print.addTriples(frame.refPoints);
        break;
    case TopologySection:
        // The same connects on another number of vertices make another mesh, for instance when an
        // unused vertex is added at the end.
        print.add(frame.points.length());
        print.addArray(frame.faceIds);
        print.addArray(frame.faceKinds);
        print.addArray(frame.polygonCounts);
        print.addArray(frame.polygonConnects);
        break;
    case UVsSection:
        print.addArray(frame.uValues);
        print.addArray(frame.vValues);
        break;
    case UVAssignmentSection:
        print.add(frame.points.length());
        print.addArray(frame.uvCounts);
        print.addArray(frame.uvIds);
        break;
    case VectorsSection:
        // Going through `normals()` gives a live frame, whose normals lie in the bake data, the
        // same print as a recorded one with equal values in `vectors`.
        print.addTriples(frame.normals());
        break;
    default:
        return Fingerprint::unique();
    }
    return print;
}

SectionFingerprints fingerprintsOf(const MeshFrame& frame)
{
    SectionFingerprints prints;
    for (unsigned i = 0; i < MeshSectionCount; ++i)
        prints[i] = fingerprintOf(static_cast<MeshSection>(i), frame);
    return prints;
}

void writeSection(MeshSection section, RecordWriter& out, const MeshFrame& frame)
{
    switch (section) {
    case PointsSection:
        return out.float32Triples(frame.points);
    case RefPointsSection:
        // The reader takes this length from the index's vertex count, so there must be as many
        // reference points as points.
        return out.float32Triples(frame.refPoints);
    case TopologySection:
        return writeTopology(out, frame);
    case UVsSection:
        // Serves both arrays: `vValues` has to be as long as `uValues`, because the reader sizes
        // it by what it got for U.
        out.count(frame.uValues.length());
        out.float32s(frame.uValues);
        return out.float32s(frame.vValues);
    case UVAssignmentSection:
        out.count(frame.uvCounts.length());
        out.count(frame.uvIds.length());
        out.int32s(frame.uvCounts);
        return out.int32s(frame.uvIds);
    case TranslationSection:
        return out.float64Triples(MVectorArray(1, frame.translation));
    default:
        out.count(frame.normals().length());
        return out.float64Triples(frame.normals());
    }
}

void readSection(MeshSection section, RecordReader& in, int vertexCount, MeshFrame& frame)
{
    switch (section) {
    case PointsSection:
        return in.float32Triples(frame.points, vertexCount);
    case RefPointsSection:
        return in.float32Triples(frame.refPoints, vertexCount);
    case TopologySection:
        return readTopology(in, frame);
    case UVsSection:
        in.float32s(frame.uValues, in.int32());
        return in.float32s(frame.vValues, static_cast<int>(frame.uValues.length()));
    case UVAssignmentSection:
        return readIndexLists(in, frame.uvCounts, frame.uvIds);
    case TranslationSection:
        // Braces make the three reads run from left to right. As arguments in parentheses their
        // order would be unspecified, and x, y and z could change places.
        frame.translation = {in.float64(), in.float64(), in.float64()};
        return;
    default:
        // Fills `vectors`, which `normals()` returns only while `liveVectors` is null.
        return in.float64Triples(frame.vectors, in.int32());
    }
}

void emptySection(MeshSection section, MeshFrame& frame)
{
    const auto clear = [](auto&... arrays) { giveBack(arrays...); };
    switch (section) {
    case PointsSection:
        return clear(frame.points);
    case RefPointsSection:
        return clear(frame.refPoints);
    case TopologySection:
        return clear(frame.faceIds, frame.faceKinds, frame.polygonCounts, frame.polygonConnects);
    case UVsSection:
        return clear(frame.uValues, frame.vValues);
    case UVAssignmentSection:
        return clear(frame.uvCounts, frame.uvIds);
    case TranslationSection:
        frame.translation = MVector::zero;
        return;
    default:
        return clear(frame.vectors);
    }
}

void MeshFrameIndex::write(RecordWriter& out) const
{
    out.int32(vertexCount);
    out.count(visible.bitCount());
    for (const MeshSection section : flagOrder)
        out.uint8(unchanged[section]);
    out.count(visible.bytes().size());
    out.bytes(visible.bytes());
    for (const MeshSection section : offsetOrder)
        out.offset(offsets[section]);
}

void MeshFrameIndex::read(RecordReader& in)
{
    vertexCount = in.int32();
    const int faceCount = in.int32();
    for (const MeshSection section : flagOrder)
        unchanged[section] = in.uint8() != 0;

    std::vector<std::uint8_t> bits;
    in.bytes(bits, in.int32());
    // The set takes faceCount / 8 + 1 bytes, so 16 faces need 3, not 2. The sign has to be checked
    // as well: a face count of -1 also gives 1 byte, and would turn into a huge unsigned size
    // below. On failure `visible` and `offsets` keep their old values, while the vertex count and
    // the flags have already been replaced.
    if (!in.require(vertexCount >= 0 && faceCount >= 0 && std::ssize(bits) == faceCount / 8 + 1))
        return;
    visible = BitSet(static_cast<unsigned>(faceCount));
    std::ranges::copy(bits, visible.bytes().begin());
    for (const MeshSection section : offsetOrder)
        offsets[section] = in.offset();
}
