#pragma once

#include "exchange/VoExternalActor.h"
#include "exchange/VoRigidBodyData.h"
#include "solver/EngineUnits.h"

class VoScene;

/// The record of a body, with a kinematic actor at its pose in Maya. A hull or a height field that the engine refuses
/// becomes a box; when that is refused too, the record is not active.
VoExternalActor createBodyActor(const VoRigidBodyData& body, VoScene& scene, const EngineUnits& units, void* userData);

/// Where Maya has the body, as its actor's transform.
VoActor::Matrix mayaPose(const VoRigidBodyData& body, const EngineUnits& units);

/// Before a step: an external body goes where Maya has it, and only pushes the others.
void updateExternalBody(VoActor& actor, const VoRigidBodyData& body, const EngineUnits& units);

/// Before a step: a detail body follows Maya until it is let go, and takes its motion along into the simulation.
void updateDetailBody(VoExternalActor& record, const VoRigidBodyData& body, const EngineUnits& units,
                      double framesPerSecond);

/// After a step: adds what the simulation made of a detail body to a copy of its description.
void writeSimulatedState(VoRigidBodyData& result, const VoExternalActor& record, const EngineUnits& units);
