#pragma once

#include <NxPhysics.h>

#include <vector>

/// Shoves a solver's own body away from whatever runs into it. Only contacts between the groups 0 and 1 are reported.
/// The SDK's state must not change while it reports, so the shoves wait for `shove`, once the step's results are in.
class VoContactReport final : public NxUserContactReport {
public:
    void onContactNotify(NxContactPair& pair, NxU32 events) override;

    /// Moves the bodies of the contacts reported since the last call, in the order of the reports.
    void shove();

private:
    struct Shove {
        NxActor* pushed = nullptr;
        NxVec3 target{0.0f, 0.0f, 0.0f}; ///< where the body is moved to, in world space
    };

    std::vector<Shove> m_shoves;
};
