#pragma once

#include <LinearMath/btTransform.h>

namespace physx {

/// The volume integrals of a solid about the origin. In this form the properties of several solids simply add up.
struct MassProperties {
    btScalar volume = 0;
    btVector3 firstMoment{0, 0, 0};                      ///< The integral of p.
    btMatrix3x3 secondMoment{0, 0, 0, 0, 0, 0, 0, 0, 0}; ///< The integral of p pᵀ.

    static MassProperties box(const btVector3& halfExtents);
    /// Along y; a height of 0 gives a sphere.
    static MassProperties capsule(btScalar radius, btScalar height);
    /// With its fourth corner at the origin. Signed, so that those of a closed surface's triangles add up to its solid.
    static MassProperties tetrahedron(const btVector3& a, const btVector3& b, const btVector3& c);

    MassProperties& operator+=(const MassProperties& other);
    MassProperties placedAt(const btTransform& pose) const;

    struct Principal {
        btTransform frame; ///< At the centre of mass, along the principal axes.
        btVector3 inertia; ///< At density 1.
    };
    Principal principal() const;
};

} // namespace physx
