#pragma once

#include <NxPhysics.h>

/// Shoves a solver's own body away from whatever runs into it. Only contacts between the groups 0 and 1 are reported.
class VoContactReport final : public NxUserContactReport {
public:
    void onContactNotify(NxContactPair& pair, NxU32 events) override;
};
