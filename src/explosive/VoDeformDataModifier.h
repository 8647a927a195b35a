#pragma once

#include "core/node/RampAttribute.h"
#include "core/node/TypeIds.h"
#include "explosive/SampleGridAttributes.h"

#include <maya/MDoubleArray.h>
#include <maya/MPxNode.h>

/// The node "DeformDataRamp": passes a grid of deformation samples through a ramp that runs from 0 to their maximum.
class VoDeformDataModifier : public MPxNode {
public:
    static inline const MTypeId id = TypeIds::deformDataRamp;
    static void* creator() { return new VoDeformDataModifier; }
    static MStatus initialize();

    MStatus compute(const MPlug& plug, MDataBlock& block) override;

    static inline RampAttribute Map;
    static inline MObject MapInputBias;
    static inline SampleGridAttributes Input, Output;

private:
    void ensureMapEntry();
    static void remap(MDataBlock& block);
    static void publish(MDataBlock& block, const SampleGrid& grid, const MDoubleArray& samples);
};
