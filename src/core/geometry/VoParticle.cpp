/*
 * Couples a particle object to the node: it reads per-particle arrays, emits particles through a
 * script command, and computes spring forces between pairs. setParticleObject has to come first,
 * since it supplies the name that emit uses and the arrays that the rest read. Springs are then
 * added, computeSpringForces refills the forces from the current positions and velocities, and
 * forceData packs them for an output.
 */
#include "core/geometry/VoParticle.h"

#include "core/math/Conversions.h"
#include "core/node/Mel.h"

#include <maya/MGlobal.h>

#include <algorithm>
#include <initializer_list>

namespace {

/// Stands in for the length of a spring whose ends coincide.
constexpr double shortestSpring = 0.0001;

void appendNumbers(MString& command, const char* flags, std::initializer_list<double> numbers)
{
    command += flags;
    for (const double number : numbers) {
        command += " ";
        command += number;
    }
}

} // namespace

MStatus VoParticle::setParticleObject(const MString& name, MDataHandle positions, MDataHandle velocities,
                                      MDataHandle values)
{
    particleName = name;
    m_positionData.setObject(positions.data());
    m_velocityData.setObject(velocities.data());
    m_valueData.setObject(values.data());
    return MStatus::kSuccess;
}

MVector VoParticle::position(int index) const
{
    // The unsigned comparison also catches negative indices, which give zero like those past the
    // end.
    return unsigned(index) < m_positionData.length() ? m_positionData[unsigned(index)] : MVector::zero;
}

MVector VoParticle::velocity(int index) const
{
    return unsigned(index) < m_velocityData.length() ? m_velocityData[unsigned(index)] : MVector::zero;
}

double VoParticle::eventCount(int index) const
{
    return unsigned(index) < m_valueData.length() ? m_valueData[unsigned(index)] : 0;
}

unsigned VoParticle::emit(const MPoint& position, const MVector& velocity, int debrisType, int rigidId)
{
    // Taken before the command runs, so that the emission cannot change the number returned.
    const unsigned countBefore = count();
    MString command = "emit -object " + melQuote(particleName);
    // A script gives positions in the scene's distance unit; velocities are per-particle values, kept as they are.
    const MVector place = inUiUnits(MVector(position.x, position.y, position.z));
    appendNumbers(command, " -position", {place.x, place.y, place.z});
    appendNumbers(command, " -attribute velocity -vectorValue", {velocity.x, velocity.y, velocity.z});
    // A braced list of doubles does not accept an int variable without a cast, as that would be a
    // narrowing conversion.
    appendNumbers(command, " -attribute debrisType -floatValue", {double(debrisType)});
    appendNumbers(command, " -attribute rigidID -floatValue", {double(rigidId)});
    MGlobal::executeCommand(command);
    return countBefore;
}

void VoParticle::addSpring(int a, const MVector& positionA, const MVector& velocityA, int b, const MVector& positionB,
                           const MVector& velocityB)
{
    // The distance between the ends at this moment becomes the rest length, at which the spring
    // exerts no stiffness force.
    m_springs.push_back({unsigned(a), unsigned(b), (positionA - positionB).length()});
    // This array is the data itself, not a copy.
    MVectorArray velocities = m_velocityData.array();
    velocities.append(velocityA);
    velocities.append(velocityB);
}

void VoParticle::computeSpringForces(double stiffness, double damping)
{
    forces = MVectorArray(count(), MVector::zero);
    // With fewer particles than springs, the forces all stay zero.
    if (count() < m_springs.size())
        return;

    const MVectorArray positions = m_positionData.array();
    const MVectorArray velocities = m_velocityData.array();
    // addSpring lengthens the velocities but not the positions, so the two can differ. With 10
    // positions and 12 velocities, a spring that reaches index 10 is skipped.
    const unsigned bound = std::min(positions.length(), velocities.length());
    for (const auto& [a, b, restLength] : m_springs) {
        if (a >= bound || b >= bound)
            continue;
        const MVector span = positions[a] - positions[b];
        const double distance = span.length();
        const double length = distance == 0 ? shortestSpring : distance;
        // The product of two vectors is their dot product, so this is the speed at which the ends
        // move apart, times the damping. The substitute length avoids dividing by zero when they
        // coincide.
        const double drag = (velocities[a] - velocities[b]) * span * damping / length;
        // With a span of (2, 0, 0), a rest length of 1.5, a stiffness of 10 and no drag, the force
        // on a is (-5, 0, 0) and b gets the opposite, so a stretched spring pulls its ends
        // together.
        const MVector force = span.normal() * -(drag + (length - restLength) * stiffness);
        forces[a] += force;
        forces[b] -= force;
    }
}

MObject VoParticle::forceData(int emitted) const
{
    MVectorArray padded = forces;
    // Three forces and five emitted particles give two zeros at the end. The cast keeps a negative
    // count from turning into a huge one, and surplus forces are not cut off.
    while (static_cast<int>(padded.length()) < emitted)
        padded.append(MVector::zero);
    return MFnVectorArrayData().create(padded);
}

void VoParticle::clearSprings()
{
    m_springs.clear();
    // The forces go with the springs, so forceData then holds nothing but padding.
    forces.clear();
}
