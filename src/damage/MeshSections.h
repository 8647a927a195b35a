#pragma once

#include "core/containers/BitSet.h"
#include "core/containers/Fingerprint.h"

#include <array>

class RecordReader;
class RecordWriter;
struct MeshFrame;

/// The parts of a recorded mesh frame, in the order in which they are written. One that has not changed since the
/// frame before is not written again.
enum MeshSection : unsigned {
    PointsSection,
    RefPointsSection,
    TopologySection,
    UVsSection,
    UVAssignmentSection,
    TranslationSection,
    VectorsSection,
    MeshSectionCount
};

/// The place of each section in the file.
struct SectionOffsets : std::array<int, MeshSectionCount> {
    static constexpr int empty = -9999; ///< the section has never held anything

    SectionOffsets() : array() { fill(empty); }
};

/// Equal for two frames when the section is the same in both, the vertex count included where the section refers to
/// vertices; otherwise equal by a chance of about one in 2^128 only. The translation is written in every frame, so its
/// fingerprint matches none.
Fingerprint fingerprintOf(MeshSection section, const MeshFrame& frame);

using SectionFingerprints = std::array<Fingerprint, MeshSectionCount>;
SectionFingerprints fingerprintsOf(const MeshFrame& frame);

void writeSection(MeshSection section, RecordWriter& out, const MeshFrame& frame);
void readSection(MeshSection section, RecordReader& in, int vertexCount, MeshFrame& frame);
/// Frees what the frame holds of the section.
void emptySection(MeshSection section, MeshFrame& frame);

/// The record that ends a frame. It names all the frame's sections, so a frame can be read without those before it.
struct MeshFrameIndex {
    void write(RecordWriter& out) const;
    void read(RecordReader& in);

    int vertexCount = 0;
    BitSet visible; ///< one bit a face
    std::array<bool, MeshSectionCount> unchanged{};
    SectionOffsets offsets;
};
