#pragma once

#include "core/node/MarkerLocator.h"
#include "core/node/TypeIds.h"

/// The node "ExplosiveLocator": marks a bomb in the viewports.
class VoExplosiveLocator : public MarkerLocator {
public:
    static inline const MTypeId id = TypeIds::explosiveLocator;
    static void* creator() { return new VoExplosiveLocator; }
};
