#pragma once

#include "exchange/VoExternalActor.h"
#include "exchange/VoRigidBodyData.h"
#include "solver/EngineUnits.h"

/// Before a step: an external body goes where Maya has it, and only pushes the others.
void updateExternalBody(VoActor& actor, const VoRigidBodyData& body, const EngineUnits& units);

/// Before a step: a detail body follows Maya until it is let go, and takes its motion along into the simulation.
void updateDetailBody(VoExternalActor& record, const VoRigidBodyData& body, const EngineUnits& units,
                      double framesPerSecond);

/// After a step: adds what the simulation made of a detail body to a copy of its description.
void writeSimulatedState(VoRigidBodyData& result, const VoExternalActor& record, const EngineUnits& units);
