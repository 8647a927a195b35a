/*
 * Runs the same scenes through Bullet and PhysX and compares poses, velocities and validity with
 * values worked out by hand. A test feeds bodies, pieces, fields or constraints to the solver,
 * simulates a range of frames and reads the outputs. Frame 1 is the start of playback, and going
 * back to it starts the simulation again from the inputs as they are then. Tolerances for moving
 * bodies are a speed times the time slack, and either() holds the results in which the engines
 * differ.
 */
#include "SolverScene.h"

#include "exchange/VoConstraintData.h"
#include "physx/Faults.h"

#include <NxPhysics.h>
#include <maya/MEulerRotation.h>
#include <maya/MFnIntArrayData.h>
#include <maya/MFnVectorArrayData.h>
#include <maya/MVectorArray.h>

using support::isNear;

namespace {

using Solver = SolverScene;

/// Bullet reports poses up to one sub-step late, and rounding may move a sub-step into the next frame.
constexpr double slack = 2.01 / 48;

TEST_P(Solver, ABodyIsHeldThenLaunchedInSceneUnits)
{
    set("solver.SolverScale", 2);
    VoRigidBodyData& body = addDetail(0, {1, 2, 3});
    simulate(1, 2);
    // A held body follows its matrix, so it must have moved by frame 4.
    body.geometryMatrix = at({2, 2, 3});
    simulate(3, 4);
    EXPECT_TRUE(isNear(detail(0).simulatedPosition, {2, 2, 3}, 1e-5));
    EXPECT_EQ(detail(0).motionState, VoRigidBodyData::held);

    // A count that the solver first sees above 1 still lets go.
    body.motionState = 2;
    body.launchVelocity = {0, 0, 3};
    body.launchSpin = {0, 1, 0};
    body.inheritedRotation = 0.5;
    // Frames 5 to 28 last one second. The velocity is reported times the solver's scale, 3 * 2 =
    // 6, while the position stays in scene units and moves by 3. Half of the spin of 1 is
    // inherited, which turns the body by 0.5.
    simulate(5, 28);
    EXPECT_EQ(detail(0).motionState, VoRigidBodyData::simulated);
    EXPECT_TRUE(isNear(detail(0).simLinearVelocity, {0, 0, 6}, 1e-5));
    EXPECT_TRUE(isNear(detail(0).simulatedPosition, {2, 2, 6}, 3 * slack));
    EXPECT_TRUE(isNear(detail(0).simulatedRotation, {0, 0.5, 0}, slack));

    const MVector reached = detail(0).simulatedPosition;
    // A jump back to a frame after the start leaves the pose as it was; only the start frame below
    // resets it.
    simulate(10, 10);
    EXPECT_TRUE(isNear(detail(0).simulatedPosition, reached, 1e-5));
    body.motionState = VoRigidBodyData::held;
    simulate(1, 1);
    EXPECT_TRUE(isNear(detail(0).simulatedPosition, {2, 2, 3}, 1e-5));
}

TEST_P(Solver, ABodyInheritsItsMotionInMayaWithinItsSpeedLimit)
{
    VoRigidBodyData& body = addDetail(0, {});
    VoRigidBodyData& limited = addDetail(1, {0, 9, 0});
    body.inheritLocalMotion = 0.5;
    limited.launchVelocity = {30, 40, 0};
    limited.maxLinearVelocity = 5;
    for (int frame = 1; frame <= 5; ++frame) {
        // 0.25 per frame is 6 units a second at 24 frames, and half of it is inherited: 3.
        body.geometryMatrix = at({frame * 0.25, 0, 0});
        // Both bodies are held for four frames and let go in the fifth, so there is a motion to
        // inherit by then.
        body.motionState = limited.motionState = frame == 5;
        simulate(frame, frame);
    }
    EXPECT_TRUE(isNear(detail(0).simLinearVelocity, {3, 0, 0}, 1e-4));
    // The launch speed of 50 is cut to 5 and keeps its direction: (30, 40, 0) becomes (3, 4, 0).
    EXPECT_TRUE(isNear(detail(1).simLinearVelocity, {3, 4, 0}, 1e-4));
}

TEST_P(Solver, DebrisKeepsItsPoseAtTheHandOverAndComesToRestOnAScaledGround)
{
    DebrisSolverData& request = addDebrisLink();
    VoHullActorModel cube;
    cube.valid = true;
    cube.triangleCount = 1;
    cube.triangles = {0, 1, 2};
    for (int i = 0; i < 8; ++i)
        cube.points.append({(i & 1) - 0.5f, (i >> 1 & 1) - 0.5f, (i >> 2) - 0.5f});
    VoRigidBodyData& ground = addBody("solver.ExtRigidBodyInfo[0]", 1, {0, -1, 0});
    ground.standInOption = BodyStandIn::Hull;
    ground.hullModels = {cube};
    // The cube becomes 40 x 2 x 40 around y = -1, which puts its upper face at y = 0.
    ground.geometryMatrix[0][0] = ground.geometryMatrix[2][2] = 40;
    ground.geometryMatrix[1][1] = 2;
    set("solver.GravityFlag", 1);
    simulate(1, 2);

    DebrisPiece& hull = addPiece(request, {5, 3, 0});
    hull.sourceRotation = {0, 0.25, 0};
    hull.orientation = MEulerRotation(0, 0.75, 0).asMatrix();
    DebrisPiece& box = addPiece(request, {-5, 3, 0});
    box.standInOption = PieceStandIn::Box;
    // The box's centre lies 1 above the piece's position, so a box resting with its centre at 0.5
    // reports -0.5.
    box.boxCentre = {0, 1, 0};
    addPiece(request, {}).handedOver = false;

    // A piece gets its solver pose one frame after it is first seen. The piece that was not handed
    // over still counts, but has no pose.
    simulate(3, 3);
    EXPECT_FALSE(debris().hasSolverPose(0));
    simulate(4, 4);
    ASSERT_EQ(debris().count, 3);
    EXPECT_EQ(debris().pieceIndices[1], 11);
    EXPECT_TRUE(debris().hasSolverPose(0));
    EXPECT_FALSE(debris().hasSolverPose(2));
    // The reported rotation leaves out the one the source already had: 0.75 - 0.25 = 0.5.
    EXPECT_TRUE(isNear(debris().rotations[0], {0, 0.5, 0}, 1e-5));
    EXPECT_TRUE(isNear(debris().positions[0], {5, 3, 0}, 0.02));

    simulate(5, 72);
    // Each of Bullet's hulls is 0.08 larger on every side.
    EXPECT_NEAR(debris().positions[0].y, either(0.66, 0.5), 0.03);
    EXPECT_NEAR(debris().positions[1].y, either(-0.42, -0.5), 0.03);

    // These pieces were not reset, so they start again in the new scene.
    const std::weak_ptr<VoActor> old = hull.actor;
    simulate(1, 1);
    EXPECT_TRUE(old.expired());
    // At the start frame nothing is reported yet; the next frame has the pieces back at their
    // first positions.
    EXPECT_EQ(debris().count, 0);
    simulate(2, 2);
    EXPECT_TRUE(isNear(debris().positions[0], {5, 3, 0}, 0.02));
}

TEST_P(Solver, OddPiecesFallBackOrStayOnTheirParticles)
{
    DebrisSolverData& request = addDebrisLink();
    DebrisPiece& spoilt = addPiece(request, {});
    PieceMesh spoiltCube = unitCube();
    spoiltCube.points[0].x = NAN;
    spoilt.mesh = spoiltCube;
    DebrisPiece& sizeless = addPiece(request, {5, 0, 0});
    sizeless.standInOption = PieceStandIn::Box;
    sizeless.boxHalfExtents = {};
    addPiece(request, {10, 0, 0}).rigid.density = 0;
    DebrisPiece& unfitted = addPiece(request, {15, 0, 0});
    PieceMesh crowdedCube = unitCube();
    // Repeating the eight corners raises the number of points to 256 without changing the cube's
    // bounds.
    while (crowdedCube.pointCount() < 256)
        crowdedCube.points.append(crowdedCube.points[crowdedCube.pointCount() % 8]);
    unfitted.mesh = crowdedCube;
    unfitted.boxHalfExtents = {};
    set("solver.GravityFlag", 1);
    simulate(1, 10);

    // The extents were cleared above, so they have to be found from the mesh: half of a unit cube
    // on each axis has the length sqrt(0.75).
    EXPECT_NEAR(unfitted.boxHalfExtents.length(), std::sqrt(0.75), 0.05) << "too many points for a hull";
    EXPECT_EQ(spoilt.standInOption, PieceStandIn::Box);
    EXPECT_LT(debris().positions[0].y, -0.5);
    EXPECT_TRUE(sizeless.actorCreated);
    // Both engines mark the sizeless box as created, but only Bullet gives it a pose.
    EXPECT_EQ(debris().hasSolverPose(1), GetParam() == Backend::Bullet);
    EXPECT_TRUE(isNear(debris().positions[2], {10, 0, 0}));

    // The debris link took partner1 for its output and partner2 for the request, so this removes
    // the request. The references to it and its pieces are not used from here on.
    mel("delete partner2");
    simulate(11, 12);
    EXPECT_EQ(debris().count, 0);
}

TEST_P(Solver, AHeightFieldWithoutDensityStaysWhereItIs)
{
    // PhysX makes no dynamic actor without a mass; the body falls back to its box, which without a density is static.
    VoHullActorModel square;
    square.valid = true;
    square.triangleCount = 2;
    square.triangles = {0, 1, 3, 0, 3, 2};
    for (int i = 0; i < 4; ++i)
        square.points.append({(i & 1) - 0.5f, 0, (i >> 1) - 0.5f});
    for (const float density : {1.0f, 0.0f}) {
        VoRigidBodyData& body = addDetail(0, {0, 5, 0});
        body.standInOption = BodyStandIn::HeightField;
        body.hullModels = {square};
        body.density = density;
        body.motionState = VoRigidBodyData::letGo;
        set("solver.GravityFlag", 1);
        // About one second of free fall covers 4.9 units, so a body that falls from 5 ends below
        // 1.
        simulate(1, 24);
        EXPECT_TRUE(detail(0).valid);
        // The macro compares two conditions, y < 1 and density > 0: the body falls exactly when it
        // has a density.
        EXPECT_EQ(detail(0).simulatedPosition.y<1, density> 0) << "density " << density;
        // The inputs must be free again before the next round connects new partners to them.
        mel("delete partner1 partner2");
    }
}

TEST_P(Solver, EachFieldPushesItsOwnActors)
{
    DebrisSolverData& request = addDebrisLink();
    addPiece(request, {0, 5, 0}).rigid.producerId = 7;
    // The right side of an assignment is evaluated first, so body 1 is made before body 0. Their
    // ids come from the element and stay 100 and 101.
    addDetail(0, {}).motionState = addDetail(1, {5, 0, 0}).motionState = VoRigidBodyData::letGo;

    const auto addField = [&](const std::string& index, const MIntArray& ids, const MVectorArray& forces) {
        const std::string idPlug = addPartner(MFnData::kIntArray);
        const std::string forcePlug = addPartner(MFnData::kVectorArray);
        MObject idData = MFnIntArrayData().create(ids);
        MObject forceData = MFnVectorArrayData().create(forces);
        plug(idPlug).setValue(idData);
        plug(forcePlug).setValue(forceData);
        mel("connectAttr " + idPlug + " solver.FieldRigidBodyIDs" + index + "; connectAttr " + forcePlug +
            " solver.FieldInputData" + index + "; connectAttr solver.FieldOutputData" + index +
            " (`createNode uniformField` + \".inputData[0]\")");
    };
    // The ids name the piece by its producer, 7, and the body by 100. The positions expected below
    // come the other way round, the body at the origin before the piece at y = 5.
    const int pieceThenBody[] = {7, 100};
    addField("[2]", MIntArray(pieceThenBody, 2), MVectorArray());
    // This constructor takes a length and a value: one id of 101, and three equal forces for that
    // single actor. The velocity expected below is that of one force, not of their sum.
    addField("[5]", MIntArray(1, 101), MVectorArray(3, MVector(0, 0, 10)));
    simulate(1, 25);

    EXPECT_EQ(numbers("getAttr solver.FieldOutputData[2].FieldOutputPositions"),
              (std::vector<double>{0, 0, 0, 0, 5, 0}));
    EXPECT_EQ(get("solver.FieldOutputData[2].FieldDeltaTime"), 0.12);
    EXPECT_TRUE(isNear(detail(0).simLinearVelocity, {}));
    // After one second the velocity equals the acceleration, 10 / 1.25 = 8 for Bullet and 10 / 10
    // = 1 for PhysX.
    const double acceleration = 10 / either(1.25, 10);
    EXPECT_TRUE(isNear(detail(1).simLinearVelocity, {0, 0, acceleration}, acceleration * slack));
}

TEST_P(Solver, AConstraintOnlyReleasesItsBodies)
{
    addDetail(0, {});
    addDetail(1, {5, 0, 0});
    auto& constraint = feed<VoConstraintData>("solver.ConstraintInfo[0]");
    constraint.valid = true;
    constraint.bodyA = 100;
    constraint.bodyB = 101;
    // Both bodies are held, and only the first is released. It falls freely by 9.8 / 2 = 4.9 in
    // one second, while the second stays although the constraint joins them.
    constraint.releaseA = ConstraintRelease::Dynamic;
    set("solver.GravityFlag", 1);
    simulate(1, 25);
    EXPECT_NEAR(detail(0).simulatedPosition.y, -4.9, 9.8 * slack);
    EXPECT_NEAR(detail(1).simulatedPosition.y, 0, 0.02);

    // No body has the id 55. The constraint then has no effect, and the first body stays held
    // after the rewind.
    constraint.bodyB = 55;
    simulate(1, 25);
    EXPECT_NEAR(detail(0).simulatedPosition.y, 0, 0.02);
}

TEST_P(Solver, BlockedDeletedAndEmptyInputsGiveInvalidResults)
{
    VoRigidBodyData& body = addDetail(0, {});
    addDetail(1, {5, 0, 0});
    // This input partner is never given a value, so the solver meets a connected but empty input.
    mel("connectAttr solver.OutDetailInfo[2] " + addPartner(VoRigidBodyData::id) + "; connectAttr " +
        addPartner(VoRigidBodyData::id) + " solver.InDetailInfo[2]");
    body.motionState = VoRigidBodyData::letGo;
    body.launchVelocity = {24, 0, 0};
    body.collisionFlag = false;
    body.geometryMatrix = at({0, 5, 0});
    set("solver.MaxSubSteps", 65536);
    simulate(1, 2);
    EXPECT_FALSE(detail(2).valid);

    set("solver.BlockFlag", 1);
    simulate(3, 10);
    EXPECT_FALSE(detail(0).valid);
    set("solver.BlockFlag", 0);
    // The second body's input is partner4, as each body takes two partners, the output first.
    mel("delete partner4");
    // The body moves 24 / 24 = 1 unit per frame and reaches 10 at frame 11. The blocked frames are
    // made up in one evaluation, 9 frames or 18 sub-steps after frame 2.
    simulate(11, 11);
    EXPECT_NEAR(detail(0).simulatedPosition.x, 10, 24 * slack);
    EXPECT_FALSE(detail(1).valid);
}

TEST_P(Solver, TwoEnginesRunSideBySideAndChangeAtARewind)
{
    addSolver("other", GetParam() == Backend::Bullet ? Backend::Physx : Backend::Bullet);
    for (const std::string name : {"solver", "other"}) {
        addDetail(0, {0, 1, 0}, name).motionState = VoRigidBodyData::letGo;
        set(name + ".GravityFlag", 1);
        set(name + ".GroundPlaneFlag", 1);
    }
    // Both solvers are asked in each frame, so neither skips time while the other runs. Starting
    // at frame 1 each time also makes a change of engine take effect. A box on the plane keeps its
    // centre above 0; one that falls through is below it after a second.
    const auto landsOnThePlane = [&](const std::string& name) {
        for (int frame = 1; frame <= 24; ++frame) {
            simulate(frame, frame);
            detail(0, "other");
        }
        return detail(0, name).simulatedPosition.y > 0;
    };
    // Only PhysX has the ground plane, so a body in Bullet falls past it.
    EXPECT_EQ(landsOnThePlane("solver"), GetParam() == Backend::Physx);
    EXPECT_EQ(landsOnThePlane("other"), GetParam() == Backend::Bullet);

    set("solver.SolverOption", either(1, 5));
    // The solver now runs the engine it did not start with. In the PhysX run the value 5 is no
    // entry of the list, and the solver behaves as with Bullet.
    EXPECT_EQ(landsOnThePlane("solver"), GetParam() == Backend::Bullet);
    // With both solvers on PhysX there are two scenes; with both on Bullet the scene used before
    // must be gone.
    EXPECT_EQ(NxGetPhysicsSDK()->getNbScenes(), either(2, 0));

    physx::faults().scene = true;
    EXPECT_FALSE(landsOnThePlane("solver"));
    // The faults are shared by the whole process and would reach later tests if they stayed set.
    physx::faults() = {};
    // In the Bullet run both solvers now use PhysX, and each reports its failed scene once. In the
    // other run no scene is asked for, so nothing is printed.
    EXPECT_EQ(takeOutput(), GetParam() == Backend::Bullet ? "PHYSX SETUP ERROR \nPHYSX SETUP ERROR \n" : "");
}

INSTANTIATE_TEST_SUITE_P(, Solver, testing::Values(Backend::Bullet, Backend::Physx),
                         [](auto& info) { return info.param == Backend::Bullet ? "Bullet" : "Physx"; });

using SolverSettings = SolverScene;

// A second name for the same fixture gives this test a suite of its own, which runs with PhysX
// alone because it reads that SDK's parameters.
TEST_P(SolverSettings, ReachTheSdk)
{
    addDetail(0, {});
    mel("setAttr solver.SolverScale 2; setAttr solver.SleepFlag 1; setAttr solver.SleepLinearVel 0.5;"
        "setAttr solver.StaticFrictionScaling 3; setAttr solver.VisContactError 1");
    // The parameters belong to the one SDK object and not to a scene, so they can be read from
    // there once the solver has been evaluated.
    simulate(1, 1);
    const std::pair<int, float> expected[] = {{1, 0.05f}, {2, 0.25f}, {3, 0.0196f}, {4, -4}, {5, 1},  {6, 3},
                                              {8, 1},     {9, 2},     {27, 0},      {35, 1}, {39, 1}, {68, 0}};
    for (const auto& [parameter, value] : expected)
        EXPECT_FLOAT_EQ(NxGetPhysicsSDK()->getParameter(static_cast<NxParameter>(parameter)), value) << parameter;
    EXPECT_EQ(texts("attributeQuery -n solver -listEnum SolverOption")[0], "Bullet:PhysX");
}

INSTANTIATE_TEST_SUITE_P(, SolverSettings, testing::Values(Backend::Physx), [](auto&) { return "Physx"; });

using BulletModule = support::PluginTest;

TEST_F(BulletModule, OffersOneEngine)
{
    // The fixture is not SolverScene, which would load the module with both engines. Both commands
    // run in one call, and the text returned is that of the last, the list of engines.
    EXPECT_EQ(texts("createNode VoSolver -n solver; attributeQuery -n solver -listEnum SolverOption")[0], "Bullet");
}

} // namespace
