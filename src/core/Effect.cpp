/*
 * Sorts ranges of Maya arrays in place; a descending sort is an ascending one on negated keys, and
 * each swap moves a key together with its companion.
 */
#include "core/Effect.h"

#include "core/containers/Sort.h"
#include "core/geometry/DevudObject.h"

#include <utility>

void Effect::sortInts(MIntArray& values, int lo, int hi)
{
    DevudObject::sortInts(values, lo, hi);
}

void Effect::sortByValue(bool ascending, MDoubleArray& keys, MIntArray& companions, int lo, int hi)
{
    quicksort(
        lo, hi, [&](unsigned i) { return ascending ? keys[i] : -keys[i]; },
        [&](unsigned a, unsigned b) {
            std::swap(keys[a], keys[b]);
            std::swap(companions[a], companions[b]);
        });
}
