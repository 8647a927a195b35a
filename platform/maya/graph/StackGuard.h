#pragma once

namespace host {

/// Turns runaway recursion, of a script or along a chain of connections, into an Error. It measures the stack instead
/// of counting calls, because the way leads through plug-in commands and computes, whose frames are of any size.
class StackGuard {
public:
    StackGuard();
    StackGuard(const StackGuard&) = delete;
    ~StackGuard();

private:
    bool m_isOutermost = false;
};

} // namespace host
