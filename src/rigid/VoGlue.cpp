/*
 * Keeps bodies attached to a deforming surface until their rule lets go, then moves each by a pair
 * of particles. `setup` has to run before `step`, as it binds every valid body to surface
 * parameters and records the first transform. On each step a held body follows the surface and may
 * be released, while a released one takes its pose from its particles. The bodies share one random
 * generator and one particle counter, so the order of release decides which numbers and particles
 * a body gets.
 */
#include "rigid/VoGlue.h"

#include "core/node/Playback.h"
#include "exchange/DebrisSettings.h"

#include <maya/MDistance.h>
#include <maya/MEulerRotation.h>
#include <maya/MQuaternion.h>

#include <cmath>

namespace {

/// A surface that has moved no farther gives no direction, and its normal is taken.
constexpr double shortestDelta = 0.001;

/// Half the side, in surface parameters, of the square whose diagonals measure stretch.
constexpr double stretchProbe = 0.01;

/// Multiplies the spin that the two particles are given, in every time unit. Stored scenes are tuned to it.
constexpr double particleSpinFactor = 24.0;

MPoint pointUnder(const GluedBody& body, const VoModel& surface, double du = 0, double dv = 0)
{
    return surface.pointAtParam(body.u + du, body.v + dv, 0, MSpace::kObject);
}

/// The orthonormal frame whose y runs along v and whose z is the normal.
MMatrix frameUnder(const GluedBody& body, const VoModel& surface)
{
    MVector alongU;
    MVector alongV;
    surface.getTangents(body.u, body.v, MSpace::kObject, alongU, alongV);
    // The tangents need not be perpendicular, so x is rebuilt from v and the normal. For u =
    // (1,1,0) and v = (0,2,0), z is (0,0,1), x is (1,0,0) and y is (0,1,0).
    const MVector z = (alongU ^ alongV).normal();
    const MVector x = (alongV ^ z).normal();
    const MVector y = (z ^ x).normal();

    // The axes are rows, as Maya multiplies row vectors from the left, so the matrix leads from
    // the frame into object space. It carries no translation.
    MMatrix frame;
    x.get(frame[0]);
    y.get(frame[1]);
    z.get(frame[2]);
    return frame;
}

MVector anglesOf(const MTransformationMatrix& transform)
{
    return transform.eulerRotation().asVector();
}

} // namespace

MStatus VoGlue::setup()
{
    particleCount = 0;
    m_framesPerSecond = framesPerSecond();
    // Seeding here gives the same scatter on every run from the start.
    m_random.seed(seed);
    previousTransform = deform().geometryMatrix;
    for (GluedBody& body : bodies)
        if (body.description.valid)
            bind(body);
    return MS::kSuccess;
}

MStatus VoGlue::step(MTime now)
{
    time = now;
    currentTransform = deform().geometryMatrix;
    for (GluedBody& body : bodies) {
        if (!body.description.valid)
            continue;
        // A body released on this step gets `releasedFrames` 1 in `updateHeld`. Its particles are
        // first read on the next step.
        if (body.releasedFrames == 0) {
            updateHeld(body);
        } else {
            updateReleased(body);
            ++body.releasedFrames;
        }
    }
    // Set only after all bodies are done, so that during the loop the two transforms lie one step
    // apart.
    previousTransform = currentTransform;
    return MS::kSuccess;
}

const VoModel& VoGlue::tensileSurface(const GluedBody& body) const
{
    return GlueTensile{body.description.tensileOption} == GlueTensile::Pressure ? pressure() : deform();
}

void VoGlue::bind(GluedBody& body) const
{
    // The parameters are found on the deformed surface but used on the source and pressure
    // surfaces too, so all of them need matching parameters.
    deform().closestPointSpan(MPoint(body.bindPosition()), MSpace::kObject, nullptr, nullptr, nullptr, &body.u,
                              &body.v);
    body.lastSurfacePoint = pointUnder(body, deform());
    body.bindOffset = body.bindPosition() - MVector(body.lastSurfacePoint);
    body.outOfBindFrame = frameUnder(body, source()).inverse();
}

void VoGlue::updateHeld(GluedBody& body)
{
    followSurface(body);
    const MPoint tensilePoint = pointUnder(body, tensileSurface(body));
    if (shouldRelease(body, tensilePoint))
        release(body, launchVelocity(body, tensilePoint));
    // Both are replaced last, because the launch speed and spin are differences from the step
    // before.
    body.lastSurfacePoint = tensilePoint;
    body.previousRotation = body.pose.rotation;
}

