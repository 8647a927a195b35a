#pragma once

#include "core/node/RebuildGate.h"
#include "core/node/RigidBodyId.h"
#include "core/node/SurfaceBinder.h"
#include "slab/Rock.h"
#include "slab/RockMesh.h"
#include "slab/node/RockAttributes.h"

#include <maya/MDataBlock.h>
#include <maya/MPlug.h>
#include <maya/MPxNode.h>
#include <maya/MStatus.h>
#include <maya/MTime.h>
#include <maya/MTypeId.h>

#include <memory>

/// The Slab node: it makes a solid of a NURBS surface, breaks it where the layers of a blast pull on it, and publishes
/// what is left on `OutMesh` and `BakeInfo`, and what has just let go on `NewDebris`.
/// It is rebuilt at the animation's start time, and every evaluation from then on is one frame step.
class RockNode : public MPxNode, public RockAttributes {
public:
    static const MTypeId id;

    static void* creator();

    MStatus compute(const MPlug& plug, MDataBlock& block) override;

private:
    void evaluate(MDataBlock& block);
    SlabLayers rereadGeometry(MDataBlock& block, bool rebuilds);
    void rebuild(MDataBlock& block, const SlabLayers& surfaces, const MTime& time);
    void readFrameSettings(MDataBlock& block, const SlabLayers& surfaces, const MTime& time);
    void stepFrame(MDataBlock& block);
    void writeEmptyOutputs(MDataBlock& block);

    Rock m_rock;
    SurfaceBinder m_surfaces{SourceCG, TargetCG, DevudLayerCount};
    std::unique_ptr<RockMesh> m_rockMesh;
    RebuildGate m_gate;
    const int m_rigidBodyId = nextRigidBodyId();
};
