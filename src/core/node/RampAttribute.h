#pragma once

#include "core/math/RampCurve.h"

#include <maya/MDataBlock.h>
#include <maya/MObject.h>

#include <initializer_list>

/// An array of keys in the layout that Maya's ramp editor expects. It stands for the array attribute itself.
struct RampAttribute : MObject {
    struct DefaultKey {
        unsigned index = 0; ///< Logical index of its element.
        float position = 0;
        float value = 0;
        RampInterpolation interpolation = RampInterpolation::None;
    };

    /// The keys, in the order of their elements.
    RampKeys read(MDataBlock& block) const;

    /// Gives a node whose ramp has no keys these ones, for the artist to see and edit. An attribute's default cannot
    /// hold elements, so nodes call this as they compute, before `read`.
    void ensureKeys(const MObject& node, std::initializer_list<DefaultKey> defaults) const;

    MObject position;
    MObject value;
    MObject interp;
};
