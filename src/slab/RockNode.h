#pragma once

#include "core/geometry/Surface.h"
#include "core/node/RigidBodyId.h"
#include "slab/Rock.h"
#include "slab/RockMesh.h"
#include "slab/node/RockAttributes.h"

#include <maya/MDataBlock.h>
#include <maya/MPlug.h>
#include <maya/MPxNode.h>
#include <maya/MStatus.h>
#include <maya/MTypeId.h>

#include <array>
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
    static constexpr unsigned targetCount = 4;

    void evaluate(MDataBlock& block);
    bool rereadGeometry(MDataBlock& block);
    void rebuild(MDataBlock& block);
    void stepFrame(MDataBlock& block);
    void writeEmptyOutputs(MDataBlock& block);

    Rock m_rock;
    std::unique_ptr<Surface> m_sourceModel;
    std::array<std::unique_ptr<Surface>, targetCount> m_targetModels;
    /// As of the last rebuild: a layer that is connected later joins in at the next.
    std::array<bool, targetCount> m_targetConnected{};
    std::unique_ptr<RockMesh> m_rockMesh;
    bool m_rebuildPending = true;
    const int rigidBodyId = nextRigidBodyId();
};
