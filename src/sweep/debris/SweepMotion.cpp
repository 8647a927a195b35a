#include "sweep/debris/SweepMotion.h"

#include "core/geometry/VoModel.h"
#include "sweep/rail/VoRail.h"

#include <maya/MEulerRotation.h>
#include <maya/MQuaternion.h>
#include <maya/MTransformationMatrix.h>

namespace {

/// A layer that has moved less than this shows no direction, and its normal is taken instead.
constexpr double minDelta = 0.001;

} // namespace

SweepMotion::SweepMotion(const VoRail& rail, const SweepSectionRun& sections) : rail(rail), sections(sections)
{
    if (!rail.settings.frame.rail.bend)
        layerMotion = fromLayer();
}

SweepMotion::Inherited SweepMotion::inherit(const MPoint& pivot, DebrisType type) const
{
    const SweepFrameSettings& frame = rail.settings.frame;
    const SweepMotionSettings& settings = frame.motionOf(type);
    const bool bends = frame.rail.bend;

    Inherited motion = bends ? fromBend(pivot) : layerMotion;
    SweepVelocities& velocities = motion.velocities;

    // Chips take all of the swing of a turning layer, pieces their share of it and only off a bending rail.
    const double swingShare = type == DebrisType::Secondary ? 1.0 : (bends ? settings.inheritedMot : 0.0);
    const MVector carried = transformTravel() * settings.inheritedMot + transformSwing(pivot) * swingShare;
    velocities.centre += carried;
    for (MVector* end : {&velocities.bottom, &velocities.top}) {
        if (!bends)
            *end += carried;
        *end = velocities.centre * (1.0 - settings.inheritedRot) + *end * settings.inheritedRot;
    }

    for (MVector* velocity : velocities.all())
        *velocity *= settings.damping * rail.stepsPerSecond();
    return motion;
}

/// Off a rail that lies on the deform layer, debris flies straight out at the speed of the layer beneath it.
SweepMotion::Inherited SweepMotion::fromLayer() const
{
    const MPoint sample = sampleAt(0.5);
    const MVector direction = (layerDirection(sample) * rail.damageTargetMatrix).normal();
    const RailSpeeds speeds = rail.layerSpeedsNear(sample);
    return {{direction * speeds.centre, direction * speeds.bottom, direction * speeds.top}, sample};
}

MVector SweepMotion::layerDirection(const MPoint& sample) const
{
    using enum SweepTrajectoryOption;
    const SweepTrajectoryOption option = rail.settings.frame.release.trajectory;
    const VoModel& layer =
        option == PressureDelta || option == PressureNormal ? rail.pressureSurface() : rail.targetSurface();

    if (option == DeformDelta || option == PressureDelta) {
        const MVector delta = rail.displacementOf(layer, MPoint(sample.x, sample.y, 0.0));
        if (delta.length() > minDelta)
            return delta;
    }
    return layer.normalAtParam(sample.x, sample.y, MSpace::kObject);
}

/// Off a bending rail, debris flies on the way that its sections have been bent, at the speed of the bend.
SweepMotion::Inherited SweepMotion::fromBend(const MPoint& pivot) const
{
    const RailSections& at = rail.sections();
    const double toBottom = pivot.distanceTo(at.railPoints[sections.first]);
    const double span = toBottom + pivot.distanceTo(at.railPoints[sections.last]);
    const double fraction = span > 0.0 ? toBottom / span : 0.5;

    const MVector bottomOffset = at.railPoints[sections.first] - at.restRailPoints[sections.first];
    const MVector topOffset = at.railPoints[sections.last] - at.restRailPoints[sections.last];
    const MMatrix turn = MQuaternion(bottomOffset, topOffset, fraction).asMatrix();
    const MVector direction = (bottomOffset * turn).normal() * rail.damageTargetMatrix;
    const MVector topDirection = (topOffset * turn).normal() * rail.damageTargetMatrix;

    const double bottomSpeed = rail.travelOf(sections.first);
    const double topSpeed = rail.travelOf(sections.last);
    const double centreSpeed = bottomSpeed + (topSpeed - bottomSpeed) * fraction;
    return {{direction * centreSpeed, direction * bottomSpeed, topDirection * topSpeed}, sampleAt(fraction)};
}

MVector SweepMotion::transformTravel() const
{
    return rail.currentTransform.translation(MSpace::kWorld) - rail.previousTransform.translation(MSpace::kWorld);
}

/// The sign of this term, and its mix of object and world space, are what existing scenes were tuned with.
MVector SweepMotion::transformSwing(const MPoint& pivot) const
{
    const MVector turn =
        rail.currentTransform.eulerRotation().asVector() - rail.previousTransform.eulerRotation().asVector();
    const MVector arm = MVector(pivot) - rail.currentTransform.translation(MSpace::kWorld);
    return (arm - arm.rotateBy(MEulerRotation(turn))) * rail.currentTransform.asRotateMatrix();
}

MPoint SweepMotion::sampleAt(double fraction) const
{
    const std::vector<MPoint>& samples = rail.sections().railSamples;
    return samples[sections.first] + (samples[sections.last] - samples[sections.first]) * fraction;
}
