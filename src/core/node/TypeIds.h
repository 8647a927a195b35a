/*
 * Holds the ids as inline constants, so that all the sources that include them share one object
 * for each type. An id must be unique among the types loaded in Maya, and must stay as it is once
 * scenes have been saved with it: Maya finds a node's type in a binary scene by this number.
 */
#pragma once

#include <maya/MTypeId.h>

/// Every type id of the plug-in, under the name by which Maya knows the type. Scene files store these numbers.
namespace TypeIds {

// Data
inline const MTypeId debrisData(0x107380);
// The type that the damage nodes' `BakeInfo` attribute accepts.
inline const MTypeId bakeData(0x107383);
// The same for their `RecordInfo`.
inline const MTypeId recordData(0x107387);
inline const MTypeId debrisSolverData(0x10738A);
inline const MTypeId rigidBodyData(0x10738D);
inline const MTypeId constraintData(0x10738E);
inline const MTypeId explosiveData(0x10738F);

// Nodes
inline const MTypeId slab(0x1073AA);
// The ids have gaps, as here after 0x1073AA, so one cannot be worked out by counting from its
// neighbour.
inline const MTypeId glueObject(0x1073AC);
inline const MTypeId devudDataHandler(0x1073AD);
inline const MTypeId masterControl(0x1073AE);
inline const MTypeId debrisEmit(0x1073B0);
inline const MTypeId damageEmit(0x1073B1);
inline const MTypeId fluidParticle(0x1073B2);
inline const MTypeId explosive(0x1073B6);
inline const MTypeId devudSurface(0x1073B7);
inline const MTypeId debrisSolver(0x1073B8);
inline const MTypeId sweep(0x1073BC);
inline const MTypeId explosiveLocator(0x1073BD);
inline const MTypeId deformDataRamp(0x1073C0);
inline const MTypeId damageObject(0x1073C3);
inline const MTypeId voRigidBody(0x1073C4);
inline const MTypeId glueSolver(0x1073C5);
inline const MTypeId voRigidBodyLocator(0x1073C6);
inline const MTypeId voField(0x1073C7);
inline const MTypeId voSolver(0x1073CA);

} // namespace TypeIds
