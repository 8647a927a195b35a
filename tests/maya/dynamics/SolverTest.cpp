/*
 * Checks a node that closes a loop with a particle shape: the shape hands it positions, velocities
 * and events, and it hands a force back. Pulling either side reaches the other, so the tests run
 * once for each plug that may be pulled first. Static fields carry what the last compute saw to
 * the test. The force used in a step comes from the positions of the compute before it.
 */
#include "support/SceneTest.h"
#include "support/TestNodeType.h"

#include <maya/MDataBlock.h>
#include <maya/MDataHandle.h>
#include <maya/MFnCompoundAttribute.h>
#include <maya/MFnDoubleArrayData.h>
#include <maya/MFnNumericAttribute.h>
#include <maya/MFnTypedAttribute.h>
#include <maya/MFnUnitAttribute.h>
#include <maya/MFnVectorArrayData.h>
#include <maya/MGlobal.h>

namespace {

using support::isNear;

/// Works on a particle shape as a field does. It ties the first particle to the origin with a spring, and emits one
/// particle in every compute.
class Solver : public MPxNode {
public:
    static constexpr double Stiffness = 100;

    static inline MObject time, trigger, particles, positions, velocities, events, force, result;
    static inline int computes = 0;
    static inline MVectorArray seenPositions;
    static inline unsigned int seenEvents = 0;

    static MStatus initialize()
    {
        MFnTypedAttribute typed;
        MFnCompoundAttribute compound;
        time = MFnUnitAttribute().create("time", "t", MFnUnitAttribute::kTime);
        trigger = MFnNumericAttribute().create("trigger", "tr", MFnNumericData::kDouble);
        result = MFnNumericAttribute().create("result", "r", MFnNumericData::kDouble);
        force = typed.create("force", "f", MFnData::kVectorArray);
        events = typed.create("events", "e", MFnData::kDoubleArray);
        particles = compound.create("particles", "p");
        compound.addChild(positions = typed.create("positions", "pp", MFnData::kVectorArray));
        compound.addChild(velocities = typed.create("velocities", "pv", MFnData::kVectorArray));
        compound.addChild(typed.create("masses", "pm", MFnData::kDoubleArray));
        compound.addChild(MFnUnitAttribute().create("step", "ps", MFnUnitAttribute::kTime));
        for (const MObject& attribute : {time, trigger, particles, events, force, result})
            addAttribute(attribute);
        // Time makes both outputs dirty, trigger just the result. The particle inputs are not
        // declared to affect anything, although compute reads them.
        attributeAffects(time, force);
        attributeAffects(time, result);
        return attributeAffects(trigger, result);
    }

    MStatus compute(const MPlug&, MDataBlock& block) override
    {
        ++computes;
        block.inputValue(time);
        block.inputValue(trigger);
        // The force must be set before the particle inputs are read. Reading them makes the shape
        // step, and that step asks for this force, computed from the previous state.
        block.outputValue(force).set(MFnVectorArrayData().create(m_forces));

        MDataHandle eventData = block.inputValue(events);
        MDataHandle data = block.inputValue(particles);
        seenPositions = MFnVectorArrayData(data.child(positions).data()).array();
        seenEvents = MFnDoubleArrayData(eventData.data()).length();
        // One entry only: later particles feel no spring. An empty shape gives an empty array.
        m_forces = seenPositions.length() > 0 ? MVectorArray(1, seenPositions[0] * -Stiffness) : MVectorArray();

        // Scribbles on the array that was handed out. The motion the tests expect leaves no room
        // for this, so it must not get into the shape.
        MFnVectorArrayData(data.child(velocities).data()).array().append(MVector(99, 99, 99));
        // Comes after the reads, so the new particle is first seen by the next compute. Its
        // velocity is one unit a frame.
        MGlobal::executeCommand("emit -object dust -position 0 0 0 -attribute velocity -vectorValue 24 0 0");
        block.outputValue(result).set(1.0);
        return MS::kSuccess;
    }

private:
    MVectorArray m_forces;
};

/// The parameter is the plug that is pulled first in every frame.
class SolverTest : public support::SceneTest, public testing::WithParamInterface<const char*> {
protected:
    SolverTest()
    {
        mel("particle -n dust; addAttr -ln event -dt doubleArray dustShape; createNode testSolver -n solver;"
            "connectAttr time1.outTime solver.time; connectAttr dustShape.fieldData solver.particles;"
            "connectAttr dustShape.event solver.events; connectAttr solver.force dustShape.inputForce[0];"
            "gravity -n g -m 24; connectDynamic -f g dust");
        Solver::computes = 0;
    }

    // Pulls the parameter's plug before the refresh and the result, so that it decides from which
    // side the loop is entered.
    void visit(int frame)
    {
        mel("currentTime " + std::to_string(frame));
        plug(GetParam()).asMObject();
        mel("refresh; getAttr solver.result");
    }

    support::TestNodeType<Solver> m_type{"testSolver", 0x7001};
};

TEST_P(SolverTest, SeesTheStateAfterTheStepInOneComputeAFrame)
{
    visit(1);
    MVector position, velocity(24, 0, 0), spring;
    for (unsigned int frame = 2; frame <= 8; ++frame) {
        visit(frame);
        // Repeats the shape's step for the first particle: accelerate by spring and gravity, then
        // move. The spring is still that of the previous frame, and it is zero at frame 2.
        velocity += (spring + MVector(0, -24, 0)) / 24;
        position += velocity / 24;
        spring = position * -Solver::Stiffness;

        ASSERT_EQ(Solver::seenPositions.length(), frame - 1);
        EXPECT_EQ(Solver::seenEvents, frame - 1);
        EXPECT_TRUE(isNear(Solver::seenPositions[0], position)) << frame;
        // The newest visible particle was emitted a frame earlier and has made one step under
        // gravity alone: (24, -1, 0) / 24.
        EXPECT_TRUE(isNear(Solver::seenPositions[frame - 2], {1, -1 / 24.0, 0})) << frame;
        EXPECT_EQ(Solver::computes, static_cast<int>(frame));
    }
}

TEST_P(SolverTest, FindsTheShapeEmptyInEveryComputeAtTheStartFrame)
{
    for (const int frame : {1, 2, 3, 1, 1})
        visit(frame);
    mel("setAttr solver.trigger 1; getAttr solver.result; refresh");
    // Five visits and one trigger. Each compute at frame 1 finds no particles and emits one, so
    // the count stays 1 instead of growing with repeated computes.
    EXPECT_EQ(Solver::computes, 6);
    EXPECT_EQ(Solver::seenPositions.length(), 0u);
    EXPECT_EQ(get("dustShape.count"), 1);

    visit(2);
    mel("setAttr solver.trigger 2; getAttr solver.result");
    // Past the start frame nothing is cleared: one particle from frame 1, one from the visit to
    // frame 2 and one from the trigger.
    EXPECT_EQ(get("dustShape.count"), 3);
}

INSTANTIATE_TEST_SUITE_P(PullOrders, SolverTest,
                         testing::Values("solver.result", "solver.force", "dustShape.worldPosition", "dustShape.event",
                                         "g.outputForce[0]"));

} // namespace
