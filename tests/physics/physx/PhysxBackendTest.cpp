/*
 * Runs the engine's PhysX actors and scene on top of the SDK and compares what both sides report.
 * The fixture creates a world from the shared physxSolverInstance, described() fills in the
 * creation data, and sdkActor() reaches behind an actor to the SDK's object. Solver parameters and
 * the switches in physx::faults() are not part of the fixture, so a change to them can outlive a
 * test.
 */
#include "physics/physx/VoPhysxBoxActor.h"
#include "physics/physx/VoPhysxHeightFieldActor.h"
#include "physics/physx/VoPhysxHullActor.h"
#include "physics/physx/VoPhysxScene.h"
#include "physics/physx/VoPhysxSolver.h"
#include "physics/physx/VoPhysxSphereActor.h"

#include "physx/Faults.h"
#include "physx/Sdk.h"

#include <gtest/gtest.h>

namespace {

using Vector = VoActor::Vector;
using Matrix = VoActor::Matrix;

testing::AssertionResult isAt(const Vector& actual, const Vector& expected, float tolerance = 1e-4f)
{
    if ((actual - expected).length() <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual.x() << " " << actual.y() << " " << actual.z();
}

/// Takes x to y, and stands at (1, 2, 3).
Matrix quarterTurn()
{
    // Row 0, column 1 carries x to y, so vectors multiply as rows. The SDK's matrix is the
    // transpose, which is why a test below finds this 1 at M(1, 0).
    Matrix pose;
    pose(0, 0) = pose(1, 1) = 0;
    pose(0, 1) = 1;
    pose(1, 0) = -1;
    pose.setTranslation({1, 2, 3});
    return pose;
}

/// A unit cube's corners; of its triangles only the two of the top.
VoHullActorModel cubeModel(float shift = 0)
{
    VoHullActorModel model;
    // An index is 4 for the bottom, plus 2 for positive x, plus 1 for positive z. The first four
    // points are therefore the top, and triangles 0 1 3 and 0 3 2 have normals that face up.
    for (const float y : {0.5f, -0.5f})
        for (const float x : {-0.5f, 0.5f})
            for (const float z : {-0.5f, 0.5f})
                model.points.append({x, y, z});
    model.valid = true;
    model.triangleCount = 2;
    model.triangles = {0, 1, 3, 0, 3, 2};
    model.localPose.setTranslation({shift, 0, 0});
    return model;
}

const physx::Actor& sdkActor(const VoActor& actor)
{
    return static_cast<const physx::Actor&>(*static_cast<NxActor*>(actor.getNativeActor()));
}

class PhysxBackend : public testing::Test {
protected:
    PhysxBackend() { scene.create(); }
    // A fault left on would carry over into the next test. The scene member is destroyed after
    // this body, so with the faults already cleared.
    ~PhysxBackend() override { physx::faults() = {}; }

    ActorDescription described(float density, const Matrix& pose = {}) { return {&scene, pose, density, 0, 1, 1}; }

    VoPhysxScene scene{physxSolverInstance};
    const Vector unitBox{0.5f, 0.5f, 0.5f};
};

TEST_F(PhysxBackend, StartsTheSdkAndSurvivesItsAbsence)
{
    scene.release();
    EXPECT_EQ(static_cast<physx::Sdk*>(physxSolverInstance->sdk)->desc.gpuHeapSize, 128u);

    // With this switch on, the restart ends up without an SDK. Parameter reads then give 0, and a
    // scene or actor that is asked for is refused without a crash.
    physx::faults().sdk = true;
    testing::internal::CaptureStdout();
    physxSolverInstance->restart();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "PHYSX SETUP ERROR \n");
    physxSolverInstance->setParameter(9, 2);
    EXPECT_EQ(physxSolverInstance->getParameter(9), 0);
    scene.create();
    EXPECT_FALSE(scene.hasWorld());
    EXPECT_FALSE(VoPhysxBoxActor().create(described(1), unitBox));

    physx::faults().sdk = false;
    physxSolverInstance->restart();
    EXPECT_EQ(physxSolverInstance->getParameter(9), 0.5f);
    for (const int shown : {27, 28, 29, 39})
        EXPECT_EQ(physxSolverInstance->getParameter(shown), 1);
}

TEST_F(PhysxBackend, APosePlacesTheShapeAndAPositionTheActor)
{
    VoPhysxBoxActor posed, placed;
    ASSERT_TRUE(posed.create(described(2, quarterTurn()), unitBox));
    EXPECT_TRUE(isAt(posed.getPosition(), {}));
    EXPECT_TRUE(isAt(posed.getCenterOfMassPosition(), {1, 2, 3}));
    EXPECT_NEAR(sdkActor(posed).getShapes()[0]->getGlobalPose().M(1, 0), 1, 1e-6);

    ASSERT_TRUE(placed.createMoving(&scene, {4, 5, 6}, unitBox, 1, {1, 0, 0}, {}));
    EXPECT_TRUE(isAt(placed.getPosition(), {4, 5, 6}));
    placed.setTransform(quarterTurn());
    EXPECT_TRUE(isAt(placed.getLinearVelocity(), {1, 0, 0}));
    EXPECT_NEAR(placed.getTransform()(0, 1), 1, 1e-6);
    // The raw orientation is read the other way round, so the same matrix turns the body by the
    // opposite quarter and entry (0, 1) changes sign.
    placed.setRawOrientation(quarterTurn());
    EXPECT_NEAR(placed.getTransform()(0, 1), -1, 1e-6);
}

TEST_F(PhysxBackend, EachForceOptionTakesItsOwnFrames)
{
    // A unit cube of mass 6 has inertia 1. The local point (0, 0, 1) is the world point (1, 2, 4).
    const std::tuple<int, VoActor::Point, Vector, Vector> cases[] = {
        {1, {}, {0, 1, 0}, {}}, {2, {0, 0, 1}, {0, 1, 0}, {-6, 0, 0}}, {3, {1, 2, 4}, {0, 1, 0}, {-6, 0, 0}},
        {4, {}, {1, 0, 0}, {}}, {5, {0, 0, 1}, {1, 0, 0}, {0, 6, 0}},  {6, {1, 2, 4}, {1, 0, 0}, {0, 6, 0}},
        {7, {}, {}, {}}};
    // Options 1 to 3 take the force in the body's frame, 4 to 6 in the world's; 2 and 5 take a
    // local point, 3 and 6 a world point. An impulse of 6 on mass 6 gives speed 1. For option 2
    // the arm (0, 0, 1) crossed with the turned force (0, 6, 0) is (-6, 0, 0). Option 7 does
    // nothing.
    for (const auto& [option, point, velocity, spin] : cases) {
        VoPhysxBoxActor box;
        ASSERT_TRUE(box.create(described(6), unitBox));
        box.setTransform(quarterTurn());
        box.addForce(static_cast<ForceOption>(option), ForceMode::Impulse, {6, 0, 0}, point);
        box.addTorque(static_cast<TorqueOption>(0), ForceMode::Impulse, {1, 1, 1});
        EXPECT_TRUE(isAt(box.getLinearVelocity(), velocity)) << option;
        EXPECT_TRUE(isAt(box.getAngularVelocity(), spin)) << option;
    }
}

TEST_F(PhysxBackend, BodiesOfSeveralShapes)
{
    VoPhysxHullActor hulls;
    ActorDescription description = described(50);
    description.smoothSphereCollisions = true;
    // The default model in the middle is left out, so the second shape is the cube at 3, and the
    // centre of two equal weights lies at (-1 + 3) / 2 = 1.
    ASSERT_TRUE(hulls.createMulti(description, {cubeModel(-1), VoHullActorModel(), cubeModel(3)}));
    EXPECT_EQ(hulls.getShapeCount(), 2);
    EXPECT_NEAR(hulls.getMass(), 2, 1e-5);
    EXPECT_TRUE(isAt(hulls.getCenterOfMassPosition(), {1, 0, 0}));
    EXPECT_EQ(std::get<NxConvexShapeDesc>(sdkActor(hulls).shapes[1]->desc).meshFlags, 1u);

    VoPhysxBoxActor boxes;
    boxes.reserveShapes(3);
    for (int i = 0; i < 3; ++i)
        boxes.setShape(i, {0, 10.0f + static_cast<float>(i), 0}, unitBox);
    // The 0 makes this body static: its three boxes enter the static count, while the two hulls
    // above remain the dynamic ones.
    ASSERT_TRUE(boxes.createInScene(&scene, 0));
    EXPECT_EQ(scene.getStaticShapeCount(), 3);
    EXPECT_EQ(scene.getDynamicShapeCount(), 2);
}

TEST_F(PhysxBackend, AHullRestsExactlyOnAKinematicHeightField)
{
    // Scaled by 20 and pressed to y = 0, the two top triangles become a flat square from -10 to
    // 10.
    VoHullActorModel ground = cubeModel();
    for (auto& point : ground.points)
        point = {point.x() * 20, 0, point.z() * 20};
    VoPhysxHeightFieldActor field;
    // 7 is no valid axis; the field falls back to y, as the cooked mesh shows below.
    ASSERT_TRUE(field.create(described(1), ground, static_cast<VerticalAxis>(7), -3));
    field.makeKinematic();

    const auto& shape = std::get<NxTriangleMeshShapeDesc>(sdkActor(field).shapes[0]->desc);
    NxTriangleMeshDesc mesh;
    shape.meshData->saveToDesc(mesh);
    EXPECT_EQ(shape.shapeFlags, 0x20u);
    EXPECT_EQ(mesh.heightFieldVerticalAxis, NX_Y);
    EXPECT_EQ(mesh.heightFieldVerticalExtent, -3);

    VoPhysxHullActor hull;
    ASSERT_TRUE(hull.create(&scene, cubeModel(), 3, 0, 1, 1));
    hull.setPosition({3, 1, -3});
    // 48 frames of 1/24 second are two seconds, enough to drop half a unit and come to rest.
    for (int frame = 0; frame < 48; ++frame)
        scene.stepWithSubSteps(1.0f / 24, 8, 1.0f / 60);
    EXPECT_NEAR(hull.getMass(), 3, 1e-5);
    EXPECT_NEAR(hull.getPosition().y(), 0.5, 0.01);
}

TEST_F(PhysxBackend, ContinuousDetectionStopsAFastBodyAtAHeightField)
{
    VoHullActorModel ground = cubeModel();
    for (auto& point : ground.points)
        point = {point.x() * 20, 0, point.z() * 20};
    VoPhysxHeightFieldActor field;
    ASSERT_TRUE(field.create(described(1), ground, VerticalAxis::Y, 0));
    field.makeKinematic();

    // At 120 units per second a step of 1/60 covers 2 units, twice the cube's edge. From y = 5 the
    // centre passes about 3, 1 and -1, so without continuous detection no step finds the cube
    // touching y = 0.
    for (const bool continuous : {true, false}) {
        physxSolverInstance->setParameter(NX_CONTINUOUS_CD, continuous);
        VoPhysxBoxActor box;
        ASSERT_TRUE(box.createMoving(&scene, {3, 5, -1}, unitBox, 1, {0, -120, 0}, {}));
        box.setRestitution(0);
        for (int step = 0; step < 30; ++step)
            scene.step(1.0f / 60);
        EXPECT_EQ(box.getPosition().y() > 0.4f, continuous);
        box.release();
    }
}

TEST_F(PhysxBackend, RefusalsAreReportedAndLeaveNoMeshBehind)
{
    VoHullActorModel flat = cubeModel();
    flat.points.setLength(4);
    VoHullActorModel torn = cubeModel();
    torn.triangles[0] = 8;

    EXPECT_FALSE(VoPhysxBoxActor().create(described(1), {1, 0, 1}));
    EXPECT_FALSE(VoPhysxBoxActor().create({}, unitBox));
    EXPECT_FALSE(VoPhysxHullActor().create(&scene, flat, 1, 0, 0, 0));
    EXPECT_FALSE(VoPhysxHullActor().create(&scene, cubeModel(), 0, 0, 0, 0));
    EXPECT_FALSE(VoPhysxHullActor().createMulti(described(1), {cubeModel(), flat}));
    EXPECT_FALSE(VoPhysxHullActor().createMulti(described(1), {}));
    EXPECT_FALSE(VoPhysxHeightFieldActor().create(described(1), torn, VerticalAxis::Y, 0));
    EXPECT_FALSE(VoPhysxHeightFieldActor().create(described(0), cubeModel(), VerticalAxis::Y, 0)) << "no mass";
    physx::faults().actor = true;
    EXPECT_FALSE(VoPhysxHeightFieldActor().create(described(1), cubeModel(), VerticalAxis::Y, 0));
    // Assigning a whole new value also turns the actor fault off, so this refusal comes from the
    // cooking alone.
    physx::faults() = {.cooking = true};
    EXPECT_FALSE(VoPhysxHullActor().create(&scene, cubeModel(), 1, 0, 0, 0));
    EXPECT_EQ(scene.getActorCount(), 0);

    const NxPhysicsSDK& sdk = *physxSolverInstance->sdk;
    // Four refused attempts had already made a mesh. These stay in the SDK until the scene is
    // created again, which frees them and still leaves a single scene.
    EXPECT_EQ(sdk.getNbConvexMeshes() + sdk.getNbTriangleMeshes(), 4u);
    scene.create();
    EXPECT_EQ(sdk.getNbConvexMeshes() + sdk.getNbTriangleMeshes(), 0u);
    EXPECT_EQ(sdk.getNbScenes(), 1u);
}

TEST_F(PhysxBackend, AnActorWithBadMaterialValuesStillGetsAMaterialOfItsOwn)
{
    VoPhysxSphereActor ball;
    ASSERT_TRUE(ball.createWithPose(&scene, {}, 1, 1, 5, -1, -1));
    // The 5 asked for is brought down to 1 instead of refusing the actor.
    EXPECT_EQ(sdkActor(ball).material.values().restitution, 1);
    ball.setStaticFriction(0.9f);

    NxMaterialDesc shared;
    scene.nxScene->getMaterialFromIndex(0)->saveToDesc(shared);
    EXPECT_EQ(shared.staticFriction, 0.2f);
    EXPECT_EQ(sdkActor(ball).material.values().staticFriction, 0.9f);
}

TEST_F(PhysxBackend, TheContactReportShovesTheBodyThatCarriesUserData)
{
    // Without gravity, and with a kinematic target and a bullet that has no response, the report
    // is the one cause left to move the target. The spheres touch from the start, 2 apart with
    // radius 1. The target goes from 2 to 5, a shift by the bullet's velocity of 3.
    scene.setGravity({});
    VoPhysxSphereActor target, bullet;
    ASSERT_TRUE(target.createAtPosition(&scene, {2, 0, 0}, 1, 1));
    ASSERT_TRUE(bullet.createAtPosition(&scene, {}, 1, 1));
    target.makeKinematic();
    target.setUserData(this);
    bullet.setGroup(1);
    bullet.disableContacts(ContactKind::Response);
    bullet.setLinearVelocity({3, 0, 0});
    for (int i = 0; i < 3; ++i)
        scene.step(1.0f / 60);
    EXPECT_TRUE(isAt(target.getPosition(), {5, 0, 0}));
}

} // namespace
