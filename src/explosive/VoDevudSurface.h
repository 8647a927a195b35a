#pragma once

#include "core/geometry/SurfaceInput.h"
#include "core/node/RebuildGate.h"
#include "core/node/TypeIds.h"
#include "explosive/DeformSampler.h"
#include "explosive/DevudDeformer.h"
#include "explosive/SampleGridAttributes.h"

#include <maya/MPxNode.h>

#include <optional>

/// The node "DevudSurface": the explosives on `Clip` deform the surface on `Source` into the layers on `Target`.
class VoDevudSurface : public MPxNode {
public:
    static inline const MTypeId id = TypeIds::devudSurface;
    static void* creator() { return new VoDevudSurface; }
    static MStatus initialize();

    MStatus compute(const MPlug& plug, MDataBlock& block) override;

    static inline MObject Source, Target, InTime, Clip;
    static inline MObject PreserveDeformFlag, PreservePressureFlag, PreserveCracksFlag, PreserveSecondaryFlag;
    static inline MObject DeformDataFlag, DeformDataPath, SampleDataSizeU, SampleDataSizeV, MaxDeform;
    static inline SampleGridAttributes DeformInfo;

private:
    void rebuild(MDataBlock& block);
    void updateFrame(MDataBlock& block);
    void applyClips(MDataBlock& block, const MTime& time);
    bool loadExplosive(const MDataHandle& clip, const MTime& time);
    PerLayer<MObject> writeLayers(MDataBlock& block);
    void writeDeformInfo(MDataBlock& block, const MObject& deformed, const MTime& time);

    RebuildGate m_gate;                   ///< pending until a rebuild has found a source
    std::optional<SurfaceInput> m_source; ///< empty when the last rebuild found none
    PerLayer<bool> m_layerActive{};       ///< connected at the last rebuild
    ExplosiveEvaluator m_evaluator;
    DevudDeformer m_deformer;
    DeformSampler m_sampler;
};
