/*
 * Integrates volume and moments over simple solids and turns the total into a centre of mass and
 * principal inertia. Each solid starts in its own frame; placedAt brings it into a shared one,
 * where += can add it. principal comes last and needs a volume other than zero, because it divides
 * by it.
 */
#include "MassProperties.h"

namespace physx {
namespace {

btMatrix3x3 outer(const btVector3& a, const btVector3& b)
{
    return {b * a.x(), b * a.y(), b * a.z()};
}

MassProperties centred(btScalar volume, const btVector3& secondMoments)
{
    return {volume, {0, 0, 0}, btMatrix3x3::getIdentity().scaled(secondMoments)};
}

} // namespace

MassProperties MassProperties::box(const btVector3& halfExtents)
{
    const btScalar volume = 8 * halfExtents.x() * halfExtents.y() * halfExtents.z();
    // Half extents of 1 give a volume of 8 and 8/3 for the integral of each squared coordinate.
    return centred(volume, halfExtents * halfExtents * (volume / 3));
}

MassProperties MassProperties::capsule(btScalar radius, btScalar height)
{
    const btScalar r2 = radius * radius;
    const btScalar cylinder = SIMD_PI * r2 * height;
    const btScalar caps = 4 * SIMD_PI * r2 * radius / 3;
    const btScalar across = cylinder * r2 / 4 + caps * r2 / 5;
    // The caps are the halves of a sphere, each moved out by height / 2. A half's own centre lies
    // 3/8 of the radius beyond its flat side, hence the mixed term; at height 0 only the sphere's
    // r2 / 5 is left.
    const btScalar along = cylinder * height * height / 12 + caps * (r2 / 5 + height * (height / 4 + 3 * radius / 8));
    return centred(cylinder + caps, {across, along, across});
}

MassProperties MassProperties::tetrahedron(const btVector3& a, const btVector3& b, const btVector3& c)
{
    const btScalar volume = a.triple(b, c) / 6;
    const btVector3 sum = a + b + c;
    // For the corners (1, 0, 0), (0, 1, 0) and (0, 0, 1) the volume is 1/6 and the integral of x
    // squared is (1 + 1) / 120 = 1/60.
    return {volume, sum * (volume / 4), (outer(a, a) + outer(b, b) + outer(c, c) + outer(sum, sum)) * (volume / 20)};
}

MassProperties& MassProperties::operator+=(const MassProperties& other)
{
    volume += other.volume;
    firstMoment += other.firstMoment;
    secondMoment += other.secondMoment;
    return *this;
}

MassProperties MassProperties::placedAt(const btTransform& pose) const
{
    const btMatrix3x3& rotation = pose.getBasis();
    const btVector3& shift = pose.getOrigin();
    const btVector3 turned = rotation * firstMoment;
    // The second moment is the product (Rp + s)(Rp + s)ᵀ multiplied out, where integrating p gives
    // the first moment and integrating 1 gives the volume.
    return {volume, turned + shift * volume,
            rotation * secondMoment * rotation.transpose() + outer(turned, shift) + outer(shift, turned) +
                outer(shift, shift) * volume};
}

MassProperties::Principal MassProperties::principal() const
{
    const btVector3 centre = firstMoment / volume;
    btMatrix3x3 spread = secondMoment - outer(centre, firstMoment);
    // Scaled to about 1, because Bullet's diagonalisation treats small entries as zero.
    const btScalar size = spread[0][0] + spread[1][1] + spread[2][2];
    spread = spread * (1 / size);
    btMatrix3x3 axes;
    spread.diagonalize(axes, 1e-5f, 20);
    const btVector3 shares(spread[0][0], spread[1][1], spread[2][2]);
    // Inertia about an axis comes from the spread along the other two. The cube of volume 8 has
    // shares of 1/3 and a size of 8, so 16/3 about each axis.
    return {btTransform(axes, centre),
            btVector3(shares.y() + shares.z(), shares.x() + shares.z(), shares.x() + shares.y()) * size};
}

} // namespace physx
