/*
 * Moves released debris with simulated particles and writes the resulting poses into the bake
 * data. emitPieces gives each released piece a flight, a bake entry and, where its mode asks for
 * them, particles; flight and entry share one index, which step relies on. addRigidPieces must
 * follow at once, because it finds the same pieces at the end of the bake data. handOverPieces
 * belongs after step: it turns the movement of that step into velocities for the pieces still
 * waiting for the rigid-body solver.
 */
#include "debris/VoDebris.h"

#include "core/geometry/VoParticle.h"
#include "core/math/Conversions.h"
#include "core/node/Playback.h"
#include "exchange/DebrisPiece.h"

#include <maya/MEulerRotation.h>
#include <maya/MQuaternion.h>

namespace {

constexpr int noRigidId = -1;

MMatrix rotationMatrix(const MVector& angles)
{
    return MEulerRotation(angles).asMatrix();
}

MVector sourceRotationOf(const DebrisData& released)
{
    return MTransformationMatrix(released.sourceMatrix).eulerRotation().asVector();
}

void copyBody(DebrisPiece& piece, const DebrisData& released, unsigned i)
{
    piece.rigid = released.rigid;
    // With no delay the piece counts as handed over from the start, so handOverPieces never
    // overwrites the release pose and velocities set here.
    piece.handedOver = released.rigid.solverDelay == 0;
    piece.standInOption = released.standInOptions[i];
    piece.boxHalfExtents = released.boxHalfExtents[i];
    piece.boxRotation = released.boxRotations[i];
    piece.boxCentre = released.boxCentres[i];
    piece.position = released.startPosition[i];
    piece.linearVelocity = released.startVelocity[i];
    piece.angularVelocity = released.rotationRate[i];
    piece.sourceRotation = sourceRotationOf(released);
    piece.orientation = rotationMatrix(piece.sourceRotation);
    piece.mesh = released.pieceMeshes[i];
}

} // namespace

VoDebris::VoDebris()
{
    solverData.pieceList = std::make_shared<DebrisPieceList>();
}

MStatus VoDebris::setup()
{
    m_flights.clear();
    bakeData.clear();
    solverData.clear();
    solverData.pieceList->resetAll();
    particleCount = primaryCount = secondaryCount = 0;
    m_framesPerSecond = framesPerSecond();
    return MS::kSuccess;
}

MStatus VoDebris::step(MTime now)
{
    m_stepLength = inSceneUnit(now) - inSceneUnit(time);
    time = now;
    for (unsigned entry = 0; entry < m_flights.size(); ++entry) {
        Flight& flight = m_flights[entry];
        // Zero movement keeps handOverPieces from giving a resting piece the release velocity that
        // the flight began with.
        if (!hasParticles(flight))
            flight.centreDelta = flight.rotationDelta = MVector::zero;
        else if (flight.mode == ParticleMode::Single)
            followSingleParticle(entry);
        else
            followParticlePair(entry);
    }
    return MS::kSuccess;
}

bool VoDebris::hasParticles(const Flight& flight) const
{
    const bool flies = flight.mode == ParticleMode::Single || flight.mode == ParticleMode::Pair;
    // The mode's numeric value serves as the number of particles needed: with first particle 4 and
    // a value of 2, the shape must hold at least 6.
    return flies && particles &&
           flight.firstParticle + static_cast<int>(flight.mode) <= static_cast<int>(particles->count());
}

void VoDebris::followSingleParticle(unsigned entry)
{
    Flight& flight = m_flights[entry];
    const MVector rotation = toDouble(bakeData.pieceRotations[entry]);
    const MVector position = particles->position(flight.firstParticle);

    if (particles->eventCount(flight.firstParticle) > flight.eventCount) {
        // Once a bouncing piece lies along its way over the ground, it spins no faster than it moves.
        MVector way = position - flight.previousCentre;
        way.y = 0;
        const MVector misalignment =
            MQuaternion(flight.turnAxis * rotationMatrix(rotation), way).asEulerRotation().asVector();
        const double speed = particles->velocity(flight.firstParticle).length();
        // The first bounce never slows the spin. referenceSpeed stays the release speed, so the
        // factors multiply: at 4, slowing bounces at speed 2 and then 1 leave a half and then an
        // eighth. A speed below the reference also rules out a division by zero.
        if (flight.eventCount > 0 && misalignment.length() < 0.001 && speed < flight.referenceSpeed)
            flight.spin *= speed / flight.referenceSpeed;
        ++flight.eventCount;
    }
    bakeData.piecePositions[entry] = toFloat(position);
    bakeData.pieceRotations[entry] = toFloat(rotation + flight.spin);
    bakeData.pieceStates[entry] = flight.eventCount;
    flight.previousCentre = position;
}

void VoDebris::followParticlePair(unsigned entry)
{
    Flight& flight = m_flights[entry];
    const MVector first = particles->position(flight.firstParticle);
    const MVector second = particles->position(flight.firstParticle + 1);
    const MVector centre = (first + second) / 2.0;
    const MVector axis = second - first;

    const MEulerRotation before(toDouble(bakeData.pieceRotations[entry]));
    // Both axes are brought into the source's space, since the stored rotation is applied before
    // the source's own. The quaternion is the shortest turn between them, so a twist about the
    // axis itself leaves no trace.
    MEulerRotation turned =
        before * MQuaternion(flight.previousAxis * flight.worldToSource, axis * flight.worldToSource);
    // Keeps the angles near the last ones, so that rotationDelta does not show a full turn that
    // never happened.
    if (before.asVector() != MVector::zero)
        turned = turned.closestSolution(before);
    const MVector rotation = turned.asVector();

    bakeData.piecePositions[entry] = toFloat(centre);
    bakeData.pieceRotations[entry] = toFloat(rotation);
    flight.centreDelta = centre - flight.previousCentre;
    flight.rotationDelta = rotation - flight.previousRotation;
    flight.previousCentre = centre;
    flight.previousAxis = axis;
    flight.previousRotation = rotation;
}