/// The body keeps its offset from the surface, turned with it.
void VoGlue::followSurface(GluedBody& body) const
{
    const MMatrix sourceFrame = frameUnder(body, source());
    // The turn from the source's frame to the deformed one. While the source stays as it was at
    // binding, `sourceTurn` is the identity and this turn alone acts on the body.
    const MMatrix deformTurn = sourceFrame.inverse() * frameUnder(body, deform());
    const MMatrix sourceTurn = body.outOfBindFrame * sourceFrame;
    const MTransformationMatrix turn(deformTurn * sourceTurn);

    // The surface point at binding. The translation takes this point, once turned, to the present
    // surface point. With the anchor at (1,0,0), an offset of (0,0,2), no turn and the surface now
    // at (1,0,5), the translation is (0,0,5) and the body lies at (1,0,7).
    const MVector anchor = body.bindPosition() - body.bindOffset;
    body.pose = {anglesOf(turn), MVector(pointUnder(body, deform())) - anchor * turn.asRotateMatrix()};
}

bool VoGlue::shouldRelease(const GluedBody& body, const MPoint& tensilePoint) const
{
    const VoRigidBodyData& settings = body.description;
    switch (GlueRule{settings.snapOption}) {
    case GlueRule::OffsetTensile:
        // `tensile` is in the scene's unit here: 0.5 in a scene in metres means 50 centimetres.
        return tensilePoint.distanceTo(pointUnder(body, source())) > MDistance::uiToInternal(settings.tensile);
    case GlueRule::Time:
        // At exactly `snapTime` the body still holds.
        return inSceneUnit(time) > settings.snapTime;
    case GlueRule::TangentTensile:
        return tangentTensileExceeded(body);
    default:
        return false;
    }
}

/// Here `tensile` is in centimetres, whatever the scene's unit.
bool VoGlue::tangentTensileExceeded(const GluedBody& body) const
{
    const auto diagonal = [&](const VoModel& surface, double dv) {
        return pointUnder(body, surface, stretchProbe, dv).distanceTo(pointUnder(body, surface, -stretchProbe, -dv));
    };
    const auto isStrained = [&](double dv) {
        return std::abs(diagonal(source(), dv) - diagonal(tensileSurface(body), dv)) > body.description.tensile;
    };
    // Shear lengthens one diagonal and shortens the other, so both are tested. Shrinking counts as
    // much as stretching.
    return isStrained(stretchProbe) || isStrained(-stretchProbe);
}

MVector VoGlue::launchDirection(const GluedBody& body) const
{
    using enum GlueTrajectory;
    const GlueTrajectory trajectory{body.description.trajectoryOption};
    const VoModel& surface = trajectory == PressureDelta || trajectory == PressureNormal ? pressure() : deform();
    // If the delta is too short, control goes on to the normal of the same surface.
    if (trajectory == DeformDelta || trajectory == PressureDelta)
        if (const MVector delta = pointUnder(body, surface) - pointUnder(body, source());
            delta.length() > shortestDelta)
            return delta.normal();
    return surface.normalAtParam(body.u, body.v, MSpace::kObject).normal();
}

/// In world space, a second: the speed of the surface under the body, and the motion of the surface as a whole.
MVector VoGlue::launchVelocity(const GluedBody& body, const MPoint& tensilePoint) const
{
    // The distance covered since the last step. At 24 frames a second, 0.1 becomes 2.4 a second
    // before damping. As a vector it is turned and scaled by the transform but not translated.
    const MVector thrown = launchDirection(body) * tensilePoint.distanceTo(body.lastSurfacePoint);
    const MVector carried = travel();
    return (thrown * currentTransform.asMatrix() + carried) * body.description.snapDamping * m_framesPerSecond;
}

/// Draws even when the amounts are 0, so that changing one body's settings leaves the others' flights as they were.
MVector VoGlue::scatter(const MVector& velocity, const VoRigidBodyData& settings)
{
    const auto spread = [this](double amount) { return amount * 0.5 - m_random.next() * amount; };
    // For a speed of 10 and `randomVelocity` 0.4, a draw of 0.25 adds 2 - 1 = 1 and gives 11.
    const double speed = velocity.length() + spread(velocity.length() * settings.randomVelocity);
    MVector direction = velocity.normal();
    for (unsigned axis = 0; axis < 3; ++axis)
        direction[axis] += spread(settings.randomTrajectory);
    // Normalized again, so that the scattered direction does not alter the speed.
    return direction.normal() * speed;
}

