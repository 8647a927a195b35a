#pragma once

/// The consecutive sections that make up one piece, both ends included.
struct SweepSectionRun {
    int first = 0;
    int last = 0;

    bool operator==(const SweepSectionRun&) const = default;
};
