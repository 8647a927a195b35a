#pragma once

#include "core/geometry/HeldArrays.h"
#include "damage/MeshFrame.h"
#include "damage/MeshSections.h"
#include "exchange/RecordData.h"

#include <maya/MStatus.h>
#include <maya/MString.h>

#include <array>
#include <span>
#include <unordered_map>
#include <vector>

class RecordFile;

/// Records a changing mesh into a take and plays it back. Both ways it touches only the sections that differ from
/// those of the frame before, so a mesh that merely moves costs its points. While it records it holds no frame, only
/// the fingerprints of the sections last written; while it plays, the one frame loaded, less what the meshes made
/// from it hold.
class DamageMeshCache {
public:
    void clear();

    void recordFrame(const MeshFrame& frame, short recordCode, RecordFile& file, int fileId);
    MStatus writeBlock(RecordFile& file, int& recordIndex, const MString& nodeName) const;

    /// A block that is refused has printed why, and leaves the cache clear.
    MStatus readBlock(RecordFile& file, int fileId, int offset, const MString& nodeName);
    /// Turns from recording to playing: the first frame played reads all its sections.
    void buildFrameList() { unloadFrame(); }
    /// Frees the frame loaded, so that the next one read has all its sections read.
    void unloadFrame();
    /// Null for a frame that the take does not have or that is damaged, which prints a message. What a caller borrows
    /// of the frame, it returns, or says which mesh holds it, before it calls the cache again.
    MeshFrame* loadFrame(RecordFile& file, int index, const MString& nodeName);
    /// The loaded frame's points, reference points or UVs are held by that mesh exactly as the frame has them. The
    /// cache frees its own, and takes them back from the mesh if the next frame loaded shares them.
    void heldBy(HeldArrays::Part part, const MObject& mesh);
    /// The vertices of the loaded frame's first face with that id, visible or not.
    std::span<const int> faceVerticesById(int id);

    int frameCount() const { return static_cast<int>(m_frameOffsets.size()); }
    int fileId() const { return m_fileId; }

private:
    bool readFrame(RecordFile& file, int offset);
    MeshArrays frameArrays();

    int m_fileId = RecordData::noFileId;
    double m_value = 0; ///< 1 once the cache has been cleared; it means nothing, but is a field of the block
    short m_recordCode = 0;
    std::vector<int> m_frameOffsets; ///< of the index records

    SectionFingerprints m_recorded = fingerprintsOf(MeshFrame()); ///< of the sections as last recorded
    MeshFrame m_frame;                                            ///< the last one loaded
    SectionOffsets m_sections; ///< where the sections of the last frame recorded or loaded lie
    HeldArrays m_held;         ///< what of `m_frame` meshes hold in its place
    std::unordered_map<int, std::span<const int>> m_facesById; ///< into `m_frame`; made when first needed
};
