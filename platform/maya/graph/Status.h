#pragma once

#include <maya/MStatus.h>

namespace host {

inline MStatus statusOf(bool succeeded)
{
    return succeeded ? MS::kSuccess : MS::kFailure;
}

/// Fills the optional status that most API calls take.
inline void report(MStatus* status, MStatus outcome)
{
    if (status)
        *status = outcome;
}

/// The same for a plain success or failure, which it hands on: `return report(status, mesh != nullptr) ? ... : 0`.
inline bool report(MStatus* status, bool succeeded)
{
    report(status, statusOf(succeeded));
    return succeeded;
}

inline void report(MStatus* status, MStatus::MStatusCode outcome)
{
    report(status, MStatus(outcome));
}

} // namespace host
