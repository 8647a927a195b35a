#pragma once

#include "core/math/VoMatrix.h"
#include "core/math/VoVector.h"

#include <maya/MEulerRotation.h>
#include <maya/MMatrix.h>

/// An engine's lengths are the scene's times `SolverScale`, so that an artist can suit any scene to its tolerances.
struct EngineUnits {
    double solverScale = 1.0;

    float scaleLength(float length) const { return length * static_cast<float>(solverScale); }
    Vo::VoVector<float> scaleVector(const Vo::VoVector<float>& v) const { return v * static_cast<float>(solverScale); }
    Vo::VoVector<float> unscaleVector(const Vo::VoVector<float>& v) const
    {
        return v / static_cast<float>(solverScale);
    }

    Vo::VoMatrix<float> scalePose(Vo::VoMatrix<float> pose) const
    {
        pose.setTranslation(scaleVector(pose.translation()));
        return pose;
    }
};

/// An engine can only turn and move a body. This is that part of a world matrix; it never mirrors.
MMatrix rigidPart(const MMatrix& world);

/// The rest, which has to go into the body's shape: scale, shear and mirroring. `world` is this times `rigidPart`.
MMatrix stretchPart(const MMatrix& world);

/// In the order XYZ.
MEulerRotation rotationOf(const MMatrix& pose);
