/*
 * Works out the velocities that debris takes over from the rail, then launches it with them. With
 * bending off, the constructor computes the layer's motion once; with bending on, inherit derives
 * it anew from each pivot. inherit adds the travel and swing of the transform, blends the ends
 * towards the centre and converts to units per second. launchDebris then adds direction and chance
 * and fills the ReleasedPiece. SweepMotion draws no random numbers itself and holds the rail by
 * reference, so the rail must outlive it.
 */
#include "sweep/debris/SweepMotion.h"

#include "core/geometry/DebrisMeshBuilder.h"
#include "core/geometry/VoModel.h"
#include "core/math/ShuffledRandom.h"
#include "sweep/rail/VoRail.h"

#include <maya/MEulerRotation.h>
#include <maya/MQuaternion.h>
#include <maya/MTransformationMatrix.h>

namespace {

/// A layer that has moved less than this shows no direction, and its normal is taken instead.
constexpr double minDelta = 0.001;

constexpr double radiansPerDegree = 3.1415926 / 180.0;

/// Each component lies within `range` / 2 of zero.
MVector drawVector(ShuffledRandom& random, double range)
{
    MVector vector;
    for (unsigned axis = 0; axis < 3; ++axis)
        vector[axis] = range / 2.0 - random.next() * range;
    return vector;
}

/// Speed factors for the centre, the bottom and the top. A piece's ends keep pace with it; those of secondary debris do
/// not.
std::array<double, 3> drawSpeedFactors(ShuffledRandom& random, double range, DebrisType type)
{
    std::array<double, 3> factors{};
    if (type == DebrisType::Primary) {
        factors.fill(1.0 + range / 2.0 - random.next() * range * range);
    } else {
        // Each factor has its own draw, so the ends drift apart or together in flight. A range of
        // 0.5 gives factors from 0.75 to 1.25.
        for (double& factor : factors)
            factor = 1.0 + range / 2.0 - random.next() * range;
    }
    return factors;
}

MVector deflected(const MVector& velocity, const MVector& deflection, double speedFactor)
{
    // Only the direction of the deflected sum is used; the length comes from the old velocity
    // times the factor. A velocity of length 0 therefore stays 0, however large the deflection.
    return (velocity.normal() + deflection).normal() * (velocity.length() * speedFactor);
}

void scatter(SweepVelocities& velocities, const DebrisLaunchSettings& settings, DebrisType type, ShuffledRandom& random)
{
    // Speed factors are drawn before the two deflections, and the centre's deflection before that
    // of the ends. Changing this order gives existing takes different numbers.
    const auto [centreFactor, bottomFactor, topFactor] = drawSpeedFactors(random, settings.randomVelocity, type);
    const MVector centreDeflection = drawVector(random, settings.randomTrajectory);
    const MVector endDeflection = drawVector(random, settings.randomTrajectory);
    velocities = {deflected(velocities.centre, centreDeflection, centreFactor),
                  deflected(velocities.bottom, endDeflection, bottomFactor),
                  deflected(velocities.top, endDeflection, topFactor)};
}

/// The two particles tumble about the pivot at `spin`, in radians per second.
void setParticles(ReleasedPiece& piece, const SweepEnds& ends, const SweepVelocities& velocities, const MVector& spin)
{
    piece.particleMode = ParticleMode::Pair;
    piece.springAxis = ends.top - ends.bottom;
    piece.particlePositions.append(ends.bottom);
    piece.particlePositions.append(ends.top);
    // The arm from end to pivot crossed with the spin equals the spin crossed with the arm from
    // pivot to end, the usual velocity of a turning point.
    piece.particleVelocities.append(velocities.bottom + ((ends.pivot() - ends.bottom) ^ spin));
    piece.particleVelocities.append(velocities.top + ((ends.pivot() - ends.top) ^ spin));
}

void setRigidBody(ReleasedPiece& piece, const DebrisMeshBuilder& mesh, const SweepBuildSettings& settings)
{
    piece.rigid = settings.rigid;
    piece.setStandIn(settings.standIn, mesh.points);
}

} // namespace

