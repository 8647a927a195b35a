/*
 * Reports failed Maya statuses under the caller's message, and sorts integer arrays in place
 * through index-based read and swap functions.
 */
#include "core/geometry/DevudObject.h"

#include "core/containers/Sort.h"

#include <utility>

bool DevudObject::reportError(const MString& message) const
{
    if (status)
        return false;
    status.perror(message);
    return true;
}

void DevudObject::sortInts(MIntArray& values, int lo, int hi)
{
    quicksort(
        lo, hi, [&](unsigned i) { return values[i]; },
        [&](unsigned a, unsigned b) { std::swap(values[a], values[b]); });
}
