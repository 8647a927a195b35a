#pragma once

#include "exchange/DebrisSettings.h"
#include "sweep/mesh/SweepSectionRun.h"

#include <maya/MPoint.h>
#include <maya/MVector.h>

#include <array>

class VoRail;

/// Of a piece's centre and of its two ends, in world space.
struct SweepVelocities {
    MVector centre;
    MVector bottom;
    MVector top;

    std::array<MVector*, 3> all() { return {&centre, &bottom, &top}; }
};

/// The motion that the rail hands on, in one frame, to a piece and to the chips that come off it.
class SweepMotion {
public:
    struct Inherited {
        /// Units per second.
        SweepVelocities velocities;
        /// Where on the control surface the debris comes from: x and y are u and v.
        MPoint sample;
    };

    SweepMotion(const VoRail& rail, const SweepSectionRun& sections);

    /// `pivot` is the debris's centre in the deform layer's object space.
    Inherited inherit(const MPoint& pivot, DebrisType type) const;

private:
    Inherited fromLayer() const;
    Inherited fromBend(const MPoint& pivot) const;
    MVector layerDirection(const MPoint& sample) const;
    MVector transformTravel() const;
    MVector transformSwing(const MPoint& pivot) const;
    MPoint sampleAt(double fraction) const;

    const VoRail& rail;
    SweepSectionRun sections;
    /// With bending off; the same for the piece and all its chips.
    Inherited layerMotion;
};
