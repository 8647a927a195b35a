#pragma once

namespace host::mel {

/// Turns runaway recursion into an Error. It measures the stack instead of counting calls, because a script may
/// recurse through `eval`, a plug-in's command or a node's compute, whose frames are of any size.
class StackGuard {
public:
    StackGuard();
    StackGuard(const StackGuard&) = delete;
    ~StackGuard();

private:
    bool m_isOutermost = false;
};

} // namespace host::mel
