#pragma once

#include "sweep/SweepSettings.h"

#include <maya/MMatrix.h>
#include <maya/MPoint.h>
#include <maya/MVector.h>

#include <span>
#include <vector>

class RampCurve;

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

/// The places along the rail at which the rings stand. Every array has one entry per section; all but the samples
/// are in the control surface's object space and are renewed in every step.
struct RailSections {
    /// The rail curve is drawn in the control surface's parameters: x and y are u and v, z is a height.
    std::vector<MPoint> railSamples;

    /// On the source surface.
    std::vector<MPoint> restRailPoints;
    std::vector<MVector> restNormals;

    /// On the deform layer, or where the joints have put them while the rail is bent.
    std::vector<MPoint> railPoints;
    std::vector<MVector> layerNormals;

    /// The distance between the deform layer and the source surface.
    std::vector<double> displacements;

    int count() const { return static_cast<int>(railSamples.size()); }

    /// How far the deform layer has carried the first section, and with it a bent rail.
    MVector baseShift() const { return railPoints.front() - restRailPoints.front(); }
};

/// The transform that turns points about `pivot`.
MMatrix rotationAbout(const MPoint& pivot, const MMatrix& rotation);

/// Bends `points`, the same number for each section, like a chain: the joint at a section turns all later sections
/// about that section's pivot, and carries the later joints with it. The first section has no joint.
/// Without joints the points stay as they are.
void bendAtJoints(std::span<MPoint> points, std::span<const MPoint> pivots, std::span<const MMatrix> joints);

/// Bends a rail as a chain of joints, each turning towards the deform layer by its share of the displacement, and
/// lets it recoil. A rail only moves on, from resting to bending to recoiling.
class RailBend {
public:
    /// What the sweep knows of the present frame.
    struct Frame {
        double time = 0.0;
        int railCVCount = 0;
        /// A piece has broken off.
        bool snapped = false;
    };

    /// `sections` must have their rail points on the deform layer; once the rail bends, they are moved onto the chain.
    void step(RailSections& sections, const SweepFrameSettings& settings, const RampCurve& recoilFader,
              const Frame& frame);

    bool recoilBeganAfter(double time) const { return m_railMode == Mode::Recoiling && time < m_recoilStartFrame; }

    /// Per section; empty while the rail rests.
    std::span<const MMatrix> joints() const { return m_jointRotations; }

private:
    enum class Mode { Resting, Bending, Recoiling };

    void bendRail(const RailSections& sections, const SweepFrameSettings& settings, const Frame& frame);
    double recoilAngle(const SweepRecoilSettings& recoil, const RampCurve& fader, double time) const;
    void poseChain(RailSections& sections, double extraAngle);

    Mode m_railMode = Mode::Resting;
    double m_recoilStartFrame = 0.0;
    /// Per section, what its joint turns towards, and by what fraction of the angle. A recoil freezes both.
    std::vector<MVector> m_bentSegments;
    std::vector<double> m_bendAngles;
    std::vector<MMatrix> m_jointRotations;
};