void VoDebris::handOverPieces()
{
    // The deltas cover one step, so at 24 frames per second a step of half a frame scales them by
    // 48. A step that is zero or goes back counts as one frame.
    const double stepsPerSecond = m_framesPerSecond * (m_stepLength > 0 ? 1 / m_stepLength : 1);
    for (int i = 0; i < solverData.count; ++i) {
        DebrisPiece& piece = solverData.pieceList->getPiece(i);
        if (piece.handedOver)
            continue;
        const auto entry = static_cast<unsigned>(piece.pieceIndex);
        piece.age += m_stepLength;
        piece.ageFrames = truncateToInt(piece.age);
        piece.position = toDouble(bakeData.piecePositions[entry]);
        piece.rotation = toDouble(bakeData.pieceRotations[entry]);
        piece.orientation = rotationMatrix(piece.rotation) * rotationMatrix(piece.sourceRotation);
        piece.linearVelocity = m_flights[entry].centreDelta * stepsPerSecond;
        piece.angularVelocity = m_flights[entry].rotationDelta * stepsPerSecond;
        // Set after the update, so the solver gets this step's pose. With a delay of 3 and steps
        // of one frame, a piece starting at age 0 is still updated at age 4 and left alone from
        // then on.
        piece.handedOver = piece.ageFrames > piece.rigid.solverDelay;
    }
}

void VoDebris::emitPieces(const DebrisData& released, const MTime& now)
{
    // The transpose of a pure rotation is its inverse.
    const MMatrix worldToSource = rotationMatrix(sourceRotationOf(released)).transpose();
    unsigned pairCursor = 0;
    for (unsigned i = 0; i < static_cast<unsigned>(released.count); ++i) {
        // firstParticle is the count before emitParticles raises it, hence the index of the first
        // particle emitted next.
        m_flights.push_back({.mode = released.particleModes[i],
                             .firstParticle = particleCount,
                             .worldToSource = worldToSource,
                             .previousCentre = released.startPosition[i],
                             .spin = released.rotationRate[i],
                             .turnAxis = released.springAxis[i],
                             .referenceSpeed = static_cast<float>(released.startVelocity[i].length()),
                             .previousAxis = released.springAxis[i],
                             .previousRotation = released.rotationRate[i],
                             .centreDelta = released.startVelocity[i],
                             .rotationDelta = released.rotationStep[i]});
        if (particles)
            emitParticles(released, i, pairCursor);
        appendToBake(released, i, inSceneUnit(now) - startTime);
        ++(released.debrisTypes[i] == DebrisType::Primary ? primaryCount : secondaryCount);
    }
}

// pairCursor moves only for pairs, as particlePositions is read for those alone: modes Pair,
// Single, Pair read entries 0 and 1, then 2 and 3.
void VoDebris::emitParticles(const DebrisData& released, unsigned piece, unsigned& pairCursor)
{
    const int type = static_cast<int>(released.debrisTypes[piece]);
    if (released.particleModes[piece] == ParticleMode::Single) {
        particles->emit(released.startPosition[piece], released.startVelocity[piece], type, noRigidId);
        ++particleCount;
    } else if (released.particleModes[piece] == ParticleMode::Pair) {
        const unsigned a = pairCursor++;
        const unsigned b = pairCursor++;
        const MVectorArray& positions = released.particlePositions;
        const MVectorArray& velocities = released.particleVelocities;
        particles->emit(positions[a], velocities[a], type, noRigidId);
        particles->emit(positions[b], velocities[b], type, noRigidId);
        particles->addSpring(particleCount, positions[a], velocities[a], particleCount + 1, positions[b],
                             velocities[b]);
        particleCount += 2;
    }
}

void VoDebris::appendToBake(const DebrisData& released, unsigned piece, double releaseTime)
{
    bakeData.piecePositions.append(toFloat(released.startPosition[piece]));
    bakeData.pieceRotations.append(MFloatVector());
    bakeData.pieceStates.append(0);
    bakeData.pieceGroups.append(static_cast<int>(released.debrisTypes[piece]));
    // The serial number is also the entry's index.
    bakeData.pieceIds.append(bakeData.pieceCount++);
    bakeData.pieceTimes.append(releaseTime);
    bakeData.pieceU.append(released.pieceU[piece]);
    bakeData.pieceV.append(released.pieceV[piece]);
    bakeData.pieceVectors.append(toFloat(released.pivot[piece]));
    bakeData.pieceMeshes.push_back(released.pieceMeshes[piece]);
}

void VoDebris::addRigidPieces(const DebrisData& released)
{
    solverData.hasPieces = true;
    // With 10 entries after a release of 4, these begin at 6.
    const int firstEntry = bakeData.pieceCount - released.count;
    for (unsigned i = 0; i < static_cast<unsigned>(released.count); ++i) {
        if (released.becomesRigid(i)) {
            // Only pieces that become rigid use up a list slot, so pieceIndex is needed to lead
            // back to the bake entry.
            DebrisPiece& piece = solverData.pieceList->getPiece(solverData.count++);
            piece.pieceIndex = firstEntry + static_cast<int>(i);
            copyBody(piece, released, i);
        }
    }
}
