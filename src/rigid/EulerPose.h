#pragma once

#include <maya/MEulerRotation.h>
#include <maya/MMatrix.h>
#include <maya/MVector.h>

/// A turn about the origin followed by a move, as a transform's `rotate` and `translate` hold them.
struct EulerPose {
    MVector rotation; ///< XYZ angles, in radians
    MVector translation;

    MMatrix turn() const { return MEulerRotation(rotation).asMatrix(); }

    MMatrix matrix() const
    {
        MMatrix result = turn();
        translation.get(result[3]);
        return result;
    }
};
