#pragma once

/// Sorts the entries from `lo` to `hi`, both included, by ascending `keyAt(index)`; `exchange(a, b)` swaps two of them.
///
/// The order in which this quicksort leaves equal keys shapes piece outlines and stepped ramps, so no other sort can
/// take its place.
template <class KeyAt, class Exchange>
void quicksort(int lo, int hi, const KeyAt& keyAt, const Exchange& exchange)
{
    while (lo < hi) {
        const auto pivot = keyAt(lo + (hi - lo) / 2);
        int i = lo;
        int j = hi;
        while (i <= j) {
            while (keyAt(i) < pivot && i < hi)
                ++i;
            while (pivot < keyAt(j) && j > lo)
                --j;
            if (i <= j)
                exchange(i++, j--);
        }
        quicksort(lo, j, keyAt, exchange);
        lo = i;
    }
}
