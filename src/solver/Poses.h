#pragma once

#include <maya/MEulerRotation.h>
#include <maya/MMatrix.h>

/// An engine can only turn and move a body. This is that part of a world matrix; it never mirrors.
MMatrix rigidPart(const MMatrix& world);

/// The rest, which has to go into the body's shape: scale, shear and mirroring. `world` is this times `rigidPart`.
MMatrix stretchPart(const MMatrix& world);

/// In the order XYZ.
MEulerRotation rotationOf(const MMatrix& pose);
