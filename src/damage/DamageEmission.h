#pragma once

#include "core/emit/EmissionTriangle.h"
#include "core/emit/FaceEmitter.h"

#include <maya/MMatrix.h>

class MeshBuilder;

/// The dust that falls from a damaged mesh: its upper faces, lower faces and crack walls each emit at their own rate.
class DamageEmission final : public FaceEmitter {
public:
    explicit DamageEmission(const EmitterAttributes& inherited) : FaceEmitter(inherited, false) {}

    /// Without a mesh nothing is born. `ownTime` is the node's time, at which keyed rates may be read.
    void computeParticleOutputs(const MObject& node, MDataBlock& block, const MeshBuilder* mesh, double ownTime);

private:
    struct Face {
        WeightedChoice<EmissionTriangle, float> triangles;
        MVector normal;
        MFloatVector firstUV;
    };
    using Faces = WeightedChoice<Face, float>;

    std::vector<Birth> births(MDataBlock& block, EmitterSettings& settings) override;
    Flight launch(const Birth& birth, const EmitterSettings& settings) override;

    double rateOf(MDataBlock& block, const MObject& attribute) const;
    Faces facesOfKind(int kind) const;
    Birth sampleFace(const Face& face, const EmitterSettings& settings, bool reverseNormal);

    MMatrix m_previousDamageMatrix;

    // For the length of one call.
    MObject m_node;
    const MeshBuilder* m_mesh = nullptr;
    MMatrix m_damageMatrix;
    double m_framesPerSecond = 0;
    double m_ownTime = 0;
};
