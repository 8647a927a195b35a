#include "graph/StackGuard.h"

#include "graph/Error.h"

#include <cstdint>

namespace host {
namespace {

/// Half of the usual stack. The rest is for the deepest statement and what it evaluates.
constexpr std::uintptr_t Budget = 4 << 20;

std::uintptr_t outermostFrame = 0;

} // namespace

StackGuard::StackGuard() : m_isOutermost(outermostFrame == 0)
{
    const auto frame = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    if (m_isOutermost)
        outermostFrame = frame;
    else if (frame + Budget < outermostFrame)
        throw Error("Stack overflow: the recursion is too deep.");
}

StackGuard::~StackGuard()
{
    if (m_isOutermost)
        outermostFrame = 0;
}

} // namespace host
