#pragma once

#include "core/Effect.h"
#include "exchange/BakeData.h"
#include "exchange/DebrisData.h"
#include "exchange/DebrisSolverData.h"

#include <maya/MMatrix.h>
#include <maya/MVector.h>

#include <vector>

class VoParticle;

/// Flies released pieces on particles, and records each with its mesh and pose. A piece that may become a rigid body
/// is also kept up to date in the piece list, until its delay is over and the rigid-body solver takes it.
///
/// It finds a piece's particles by the order of their emission, so the particle shape must lose none.
class VoDebris : public Effect {
public:
    VoDebris();

    MStatus setup() override;
    MStatus step(MTime now) override;
    void handOverPieces();

    void emitPieces(const DebrisData& released, const MTime& now);
    /// Follows `emitPieces` with the same pieces.
    void addRigidPieces(const DebrisData& released);

    VoParticle* particles = nullptr; ///< without them the pieces stay where they were released
    double startTime = 0;

    BakeData bakeData;
    DebrisSolverData solverData;
    int particleCount = 0;
    int primaryCount = 0;
    int secondaryCount = 0;

private:
    /// How the piece of the same index in `bakeData` moves. Rotations are XYZ Euler angles.
    struct Flight {
        ParticleMode mode = ParticleMode::None;
        int firstParticle = 0;
        MMatrix worldToSource; ///< undoes the rotation that the producer had at the release
        MVector previousCentre;

        // On one particle, a piece turns by a spin that dies away as the particle bounces.
        MVector spin;
        MVector turnAxis;
        float referenceSpeed = 0;
        int eventCount = 0;

        // On two, it turns with the line between them.
        MVector previousAxis;
        MVector previousRotation;
        MVector centreDelta; ///< over the last step
        MVector rotationDelta;
    };

    bool hasParticles(const Flight& flight) const;
    void followSingleParticle(unsigned entry);
    void followParticlePair(unsigned entry);
    void emitParticles(const DebrisData& released, unsigned piece, unsigned& pairCursor);
    void appendToBake(const DebrisData& released, unsigned piece, double releaseTime);

    std::vector<Flight> m_flights;
    double m_stepLength = 0; ///< in frames
    double m_framesPerSecond = 0;
};
