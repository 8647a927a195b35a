#pragma once

namespace physx {

/// Makes calls fail on request, so that a caller's recovery can be tested.
struct Faults {
    bool sdk = false;
    bool scene = false;
    bool actor = false;
    bool cooking = false;
};

Faults& faults();

} // namespace physx
