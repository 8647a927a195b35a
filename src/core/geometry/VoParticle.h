#pragma once

#include "core/geometry/DevudObject.h"

#include <maya/MFnDoubleArrayData.h>
#include <maya/MFnVectorArrayData.h>
#include <maya/MPoint.h>
#include <maya/MVector.h>
#include <maya/MVectorArray.h>

#include <vector>

/// A solver's handle on one particle shape. It emits the particles that carry debris, reads them back, and works out
/// the forces of the springs that join a piece's two ends.
class VoParticle : public DevudObject {
public:
    /// Binds the shape's name and this evaluation's positions, velocities and event counts.
    MStatus setParticleObject(const MString& name, MDataHandle positions, MDataHandle velocities, MDataHandle values);

    /// The number of bound positions. A particle emitted in this evaluation is not among them yet.
    unsigned count() const { return m_positionData.length(); }

    // Each is zero for an index outside its bound array.
    MVector position(int index) const;
    MVector velocity(int index) const;
    double eventCount(int index) const;

    /// Adds one particle to the shape at once, in world space, and returns `count()`.
    unsigned emit(const MPoint& position, const MVector& velocity, int debrisType, int rigidId);

    /// Joins two new particles at their present distance, and appends their velocities to the bound ones.
    void addSpring(int a, const MVector& positionA, const MVector& velocityA, int b, const MVector& positionB,
                   const MVector& velocityB);

    /// Fills `forces`. A spring with an end that is not bound exerts none.
    void computeSpringForces(double stiffness, double damping);

    /// `forces` as data for the shape, with no force on those of the `emitted` particles that it does not cover yet.
    MObject forceData(int emitted) const;

    void clearSprings();

    MString particleName;
    MVectorArray forces; ///< One per bound position.

private:
    struct Spring {
        unsigned a = 0;
        unsigned b = 0;
        double restLength = 0;
    };

    MFnVectorArrayData m_positionData;
    MFnVectorArrayData m_velocityData;
    MFnDoubleArrayData m_valueData;
    std::vector<Spring> m_springs;
};
