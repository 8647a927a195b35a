#pragma once

#include "core/node/TypeIds.h"

#include <maya/MPxNode.h>
#include <maya/MString.h>
#include <maya/MVector.h>

#include <array>
#include <optional>
#include <vector>

/// The node "FluidParticle": adds density, heat and fuel to a fluid wherever an emitter bears particles. The fluid's
/// time passes through it, which is what makes it compute.
class FluidParticle : public MPxNode {
public:
    static inline const MTypeId id = TypeIds::fluidParticle;
    static void* creator() { return new FluidParticle; }
    static MStatus initialize();

    MStatus compute(const MPlug& plug, MDataBlock& block) override;

    static inline MObject Time, FluidShape, ParticleData, Density, Heat, Fuel, FluidColorFlag, FluidColor;

private:
    struct Fluid {
        MObject shape;
        MVector dimensions;
        std::array<unsigned, 3> resolution{};
    };

    void findFluid(const MObject& shape);
    static std::vector<MString> voxelCommands(MDataBlock& block);
    void writeParticles(const MObject& particleData, const std::vector<MString>& commands) const;
    std::optional<MString> voxelFlags(const MVector& position) const;

    std::optional<Fluid> m_fluid;
};
