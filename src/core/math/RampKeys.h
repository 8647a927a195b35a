#pragma once

#include <maya/MFloatArray.h>
#include <maya/MIntArray.h>

/// The shape of the segment that starts at a key.
enum class RampInterpolation : int {
    None,   ///< Holds the key's value.
    Linear, ///< A straight line.
    Spline, ///< A cubic with flat ends.
    Smooth, ///< A cubic through the keys' slopes; any unknown code acts as this one.
};

/// The keys of a ramp as three parallel lists, in the order of the attribute's elements: neither sorted nor bent.
struct RampKeys {
    MFloatArray positions;
    MFloatArray values;
    MIntArray interps; ///< `RampInterpolation` codes.

    void append(float position, float value, RampInterpolation interpolation)
    {
        positions.append(position);
        values.append(value);
        interps.append(int(interpolation));
    }

    void clear() { *this = RampKeys(); }
};
