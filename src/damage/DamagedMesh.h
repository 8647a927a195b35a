#pragma once

#include "core/finish/MeshFinish.h"
#include "core/geometry/HeldArrays.h"
#include "core/geometry/MeshBuilder.h"
#include "damage/DamageAttributes.h"
#include "damage/DamageMeshCache.h"
#include "record/RecordLink.h"
#include "record/TakeState.h"

#include <maya/MPlug.h>

#include <initializer_list>
#include <optional>

/// What is left of a slab or a sweep, as an active damage node shows it: built live, recorded, or played from a take.
class DamagedMesh : private PlayedTake {
public:
    /// DamageObject's meshes are finished for rendering: hard creases, locked normals, and a reference mesh with UVs
    /// and groups. DamageEmit's are there to emit from.
    enum class Purpose { Rendering, Emission };

    DamagedMesh(const MObject& node, const DamageAttributes& attributes, Purpose purpose)
        : m_node(node), m_attributes(attributes), m_purpose(purpose)
    {
    }

    static bool isMeshOutput(const MPlug& plug, const DamageAttributes& attributes);
    /// All of them, for they are written together.
    static void cleanOutputs(MDataBlock& block, const DamageAttributes& attributes);

    /// False when this evaluation shows no frame: a take ends in it, or its frame cannot be read.
    bool evaluate(MDataBlock& block, double time, const PlaybackClock& clock);

    /// Its `meshData` is the last mesh built, if any, and its `faceIds` that mesh's face kinds. Between evaluations
    /// its other arrays are empty, as its meshes hold them, unless Maya refused them.
    const MeshBuilder& builder() const { return m_builder; }

private:
    void runLive(MDataBlock& block, const RecordLink& link, double time, const LiveStart& start) override;
    void buildLiveMesh(MDataBlock& block, MeshFrame&& frame);

    int takeFileId() const override { return m_cache.fileId(); }
    int takeFrameCount() const override { return m_cache.frameCount(); }
    void writeTakeBlock(RecordFile& file, const RecordLink& link) override;
    bool readTakeBlock(RecordFile& file, const RecordLink& link) override;
    void startPlaying() override { m_cache.buildFrameList(); }
    bool showFrame(MDataBlock& block, RecordFile& file, int frame) override;
    bool showBlend(MDataBlock& block, RecordFile& file, const PlaybackClock& clock) override;
    void moveTowards(const MeshFrame& target, const MIntArray& faceIds, float weight);
    void writePlayedMeshes(MDataBlock& block, const MVector& translation);
    void returnLent(MeshFrame& frame);

    void startBuild(MDataBlock& block);
    void writeMeshes(MDataBlock& block, const MVectorArray& normals, bool finishes);
    void finishMesh(MDataBlock& block, const MeshFinish& finish, const MVectorArray& normals, bool made);
    void writeRefMesh(MDataBlock& block, const MeshFinish& finish);
    void giveUVs(const MObject& mesh, bool made);
    bool wantsSubMeshes(MDataBlock& block) const;
    void doneWith(std::initializer_list<HeldArrays::Part> parts);
    void outputFaceTypes(MDataBlock& block) const;
    bool isConnected(const MObject& attribute) const { return MPlug(m_node, attribute).isConnected(); }
    MString nodeName() const;

    const MObject m_node;
    const DamageAttributes& m_attributes;
    const Purpose m_purpose;

    MeshBuilder m_builder;
    HeldArrays m_held;          ///< what of `m_builder` its meshes hold
    bool m_keepsArrays = false; ///< during a build: sub-meshes are split from the builder afterwards
    bool m_lent = false;        ///< during a build: the builder's vertex arrays and UVs are the loaded frame's
    DamageMeshCache m_cache;
    TakeState m_take; ///< what `m_cache` was last used for
};
