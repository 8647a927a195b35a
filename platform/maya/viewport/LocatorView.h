#pragma once

#include <maya/MColor.h>

namespace host {

/// What M3dView reaches while a plug-in's locator draws itself: set by the drawing library for each locator it
/// draws, and null at all other times.
struct LocatorView {
    /// Sets the colour of what the locator draws next.
    void (*setDrawColor)(const MColor& color) = nullptr;
};

/// The view a locator is drawing into now, or null.
extern const LocatorView* currentLocatorView;

} // namespace host
