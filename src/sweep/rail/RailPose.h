#pragma once

#include <maya/MMatrix.h>
#include <maya/MPoint.h>
#include <maya/MVector.h>

#include <span>

/// A view of the rail in one frame, as the skin needs it: rings are stood on the spine, leant, bent and shifted.
struct RailPose {
    /// Per section, in the control surface's object space. There are at least two.
    std::span<const MPoint> spine;
    std::span<const MVector> normals;
    /// The last section repeats the first.
    bool closed = false;
    /// Turns the whole sweep about its first section.
    MMatrix lean;
    /// Per section, the rotation of everything beyond it; empty while the rail is not bent.
    std::span<const MMatrix> joints;
    MVector shift;
};
