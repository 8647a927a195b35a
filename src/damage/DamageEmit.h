#pragma once

#include "core/emit/EmitterNode.h"
#include "core/node/TypeIds.h"
#include "damage/DamageEmission.h"
#include "damage/DamagedMesh.h"

#include <optional>

/// The node "DamageEmit": builds the same damaged mesh as a DamageObject, and emits particles from its faces.
class DamageEmit : public EmitterNode {
public:
    static inline const MTypeId id = TypeIds::damageEmit;
    static void* creator() { return new DamageEmit; }
    static MStatus initialize();

    MStatus compute(const MPlug& plug, MDataBlock& block) override;

    static inline DamageAttributes attributes;
    static inline MObject DamageEmitFlag, FrontEmitRate, BackEmitRate, CrackEmitRate;
    static inline MObject UseRotationFlag, ReverseNormalFlag, OverrideKeyFlag;

private:
    void evaluate(MDataBlock& block, double time, bool isActive);

    std::optional<DamagedMesh> m_mesh;    ///< while the node is active
    std::optional<double> m_emissionTime; ///< the time whose particles the outputs hold
    DamageEmission m_emission{emitterAttributes()};
};
