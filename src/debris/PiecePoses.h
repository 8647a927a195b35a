#pragma once

#include <maya/MFloatVectorArray.h>
#include <maya/MIntArray.h>

/// Where the debris is at one time, by serial number. The arrays are of one length.
struct PiecePoses {
    static constexpr int hidden = -1;

    unsigned count() const { return positions.length(); }
    bool has(int id) const { return static_cast<unsigned>(id) < count(); }

    MFloatVectorArray positions;
    MFloatVectorArray rotations; ///< XYZ Euler angles in radians
    MIntArray stateIntegers;     ///< how often the piece's particle has collided, or `hidden`
};
