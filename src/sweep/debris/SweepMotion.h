#pragma once

#include "exchange/DebrisSettings.h"
#include "exchange/ReleasedPiece.h"
#include "sweep/mesh/SweepPiece.h"

#include <maya/MMatrix.h>
#include <maya/MPoint.h>
#include <maya/MVector.h>

#include <array>

class DebrisMeshBuilder;
class ShuffledRandom;
class VoRail;

/// The two points of a piece or secondary debris at which its pair of particles starts.
struct SweepEnds {
    MPoint bottom;
    MPoint top;

    /// The point that the piece turns about.
    MPoint pivot() const { return MPoint((MVector(bottom) + MVector(top)) / 2.0); }
    SweepEnds operator*(const MMatrix& matrix) const { return {bottom * matrix, top * matrix}; }
};

/// Of a piece's centre and of its two ends, in world space.
struct SweepVelocities {
    MVector centre;
    MVector bottom;
    MVector top;

    std::array<MVector*, 3> all() { return {&centre, &bottom, &top}; }
};

/// The motion that the rail hands on, in one frame, to a piece and to the secondary debris that comes off it.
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
    MVector transformSwing(const MPoint& pivot) const;
    MPoint sampleAt(double fraction) const;

    const VoRail& m_rail;
    SweepSectionRun m_sections;
    /// With bending off; the same for the piece and all its secondary debris.
    Inherited m_layerMotion;
};

/// Sends a piece or secondary debris on its way: adds chance to the motion it inherits, and describes it for the debris
/// solver. `mesh` and `ends` come in the deform layer's object space; the mesh is moved so that its pivot is the
/// origin.
///
/// Every number is drawn even when its amount is 0, so that changing one setting leaves the rest of the take as it was.
ReleasedPiece launchDebris(DebrisMeshBuilder& mesh, const SweepEnds& ends, DebrisType type, const SweepMotion& motion,
                           const VoRail& rail, ShuffledRandom& random);
