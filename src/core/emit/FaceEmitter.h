#pragma once

#include "core/emit/EmitterNode.h"
#include "core/math/ShuffledRandom.h"
#include "core/node/MapSampler.h"

#include <maya/MString.h>

#include <optional>
#include <vector>

/// Bears particles on the faces of a mesh, into every particle shape that an emitter node feeds. It walks the outputs,
/// thins the particles out by texture and colours them; a subclass says where they start and how they fly.
class FaceEmitter {
public:
    virtual ~FaceEmitter() = default;

    /// An output must be written in every step, or its last particles would be born again.
    void emitNothing(const MObject& node, MDataBlock& block) const;

protected:
    /// Where one particle is born, in world space.
    struct Birth {
        MVector position;
        MVector inheritedVelocity; ///< of the face
        MVector normalPart;        ///< of the velocity, before the random speed
        MVector tangentPart;
        float u = 0;
        float v = 0;
        double surfaceArea = 0;
    };

    struct Flight {
        MVector position;
        MVector velocity;
    };

    FaceEmitter(const EmitterAttributes& inherited, bool writesSurfaceArea)
        : m_inherited(inherited), m_writesSurfaceArea(writesSurfaceArea)
    {
    }

    /// Without `emits` it bears nothing, but still notices a shape's start time, so that it can be switched on later.
    void fillOutputs(const MObject& node, MDataBlock& block, bool emits);

    /// At a particle shape's start time.
    virtual void restart(MDataBlock&) {}
    /// May turn the settings' direction.
    virtual std::vector<Birth> births(MDataBlock& block, EmitterSettings& settings) = 0;
    /// The settings' direction has length 1 by now.
    virtual Flight launch(const Birth& birth, const EmitterSettings& settings) = 0;

    /// Rounded; 0 for what no int holds.
    static int particleCount(double expected);

    ShuffledRandom m_random; ///< one sequence for all outputs

private:
    using Shading = std::optional<MapSampler::Shading>;

    MObject particlesFor(const MObject& node, MDataBlock& block, unsigned output, bool emits);
    void findTextures(const MObject& node, const EmitterSettings& settings);
    MObject bundle(const std::vector<Birth>& births, const EmitterSettings& settings);
    bool passesTextureGate(const MFloatVector& rate, const EmitterSettings& settings);

    EmitterAttributes m_inherited;
    bool m_writesSurfaceArea;
    MString m_rateTexture; ///< the nodes that were connected at the last start time; empty for none
    MString m_colorTexture;
};
