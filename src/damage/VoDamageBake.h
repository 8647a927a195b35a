#pragma once

#include "core/node/TypeIds.h"
#include "damage/DamagedMesh.h"

#include <maya/MPxNode.h>

#include <optional>

/// The node "DamageObject": shows, records and plays what is left of a slab or a sweep.
class VoDamageBake : public MPxNode {
public:
    static inline const MTypeId id = TypeIds::damageObject;
    static void* creator() { return new VoDamageBake; }
    static MStatus initialize();

    MStatus compute(const MPlug& plug, MDataBlock& block) override;

    static inline MObject currentTime;
    static inline DamageAttributes attributes;

private:
    std::optional<DamagedMesh> m_mesh; ///< while the node is active
};
