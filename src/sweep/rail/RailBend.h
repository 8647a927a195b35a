#pragma once

#include "sweep/SweepSettings.h"
#include "sweep/rail/RailSections.h"

#include <maya/MMatrix.h>
#include <maya/MVector.h>

#include <span>
#include <vector>

class RampCurve;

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

    bool recoilBeganAfter(double time) const { return railMode == Mode::Recoiling && time < recoilStartFrame; }

    /// Per section; empty while the rail rests.
    std::span<const MMatrix> joints() const { return jointRotations; }

private:
    enum class Mode { Resting, Bending, Recoiling };

    void bendRail(const RailSections& sections, const SweepFrameSettings& settings, const Frame& frame);
    double recoilAngle(const SweepRecoilSettings& recoil, const RampCurve& fader, double time) const;
    void poseChain(RailSections& sections, double extraAngle);

    Mode railMode = Mode::Resting;
    double recoilStartFrame = 0.0;
    /// Per section, what its joint turns towards, and by what fraction of the angle. A recoil freezes both.
    std::vector<MVector> bentSegments;
    std::vector<double> bendAngles;
    std::vector<MMatrix> jointRotations;
};
