#pragma once

#include "core/Effect.h"
#include "core/geometry/Surface.h"
#include "core/geometry/VoParticle.h"
#include "core/math/ShuffledRandom.h"
#include "rigid/GluedBody.h"

#include <vector>

/// Carries rigid bodies on a deforming surface until their rules let go. A released body flies as two particles, one
/// at each end, joined by a spring.
///
/// It reads the source, the deform and the pressure layer of its `surfaces`. Without a pressure layer the deform layer
/// serves in its place.
class VoGlue : public Effect {
public:
    /// Binds each of the `bodies`, which must be fresh, to the closest point of the deform surface.
    MStatus setup() override;
    MStatus step(MTime now) override;

    std::vector<GluedBody> bodies;
    VoParticle* particles = nullptr; ///< borrowed; without it a released body stays where it is
    short seed = 0;
    int particleCount = 0; ///< emitted since `setup`; the shape is taken to hold no others

private:
    const Surface& source() const { return *surfaces.source; }
    const Surface& deform() const { return *surfaces.deform; }
    const Surface& pressure() const { return surfaces.pressureOrDeform(); }
    const VoModel& tensileSurface(const GluedBody& body) const;

    void bind(GluedBody& body) const;
    void updateHeld(GluedBody& body);
    void followSurface(GluedBody& body) const;
    bool shouldRelease(const GluedBody& body, const MPoint& tensilePoint) const;
    bool tangentTensileExceeded(const GluedBody& body) const;

    MVector launchDirection(const GluedBody& body) const;
    MVector launchVelocity(const GluedBody& body, const MPoint& tensilePoint) const;
    MVector scatter(const MVector& velocity, const VoRigidBodyData& settings);
    MVector launchSpin(const GluedBody& body);
    void release(GluedBody& body, const MVector& velocity);
    void updateReleased(GluedBody& body) const;

    double m_framesPerSecond = 0;
    ShuffledRandom m_random;
};
