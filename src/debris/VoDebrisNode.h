#pragma once

#include "core/geometry/VoParticle.h"
#include "core/node/AttributeTable.h"
#include "core/node/RebuildGate.h"
#include "core/node/TypeIds.h"
#include "debris/VoDebris.h"

#include <maya/MPxNode.h>

/// The node "DebrisSolver": turns the pieces on `NewDebris` into particles and rigid pieces. It works on its particle
/// shape as a field does, holding each piece's two particles together.
class VoDebrisNode : public MPxNode {
public:
    static inline const MTypeId id = TypeIds::debrisSolver;
    static void* creator() { return new VoDebrisNode; }
    static MStatus initialize();

    MStatus compute(const MPlug& plug, MDataBlock& block) override;

    enum class Solver : short { Particle, RigidBody };

    static inline MObject Time, BlockFlag, SolverOption, NewDebris, ParticleForce, ParticleDamping;
    static inline MObject ParticleData, ParticlePos, ParticleVel, ParticleMass, ParticleDeltaTime, ParticleEvent;
    static inline MObject OutParticleForce, BakeInfo, DebrisSolverInfo, NumPrimaryDebris, NumSecondaryDebris, OutIgnore;

    // Stored scenes have these; they do nothing.
    static inline MObject Owner, ParticleName, SolverFlag, OutActive, OutMesh;
    static inline AxesAttribute OutTranslate, OutRotate;

private:
    static void declareParticles(AttributeTable& table);
    static void declareOutputs(AttributeTable& table);

    void simulate(MDataBlock& block, const MTime& time, bool rebuilds);
    void publishForces(MDataBlock& block) const;
    void rebuild(MDataBlock& block);
    void bindParticles(MDataBlock& block);
    void emitNewDebris(MDataBlock& block, const MTime& time);
    void publishData(MDataBlock& block, bool rebuilt) const;
    static MStatus cleanOutputs(const MPlug& plug, MDataBlock& block);

    VoDebris m_effect;
    VoParticle m_particles;
    MString m_particleName;
    Solver m_solverOption = Solver::Particle; ///< as it was at the last rebuild
    RebuildGate m_gate;
};