SweepMotion::SweepMotion(const VoRail& rail, const SweepSectionRun& sections) : m_rail(rail), m_sections(sections)
{
    // Without bending the motion does not depend on the pivot, so one result serves every call.
    // With bending this member stays at its default and inherit does not read it.
    if (!rail.settings.frame.rail.bend)
        m_layerMotion = fromLayer();
}

SweepMotion::Inherited SweepMotion::inherit(const MPoint& pivot, DebrisType type) const
{
    const SweepFrameSettings& frame = m_rail.settings.frame;
    const DebrisLaunchSettings& settings = frame.launchOf(type);
    const bool bends = frame.rail.bend;

    // A copy, so the cached layer motion stays as it was. Up to the final scaling, the velocities
    // are distances per step.
    Inherited motion = bends ? fromBend(pivot) : m_layerMotion;
    SweepVelocities& velocities = motion.velocities;

    // Secondary debris takes all of the swing of a turning layer, pieces their share of it and only off a bending rail.
    const double swingShare = type == DebrisType::Secondary ? 1.0 : (bends ? settings.inheritedMotion : 0.0);
    const MVector carried = m_rail.travel() * settings.inheritedMotion + transformSwing(pivot) * swingShare;
    // The centre must be complete before the loop, which blends the ends with it.
    velocities.centre += carried;
    // inheritedRotation sets how much of its own velocity an end keeps: at 0 both ends move with
    // the centre, at 1 they keep their own. With the centre at 10, an end at 14 and a setting of
    // 0.25, the end gets 7.5 + 3.5 = 11.
    for (MVector* end : {&velocities.bottom, &velocities.top}) {
        if (!bends)
            *end += carried;
        *end = velocities.centre * (1.0 - settings.inheritedRotation) + *end * settings.inheritedRotation;
    }

    // Comes last, so that damping and the change of unit apply to the carried motion as well as to
    // the rail's own.
    for (MVector* velocity : velocities.all())
        *velocity *= settings.damping * m_rail.stepsPerSecond();
    return motion;
}

/// Off a rail that lies on the deform layer, debris flies straight out at the speed of the layer beneath it.
SweepMotion::Inherited SweepMotion::fromLayer() const
{
    const MPoint sample = sampleAt(0.5);
    // Normalised after the matrix, so that a scaled transform turns the direction without changing
    // the speeds below.
    const MVector direction = (layerDirection(sample) * m_rail.damageTargetMatrix).normal();
    const RailSpeeds speeds = m_rail.layerSpeedsNear(sample);
    return {{direction * speeds.centre, direction * speeds.bottom, direction * speeds.top}, sample};
}

MVector SweepMotion::layerDirection(const MPoint& sample) const
{
    using enum SweepTrajectoryOption;
    const SweepTrajectoryOption option = m_rail.settings.frame.release.trajectory;
    const VoModel& layer =
        option == PressureDelta || option == PressureNormal ? m_rail.pressureSurface() : m_rail.targetSurface();

    // The two delta options fall through to the normal of the same layer when it has hardly moved,
    // as a tiny delta gives no dependable direction. The delta keeps its length here; fromLayer
    // normalises it.
    if (option == DeformDelta || option == PressureDelta) {
        const MVector delta = m_rail.displacementOf(layer, MPoint(sample.x, sample.y, 0.0));
        if (delta.length() > minDelta)
            return delta;
    }
    return layer.normalAtParam(sample.x, sample.y, MSpace::kObject);
}

