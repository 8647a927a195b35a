#pragma once

#include "core/geometry/DevudObject.h"

#include <maya/MFloatArray.h>
#include <maya/MIntArray.h>
#include <maya/MString.h>

#include <memory>
#include <vector>

class MFnAnimCurve;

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

/// Turns a number into a number along a curve that the artist drew: the keys of a ramp attribute, or an animation
/// curve node. With neither it gives 0.
class RampCurve : public DevudObject {
public:
    /// Binds the animation curve of that name; `status` tells whether there is one. A curve without keys is given the
    /// key (0, 0), in the scene.
    void setAnimCurve(const MString& name);

    /// Takes a copy of the keys. A `bias` in [-1, 1] moves the key at 0.5 to 0.5 + bias / 2 and bends the others with
    /// it; `inputMaximum` is the input that `evaluate` maps to the ramp's end.
    void setRamp(const RampKeys& keys, float bias, double inputMaximum);
    void setRamp(const MFloatArray& positions, const MFloatArray& values, const MIntArray& interps, float bias,
                 double inputMaximum);

    bool hasCurve() const { return m_rampMode || m_curve; }

    double evaluate(double x) const;

    /// The ramp at t in [0, 1], whatever is bound. Above 1, and for NaN, it is the last key's value.
    double evaluateRamp(float t) const;

    /// The animation curve at x, which for a curve over time counts film frames. Only unitless values are read.
    double evaluateAnimCurve(double x) const;

    /// Ascending, and bent by the bias.
    const MFloatArray& keyPositions() const { return m_positions; }

private:
    struct Key {
        float position = 0;
        float value = 0;
        RampInterpolation interpolation = RampInterpolation::None;
        float slope = 0;
    };

    void addDefaultKey();
    void sortKeys();
    void bendKeys(float bias);
    void computeSlopes();
    static float interpolate(const Key& from, const Key& to, float t);

    std::shared_ptr<MFnAnimCurve> m_curve; ///< Shared, because a function set cannot be copied and a ramp can.
    bool m_rampMode = false;
    std::vector<Key> m_keys;
    MFloatArray m_positions;
    double m_inputMaximum = 1;
};
