#pragma once

#include "core/node/TypeIds.h"

#include <maya/MObject.h>
#include <maya/MPxNode.h>

/// The node "VoField": links one Maya field to one VoSolver, and tells the solver which bodies the field pushes.
/// `FieldData` passes through it from the solver to the field, and `FieldForce` the other way.
class VoFieldNode : public MPxNode {
public:
    static inline const MTypeId id = TypeIds::voField;
    static void* creator() { return new VoFieldNode; }
    static MStatus initialize();

    MStatus compute(const MPlug& plug, MDataBlock& block) override;

    static inline MObject Time, InRigidBodyIDs, OutRigidBodyIDs, FieldForce;
    static inline MObject FieldData, FieldPositions, FieldVelocities, FieldMass, FieldDeltaTime;

private:
    void gatherBodyIds(MDataBlock& block);
    void passForces(MDataBlock& block) const;
    bool hasSource(const MObject& attribute) const;

    unsigned m_bodyCount = 0; ///< in the last list of ids
};
