/*
 * Turns the motion that a piece or chip inherits into a ReleasedPiece for the solver. launchDebris
 * recentres the mesh, takes velocities and a surface sample from SweepMotion, scatters them, and
 * then fills in the world-space start, the particle pair and the rigid-body options. The random
 * draws come in a fixed order: rotation, speed factors, centre deflection, end deflection,
 * particle spin. They share one sequence with whatever is launched next, so moving a draw changes
 * later debris too.
 */
#include "sweep/debris/SweepLaunch.h"

#include "core/geometry/DebrisMeshBuilder.h"
#include "core/math/ShuffledRandom.h"
#include "exchange/StandInBox.h"
#include "sweep/rail/VoRail.h"

namespace {

constexpr double radiansPerDegree = 3.1415926 / 180.0;

/// Each component lies within `range` / 2 of zero.
MVector drawVector(ShuffledRandom& random, double range)
{
    MVector vector;
    for (unsigned axis = 0; axis < 3; ++axis)
        vector[axis] = range / 2.0 - random.next() * range;
    return vector;
}

/// Speed factors for the centre, the bottom and the top. A piece's ends keep pace with it; a chip's do not.
std::array<double, 3> drawSpeedFactors(ShuffledRandom& random, double range, DebrisType type)
{
    std::array<double, 3> factors{};
    if (type == DebrisType::Primary) {
        // One draw serves all three factors, while the other branch takes three; the type thus
        // decides how far the sequence advances.
        factors.fill(1.0 + range / 2.0 - random.next() * range * range);
    } else {
        for (double& factor : factors)
            factor = 1.0 + range / 2.0 - random.next() * range;
    }
    return factors;
}

MVector deflected(const MVector& velocity, const MVector& deflection, double speedFactor)
{
    // The deflection is added to a unit vector, so it bends fast and slow debris by the same
    // angle. Normalising again leaves the speed to the factor alone: (10, 0, 0) deflected by (0,
    // 1, 0) at factor 1 becomes about (7.07, 7.07, 0).
    return (velocity.normal() + deflection).normal() * (velocity.length() * speedFactor);
}

void scatter(SweepVelocities& velocities, const SweepMotionSettings& settings, DebrisType type, ShuffledRandom& random)
{
    // Named values pin down the order of the draws. Both ends share one deflection, so chance does
    // not pull them in different directions.
    const auto [centreFactor, bottomFactor, topFactor] = drawSpeedFactors(random, settings.randVel, type);
    const MVector centreDeflection = drawVector(random, settings.randTraj);
    const MVector endDeflection = drawVector(random, settings.randTraj);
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
    // The pivot is the midpoint, so the two arms are opposite and the spin adds equal and opposite
    // velocities to the ends.
    piece.particleVelocities.append(velocities.bottom + ((ends.pivot() - ends.bottom) ^ spin));
    piece.particleVelocities.append(velocities.top + ((ends.pivot() - ends.top) ^ spin));
}

void setRigidBody(ReleasedPiece& piece, const DebrisMeshBuilder& mesh, const SweepBuildSettings& settings)
{
    piece.rigid = settings.rigid;
    piece.standInOption = settings.standIn;
    if (piece.standInOption == PieceStandIn::Box)
        fitStandInBox(piece, mesh.points);
}

} // namespace

ReleasedPiece launchDebris(DebrisMeshBuilder& mesh, const SweepEnds& ends, DebrisType type, const SweepMotion& motion,
                           const VoRail& rail, ShuffledRandom& random)
{
    const SweepMotionSettings& settings = rail.settings.frame.motionOf(type);
    const MVector pivot = ends.pivot();
    for (unsigned index = 0; index < mesh.points.length(); ++index)
        mesh.points[index] -= pivot;

    // This is a copy, so the changes below do not reach the motion that other debris inherits.
    auto [velocities, sample] = motion.inherit(ends.pivot(), type);
    // Added after inherit has applied its damping, which therefore does not weaken it, but before
    // scatter, which deflects it with the rest.
    if (type == DebrisType::Secondary) {
        for (MVector* velocity : velocities.all())
            *velocity += rail.settings.frame.chips.direction;
    }

    ReleasedPiece piece;
    piece.debrisType = type;
    piece.rigidFlag = settings.rigid;
    piece.pieceU = static_cast<float>(sample.x);
    piece.pieceV = static_cast<float>(sample.y);
    piece.rotationStep = piece.rotationRate = drawVector(random, settings.randRot) * radiansPerDegree;
    scatter(velocities, settings, type, random);

    piece.sourceMatrix = rail.currentTransform.asMatrix();
    const SweepEnds worldEnds = ends * piece.sourceMatrix;
    piece.startPosition = worldEnds.pivot();
    piece.startVelocity = velocities.centre;
    // One frame's travel behind the start: at 48 units per second and 24 frames per second, 2
    // units back.
    piece.pivot = piece.startPosition - velocities.centre / rail.frameRate;
    setParticles(piece, worldEnds, velocities, drawVector(random, settings.randRot));
    setRigidBody(piece, mesh, rail.settings.build);
    return piece;
}
