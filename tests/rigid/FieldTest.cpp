/*
 * Checks that a Maya field, passed on by VoField, pushes the solver's bodies that are connected to
 * the link and no others. The one test runs for two kinds of field and is a single sequence: push
 * two bricks, detach one, then delete the field. Each stage is compared with the velocity taken at
 * frame 5.
 */
#include "RigidScene.h"

#include <maya/MFnIntArrayData.h>

namespace {

using support::isNear;

struct FieldKind {
    std::string type;
    double acceleration; ///< of a brick, whose mass is 20, at a magnitude of 10
};

/// The VoField "link" between the solver and "field", and three bricks that the solver has from frame 2 on.
class FieldTest : public GlueScene, public testing::WithParamInterface<FieldKind> {
protected:
    FieldTest()
    {
        for (const int n : {0, 1, 2}) {
            addBrick(n, {5.0 * n - 5, 0, 0.5});
            mel("string $body = \"brick" + std::to_string(n) + R"(Body";
                setAttr ($body + ".SnapOption") 2; setAttr ($body + ".SolverOption") 1;
                setAttr ($body + ".RBSolverDelay") 0;)");
        }
        // The ids sit at elements 0 and 3, with a plain 0 at element 1, so the link has to cope
        // with gaps and pass over an empty id. Brick 0 is left out on purpose, to show that an
        // unattached body stays put.
        mel("createNode " + GetParam().type + R"( -n field; createNode VoField -n link;
            setAttr field.attenuation 0; setAttr field.direction 0 -1 0; setAttr field.magnitude 10;
            connectAttr link.FieldData field.inputData[0]; connectAttr field.outputForce[0] link.FieldForce;
            connectAttr link.FieldForce solver.FieldInputData[0];
            connectAttr link.OutRigidBodyIDs solver.FieldRigidBodyIDs[0];
            connectAttr solver.FieldOutputData[0] link.FieldData; connectAttr time1.outTime link.Time;
            connectAttr brick2Body.rbid link.InRigidBodyIDs[0]; connectAttr brick1Body.rbid link.InRigidBodyIDs[3];
            setAttr link.InRigidBodyIDs[1] 0;)");
    }

    MVector velocity(int n) { return vector("getAttr mover" + std::to_string(n) + ".rbLinearVelocity"); }
    unsigned listed() { return MFnIntArrayData(data("link.OutRigidBodyIDs")).length(); }
};

TEST_P(FieldTest, PushesTheAttachedBodiesUntilTheyAreDetached)
{
    play(1, 5);
    EXPECT_EQ(listed(), 2u);
    const MVector before = velocity(1);
    goTo(6);
    // At 24 frames a second one frame adds a 24th of the acceleration: about 0.417 for gravity and
    // 0.021 for the uniform field.
    const MVector gain(0, -GetParam().acceleration / 24, 0);
    EXPECT_TRUE(isNear(velocity(1), before + gain, 1e-3));
    EXPECT_TRUE(isNear(velocity(2), velocity(1), 1e-4));
    EXPECT_TRUE(isNear(place(0), {-5, 0, 0.5}, 1e-4));

    mel("disconnectAttr brick1Body.rbid link.InRigidBodyIDs[3]");
    play(7, 11);
    EXPECT_TRUE(isNear(velocity(1), before + gain, 1e-3));
    // Brick 2 has been pushed in frames 6 to 11, six times since the velocity was noted.
    EXPECT_TRUE(isNear(velocity(2), before + gain * 6, 1e-3));

    mel("delete field");
    play(12, 14);
    EXPECT_TRUE(isNear(velocity(2), before + gain * 6, 1e-3));
    mel("connectAttr brick1Body.rbid link.InRigidBodyIDs[3]");
    // Without a field the link lists no bodies, even when one is connected again.
    EXPECT_EQ(listed(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FieldTest,
                         testing::Values(FieldKind{"gravityField", 10}, FieldKind{"uniformField", 0.5}));

} // namespace
