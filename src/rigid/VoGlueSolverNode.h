#pragma once

#include "core/geometry/VoParticle.h"
#include "core/node/AttributeTable.h"
#include "core/node/RebuildGate.h"
#include "core/node/SurfaceBinder.h"
#include "core/node/TypeIds.h"
#include "rigid/VoGlue.h"

#include <maya/MPxNode.h>

/// The node "GlueSolver": glues the bodies on `InDetailInfo` to a control surface. A body has the same index on every
/// array. The node works on its particle shape as a field does, holding each released body's two particles together.
class VoGlueSolverNode : public MPxNode {
public:
    static inline const MTypeId id = TypeIds::glueSolver;
    static void* creator() { return new VoGlueSolverNode; }
    static MStatus initialize();

    MStatus compute(const MPlug& plug, MDataBlock& block) override;

    static inline MObject Time, BlockFlag, Seed, Owner, SourceCG, TargetCG, InDetailInfo, OutDetailInfo;
    static inline MObject ParticleData, ParticlePos, ParticleVel, ParticleMass, ParticleDeltaTime, ParticleEvent;
    static inline MObject OutParticleForce;
    static inline AxesAttribute OutTranslate, OutRotate;

private:
    void publishForces(MDataBlock& block) const;
    void simulate(MDataBlock& block, const MTime& time, bool rebuilds);
    bool readSurfaces(MDataBlock& block, bool rebuilds);
    void rebuild(MDataBlock& block);
    bool isGlued(unsigned element) const;
    void bindParticles(MDataBlock& block);
    void handOverBodies();
    void writePoses(MDataBlock& block) const;
    void writeDescriptions(MDataBlock& block);
    GluedBody* findBody(unsigned element);

    VoGlue m_glue;
    VoParticle m_particles;
    SurfaceBinder m_surfaces{SourceCG, TargetCG, PressureLayer + 1}; ///< the source, the deform and the pressure layer
    RebuildGate m_gate;
};