MVector VoGlue::launchSpin(const GluedBody& body)
{
    const VoRigidBodyData& settings = body.description;
    const MVector own = (body.pose.rotation - body.previousRotation) * currentTransform.asMatrix() * m_framesPerSecond;
    const MVector carried = turn();
    MVector spin = (own + carried) * settings.inheritedRotation;
    // Not centred, unlike the spread in `scatter`: a draw of 0.25 with `randomRotation` 2 adds
    // 0.5.
    for (unsigned axis = 0; axis < 3; ++axis)
        spin[axis] += m_random.next() * settings.randomRotation;
    return spin * settings.snapDamping;
}

void VoGlue::release(GluedBody& body, const MVector& velocity)
{
    const VoRigidBodyData& description = body.description;
    const MMatrix orientation = MTransformationMatrix(description.pivotMatrix).asRotateMatrix() * body.pose.turn() *
                                currentTransform.asRotateMatrix();
    const MVector toStart = (description.spanStart - description.spanCenter) * orientation;
    const MVector toEnd = (description.spanEnd - description.spanCenter) * orientation;

    // The scatter draws four numbers and the spin three, in this order. Swapping the calls, or
    // skipping them when there are no particles, would change the flights drawn from the same
    // seed.
    body.releaseVelocity = scatter(velocity, description);
    body.releaseSpin = launchSpin(body);
    body.releasedFrames = 1;
    body.firstParticle = particleCount;
    body.particleAxis = toEnd - toStart;
    if (!particles)
        return;

    const MPoint centre = MPoint(body.bindPosition()) * body.pose.matrix() * currentTransform.asMatrix();
    // The velocity that the spin gives the start; the end gets the opposite, so the pair's mean
    // velocity stays `releaseVelocity`. With the axis (2,0,0) and a multiplied spin of (0,0,3),
    // the start gets (0,-3,0) and the end (0,3,0).
    const MVector swing = (body.particleAxis / 2.0) ^ (body.releaseSpin * particleSpinFactor);
    const MVector startVelocity = body.releaseVelocity + swing;
    const MVector endVelocity = body.releaseVelocity - swing;
    constexpr int type = static_cast<int>(DebrisType::Primary);
    particles->emit(centre + toStart, startVelocity, type, description.rigidBodyID);
    particles->emit(centre + toEnd, endVelocity, type, description.rigidBodyID);
    particles->addSpring(particleCount, description.spanStart, startVelocity, particleCount + 1, description.spanEnd,
                         endVelocity);
    // Moved on only after the spring, which needs the indices of both particles. It has to match
    // the number emitted, or later bodies would read the wrong pair.
    particleCount += 2;
}

/// A body whose particles are missing keeps its pose.
void VoGlue::updateReleased(GluedBody& body) const
{
    // Both particles must exist: a body whose first is 4 needs a count of at least 6.
    if (!particles || body.firstParticle + 1 >= static_cast<int>(particles->count()))
        return;
    const MVector start = particles->position(body.firstParticle);
    const MVector end = particles->position(body.firstParticle + 1);
    const MVector axis = end - start;

    // The transpose of a pure rotation is its inverse, so this brings world directions into the
    // surface's space.
    const MMatrix intoSurface = currentTransform.asRotateMatrix().transpose();
    const MEulerRotation before(body.pose.rotation);
    // Adds the turn from the last axis to the new one. Two points cannot show a roll about their
    // own axis, so none is added.
    MEulerRotation turned = before * MQuaternion(body.particleAxis * intoSurface, axis * intoSurface);
    // Keeps the angles continuous: after 350 degrees comes 370 rather than 10.
    if (body.pose.rotation != MVector::zero)
        turned = turned.closestSolution(before);

    // The middle is a vector, which the inverse does not move; the surface's translation comes off separately.
    const MVector middle =
        (start + end) / 2.0 * currentTransform.asMatrixInverse() - currentTransform.translation(MSpace::kObject);
    // The translation is chosen so that the pose takes the bind position exactly to the middle of
    // the particles.
    body.pose = {turned.asVector(), middle - body.bindPosition() * turned.asMatrix()};
    body.particleAxis = axis;
    body.releaseVelocity = body.releaseSpin = MVector::zero;
}
