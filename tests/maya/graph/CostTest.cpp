/*
 * Builds a graph in which one solver drives many transforms, plays two frames, undoes the build
 * and compares the processor time at two sizes. Every run starts from a new scene, so no nodes
 * carry over from one size to the next.
 */
#include "Probe.h"

#include <maya/MDagModifier.h>
#include <maya/MFnDagNode.h>
#include <maya/MMatrix.h>

#include <ctime>

namespace {

class CostTest : public GraphTest {
protected:
    /// Wires bodies to one solver as a command does, plays, and undoes it all. Gives the processor time.
    double buildPlayAndUndo(unsigned bodies)
    {
        mel("file -f -new");
        Probe& solver = probe("solver");
        solver.script = [](const MPlug&, MDataBlock& data) {
            MArrayDataHandle inputs = data.inputArrayValue(Probe::inList);
            MArrayDataHandle outputs = data.outputArrayValue(Probe::outList);
            // Stops at the first index missing from either array, so it relies on addBody
            // numbering the bodies from 0 without gaps.
            for (unsigned index = 0; inputs.jumpToElement(index) && outputs.jumpToElement(index); ++index) {
                outputs.outputValue().set(inputs.inputValue().asDouble() + index);
                outputs.setAllClean();
            }
        };

        const std::clock_t start = std::clock();
        MDagModifier modifier;
        const MObject group = modifier.createNode("transform");
        std::vector<MDagPath> paths;
        for (unsigned count = 0; count < bodies; ++count)
            paths.push_back(addBody(modifier, group));

        // The solver adds the index to the time, so body 5 stands at x = 7 on frame 2.
        for (const int frame : {2, 3}) {
            mel("currentTime " + std::to_string(frame));
            for (unsigned index = 0; index < bodies; ++index)
                EXPECT_EQ(paths[index].inclusiveMatrix()[3][0], frame + index);
        }
        // One compute per frame has to serve all bodies.
        EXPECT_EQ(solver.computes.size(), 2u);
        modifier.undoIt();
        return static_cast<double>(std::clock() - start);
    }

private:
    MDagPath addBody(MDagModifier& modifier, const MObject& group)
    {
        MObject made = modifier.createNode("transform", group);
        MFnDagNode body(made);
        body.setName("body#");
        body.transformationMatrix();
        const MPlug inputs = plug("solver.inList");
        const unsigned connected = inputs.numConnectedElements();
        // With elements 0 to 2 connected, the next body gets 3.
        const unsigned index = connected ? inputs.connectionByPhysicalIndex(connected - 1).logicalIndex() + 1 : 0;
        modifier.connect(plug("time1.outTime"), inputs.elementByLogicalIndex(index));
        modifier.connect(plug("solver.outList").elementByLogicalIndex(index), body.findPlug("tx"));
        // Must run for each body, because the next call finds its index by counting the
        // connections already made.
        modifier.doIt();
        return MDagPath::getAPathTo(body.object());
    }
};

TEST_F(CostTest, ASolversCostGrowsWithItsBodiesAndNotWithTheirSquare)
{
    const double few = buildPlayAndUndo(1000);
    const double many = buildPlayAndUndo(16000);
    // Sixteen times if linear, 256 times if quadratic.
    EXPECT_LT(many / few, 64);
}

} // namespace
