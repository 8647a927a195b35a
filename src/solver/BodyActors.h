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
