#pragma once

#include <maya/MStatus.h>

#include <stdexcept>

namespace host {

/// A request that the scene refuses. MEL shows the text; the API turns it into a failing status.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Runs the action for an API call, which must not throw.
template <class Action>
MStatus attempt(Action&& action)
{
    try {
        action();
        return MS::kSuccess;
    } catch (const Error&) {
        return MS::kFailure;
    }
}

} // namespace host
