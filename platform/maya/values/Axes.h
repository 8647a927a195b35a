#pragma once

#include <maya/MMatrix.h>

namespace host {

/// Some unit vector at right angles to a direction that is not zero.
MVector perpendicularTo(const MVector& direction);

/// A matrix's 3 x 3 block as scale, then shear, then rotation.
struct LinearParts {
    MVector scale;
    MVector shear; ///< xy, xz, yz
    MMatrix rotation;
};

/// The rotation is always a proper one: a mirror goes into the z scale, and a flattened axis gets a scale of 0.
LinearParts splitLinearPart(const MMatrix& matrix);

} // namespace host
