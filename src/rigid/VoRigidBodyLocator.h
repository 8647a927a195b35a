#pragma once

#include "core/node/MarkerLocator.h"
#include "core/node/TypeIds.h"

/// The node "VoRigidBodyLocator": marks a body in the viewports.
class VoRigidBodyLocator : public MarkerLocator {
public:
    static inline const MTypeId id = TypeIds::voRigidBodyLocator;
    static void* creator() { return new VoRigidBodyLocator; }
};
