#pragma once

#include "core/node/AttributeTable.h"
#include "core/node/RebuildGate.h"
#include "core/node/TypeIds.h"
#include "solver/Simulation.h"
#include "solver/VisualisationFlags.h"

#include <maya/M3dView.h>
#include <maya/MBoundingBox.h>
#include <maya/MPoint.h>
#include <maya/MPxLocatorNode.h>
#include <maya/MTime.h>

#include <optional>

class DebrisSolverData;
class VoRigidBodyData;

/// The node "VoSolver": one rigid-body simulation of the bodies and the debris connected to it. It rebuilds at the
/// start time, and only then looks at its connections, its engine, gravity and scale.
class VoRigidSolver : public MPxLocatorNode {
public:
    static inline const MTypeId id = TypeIds::voSolver;
    static void* creator() { return new VoRigidSolver; }
    static MStatus initialize();

    MStatus compute(const MPlug& plug, MDataBlock& block) override;
    void draw(M3dView& view, const MDagPath& path, M3dView::DisplayStyle style, M3dView::DisplayStatus status) override;
    bool isBounded() const override { return false; }
    MBoundingBox boundingBox() const override { return {MPoint::origin, MPoint::origin}; }

    /// The hard minimum of `MaxTimeStep` and `SolverScale`. Both divide, and a connection knows no limits.
    static constexpr double smallestDivisor = 0.00001;

    static inline MObject Time, BlockFlag, SolverOption, CurrentSolverFlag;
    static inline MObject MaxTimeStep, MaxSubSteps, GravityFlag, Gravity, SolverScale, VisualizeFlag;

    // Inputs and outputs that pair by their elements' indices.
    static inline MObject DebrisNodeInfo, DebrisEmitInfo;
    static inline MObject InDetailInfo, OutDetailInfo;
    static inline MObject FieldRigidBodyIDs, FieldOutputData, FieldInputData;
    static inline MObject FieldOutputPositions, FieldOutputVelocities, FieldOutputMass, FieldDeltaTime;
    static inline MObject ExtRigidBodyInfo, ConstraintInfo;
    static inline AxesAttribute InTranslate, InRotate;

    // Only PhysX has these.
    static inline MObject GroundPlaneFlag, BounceThreshold, DefaultSkinWidth, ContinuousCDFlag, VisualizeScale;
    static inline MObject SleepFlag, SleepLinearVel, SleepAngularVel, DynamicFrictionScaling, StaticFrictionScaling;
    static inline std::array<MObject, visualisationFlags.size()> VisFlags;

private:
    static void declareLinks(AttributeTable& table);
    static void declareSettings(AttributeTable& table);

    static void publishNothing(MDataBlock& block);
    void runFrame(MDataBlock& block);

    void rebuild(MDataBlock& block, const MTime& time);
    void buildExternalBodies(MDataBlock& block);
    void buildDetailBodies(MDataBlock& block);
    void buildConstraints(MDataBlock& block);
    VoExternalActor createRecord(VoRigidBodyData* body, bool isExternal);

    void updateBodies(MDataBlock& block);
    void advanceScene(MDataBlock& block, const MTime& time);
    void writeDebrisEmitInfo(MDataBlock& block, bool isRebuildFrame);
    void writeOutDetailInfo(MDataBlock& block);
    void createPieceActors(MDataBlock& block, bool isRebuildFrame);

    void drawEngineDebug() const;

    std::optional<Simulation> m_simulation; ///< empty until the first evaluation that is not blocked
    RebuildGate m_gate;
    bool m_visualize = false;
};