/// Off a bending rail, debris flies on the way that its sections have been bent, at the speed of the bend.
SweepMotion::Inherited SweepMotion::fromBend(const MPoint& pivot) const
{
    const RailSections& at = m_rail.sections();
    // Places the pivot between the run's end sections by its distances to them: 1 from the first
    // and 3 from the last gives 0.25. If both distances are 0, the middle is taken, which avoids
    // dividing by zero.
    const double toBottom = pivot.distanceTo(at.railPoints[m_sections.first]);
    const double span = toBottom + pivot.distanceTo(at.railPoints[m_sections.last]);
    const double fraction = span > 0.0 ? toBottom / span : 0.5;

    const MVector bottomOffset = at.railPoints[m_sections.first] - at.restRailPoints[m_sections.first];
    const MVector topOffset = at.railPoints[m_sections.last] - at.restRailPoints[m_sections.last];
    // Turns the bottom offset `fraction` of the way towards the top one. With 40 degrees between
    // them and a fraction of 0.25, the centre's direction lies 10 degrees from the bottom offset.
    const MMatrix turn = MQuaternion(bottomOffset, topOffset, fraction).asMatrix();
    const MVector direction = (bottomOffset * turn).normal() * m_rail.damageTargetMatrix;
    const MVector topDirection = (topOffset * turn).normal() * m_rail.damageTargetMatrix;

    const double bottomSpeed = m_rail.travelOf(m_sections.first);
    const double topSpeed = m_rail.travelOf(m_sections.last);
    // Speeds of 2 and 6 at a fraction of 0.25 give 3.
    const double centreSpeed = bottomSpeed + (topSpeed - bottomSpeed) * fraction;
    return {{direction * centreSpeed, direction * bottomSpeed, topDirection * topSpeed}, sampleAt(fraction)};
}

/// The sign of this term, and its mix of object and world space, are what existing scenes were tuned with.
MVector SweepMotion::transformSwing(const MPoint& pivot) const
{
    const MVector arm = MVector(pivot) - m_rail.currentTransform.translation(MSpace::kWorld);
    // The difference between the arm before and after the turn, so no turn means no swing. An arm
    // of (1, 0, 0) turned 90 degrees about z gives (1, -1, 0) before the rotation matrix.
    return (arm - arm.rotateBy(MEulerRotation(m_rail.turn()))) * m_rail.currentTransform.asRotateMatrix();
}

MPoint SweepMotion::sampleAt(double fraction) const
{
    const std::vector<MPoint>& samples = m_rail.sections().railSamples;
    // Fraction 0 is the first section's sample and 1 the last's; a run of one section gives the
    // same sample for any fraction.
    return samples[m_sections.first] + (samples[m_sections.last] - samples[m_sections.first]) * fraction;
}

ReleasedPiece launchDebris(DebrisMeshBuilder& mesh, const SweepEnds& ends, DebrisType type, const SweepMotion& motion,
                           const VoRail& rail, ShuffledRandom& random)
{
    const SweepFrameSettings& frame = rail.settings.frame;
    const DebrisLaunchSettings& settings = frame.launchOf(type);
    // Only mesh.points are moved. `ends` stay in the layer's object space, which inherit and the
    // world transform below both need.
    const MVector pivot = ends.pivot();
    for (unsigned index = 0; index < mesh.points.length(); ++index)
        mesh.points[index] -= pivot;

    auto [velocities, sample] = motion.inherit(ends.pivot(), type);
    if (type == DebrisType::Secondary) {
        for (MVector* velocity : velocities.all())
            *velocity += frame.secondaryDebris.direction;
    }

    ReleasedPiece piece;
    piece.debrisType = type;
    // Depends on the debris type, whereas setRigidBody takes `rigid` from the build settings.
    piece.rigidFlag = frame.isRigid(type);
    piece.pieceU = static_cast<float>(sample.x);
    piece.pieceV = static_cast<float>(sample.y);
    piece.rotationStep = piece.rotationRate = drawVector(random, settings.randomRotation) * radiansPerDegree;
    scatter(velocities, settings, type, random);

    piece.sourceMatrix = rail.currentTransform.asMatrix();
    // Only the ends need the transform, as the inherited velocities are already in world space.
    const SweepEnds worldEnds = ends * piece.sourceMatrix;
    piece.startPosition = worldEnds.pivot();
    piece.startVelocity = velocities.centre;
    piece.pivot = piece.startPosition - velocities.centre / rail.frameRate;
    setParticles(piece, worldEnds, velocities, drawVector(random, settings.randomRotation));
    setRigidBody(piece, mesh, rail.settings.build);
    return piece;
}
