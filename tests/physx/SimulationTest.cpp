/*
 * Steps small scenes and compares positions, speeds and masses with values worked out by hand. A
 * test calls makeScene() first, since add() and addCube() need the scene, and then moves time on
 * with advance() or run(). The fixture is itself the scene's contact report: it counts touches and
 * can run a test's own code, duringReport, in the middle of a step. One test uses
 * physx::MassProperties without a scene.
 */
#include "physx/MassProperties.h"

#include <NxPhysics.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <numbers>

namespace {

constexpr float subStep = 1.0f / 60;
constexpr float pi = std::numbers::pi_v<float>;

class Simulation : public testing::Test, private NxUserContactReport {
protected:
    ~Simulation() override { sdk->release(); }

    void makeScene(float gravity, bool ground, const NxMaterialDesc& material = {})
    {
        scene = sdk->createScene({.gravity = {0, gravity, 0}, .userContactReport = this, .groundPlane = ground});
        // Material 0 is what the ground and any shape that names no material use.
        scene->getMaterialFromIndex(0)->loadFromDesc(material);
    }

    NxActor* add(NxShapeDesc& shape, const NxVec3& position, float density = 1)
    {
        // Angular damping is off so that a spin keeps the value a test gives it.
        const NxBodyDesc body{.linearVelocity = {}, .angularVelocity = {}, .angularDamping = 0};
        NxActorDesc desc;
        desc.globalPose.t = position;
        desc.body = &body;
        desc.density = density;
        desc.shapes.pushBack(&shape);
        return scene->createActor(desc);
    }

    NxActor* addCube(const NxVec3& position, float density = 1)
    {
        NxBoxShapeDesc cube;
        cube.dimensions = {0.5f, 0.5f, 0.5f};
        return add(cube, position, density);
    }

    void advance(float seconds)
    {
        scene->simulate(seconds);
        scene->fetchResults(NX_RIGID_BODY_FINISHED, true);
    }

    void run(int subSteps)
    {
        while (subSteps-- > 0)
            advance(subStep);
    }

    NxPhysicsSDK* sdk = NxCreatePhysicsSDK(NX_PHYSICS_SDK_VERSION);
    NxScene* scene = nullptr;
    int touches = 0;
    std::function<void()> duringReport;

private:
    void onContactNotify(NxContactPair&, NxU32) override
    {
        ++touches;
        if (duringReport)
            duringReport();
    }
};

TEST_F(Simulation, SubStepsAreWholeLimitedAndCarryTheirRemainder)
{
    makeScene(0, false);
    scene->setTiming(0.25f, 4, NX_TIMESTEP_FIXED);
    NxActor* cube = addCube({});
    cube->setLinearVelocity({1, 0, 0});
    // At speed 1 the position equals the time simulated. 0.375 runs one sub-step of 0.25 and keeps
    // 0.125; the next 0.125 completes another, to 0.5; the 10 seconds are cut to four sub-steps,
    // to 1.5.
    for (const auto& [seconds, reached] : {std::pair{0.0f, 0.0f}, {0.375f, 0.25f}, {0.125f, 0.5f}, {10.0f, 1.5f}}) {
        advance(seconds);
        EXPECT_FLOAT_EQ(cube->getGlobalPosition().x, reached) << seconds;
    }
}

TEST_F(Simulation, AnEndlessSubStepIsNeverDueAndTheTimeWaitsForAShorterOne)
{
    makeScene(0, false);
    NxActor* cube = addCube({});
    cube->setLinearVelocity({1, 0, 0});
    for (const float endless : {std::numeric_limits<float>::infinity(), 1e30f}) {
        scene->setTiming(endless, 4, NX_TIMESTEP_FIXED);
        for (int call = 0; call < 3; ++call)
            advance(1000);
        EXPECT_EQ(cube->getGlobalPosition().x, 0) << endless;
    }
    scene->setTiming(0.25f, 4, NX_TIMESTEP_FIXED);
    // No time is added here, so the distance of 1 comes from time saved up under the endless
    // sub-steps: four of 0.25, the most that one call runs.
    advance(0);
    EXPECT_FLOAT_EQ(cube->getGlobalPosition().x, 1);
}

TEST_F(Simulation, MassComesFromTrueVolumesAndThePoseIsNotItsCentre)
{
    makeScene(0, false);
    NxCapsuleShapeDesc capsule;
    capsule.height = 2;
    capsule.localPose.t = {100, 0, 0};
    NxActor* actor = add(capsule, {0, 1, 0}, 3);
    // With radius 1 and height 2 the capsule is a cylinder of 2 pi and a sphere of 4 pi / 3, times
    // density 3. The offset of 100 moves the centre of mass but not the actor's position.
    EXPECT_NEAR(actor->getMass(), 3 * (2 * pi + 4 * pi / 3), 1e-4);
    EXPECT_NEAR(actor->getCMassGlobalPosition().x, 100, 1e-4);
    EXPECT_NEAR(actor->getGlobalPosition().x, 0, 1e-4);

    actor->setAngularVelocity({0, 1, 0});
    EXPECT_NEAR(actor->getAngularMomentum().y, 3 * (2 * pi / 2 + 4 * pi / 3 * 0.4), 1e-4);

    NxBoxShapeDesc sizeless;
    EXPECT_FALSE(add(sizeless, {}));
    EXPECT_FALSE(addCube({}, 0));
}

TEST(MassProperties, TwoTurnedHalvesWeighAsTheWholeBox)
{
    const btTransform turn(btQuaternion(btVector3(1, 2, 3), 0.7f), {1, 1, 1});
    physx::MassProperties whole;
    // Two boxes of 1 x 2 x 3, shifted by 1.5 either way along z, meet in the middle and form one
    // of 1 x 2 x 6.
    for (const float side : {-1.5f, 1.5f})
        whole += physx::MassProperties::box({0.5f, 1, 1.5f})
                     .placedAt(turn * btTransform(btQuaternion::getIdentity(), {0, 0, side}));

    // A box's inertia about an axis is mass / 12 times the sum of the squares of the other two
    // edges. Here mass / 12 is 1, so the largest is 4 + 36 and the smallest, about the long axis,
    // 1 + 4.
    const auto [frame, inertia] = whole.principal();
    EXPECT_NEAR(frame.getOrigin().distance({1, 1, 1}), 0, 1e-5);
    // The box is 1 x 2 x 6, of mass 12.
    EXPECT_NEAR(inertia[inertia.maxAxis()], 4 + 36, 1e-3);
    EXPECT_NEAR(inertia[inertia.minAxis()], 1 + 4, 1e-3);
    // A principal axis may point either way, hence the absolute value.
    EXPECT_NEAR(std::abs(frame.getBasis().getColumn(inertia.minAxis()).dot(turn.getBasis().getColumn(2))), 1, 1e-4);
}

TEST_F(Simulation, EachForceModeActsForOneCall)
{
    makeScene(0, false);
    constexpr float seconds = 3 * subStep;
    const std::pair<NxForceMode, float> cases[] = {{NX_FORCE, 6 * seconds / 2},    {NX_IMPULSE, 3},
                                                   {NX_VELOCITY_CHANGE, 6},        {NX_SMOOTH_IMPULSE, 3},
                                                   {NX_SMOOTH_VELOCITY_CHANGE, 6}, {NX_ACCELERATION, 6 * seconds}};
    for (const auto& [mode, speed] : cases) {
        // Spacing the cubes by mode keeps them from touching. The 2 is the mass of a unit cube, so
        // an impulse of 6 gives speed 3.
        NxActor* cube = addCube({0, 0, 10.0f * static_cast<float>(mode)}, 2);
        cube->addForce({6, 0, 0}, mode, true);
        advance(seconds);
        // The second call must add no speed; a force lasts through the three sub-steps of the
        // first and is then used up.
        advance(seconds);
        EXPECT_NEAR(cube->getLinearVelocity().x, speed, 1e-5) << mode;
    }
}

TEST_F(Simulation, SpinIsCappedAndDampingIsNot)
{
    makeScene(0, false);
    NxActor* cube = addCube({});
    cube->setMaxAngularVelocity(2);
    cube->setLinearDamping(30);
    cube->setAngularVelocity({0, 50, 0});
    cube->setLinearVelocity({8, 0, 0});
    // Damping takes 30 / 60 = 1/2 of the speed per sub-step: 8, 4, 2. An exponential decay would
    // leave about 2.9.
    run(2);
    EXPECT_NEAR(cube->getAngularVelocity().y, 2, 1e-5);
    EXPECT_NEAR(cube->getLinearVelocity().x, 2, 1e-5);
}

TEST_F(Simulation, AKinematicActorReachesItsTargetAndWakesWhatItPushes)
{
    makeScene(-10, true, {0.5f, 0.5f, 0});
    NxActor* sleeper = addCube({2, 0.5f, 0});
    NxActor* pusher = addCube({0, 0.5f, 0});
    pusher->raiseBodyFlag(NX_BF_KINEMATIC);
    pusher->setLinearVelocity({0, 9, 0});
    // More than three seconds at rest let the cube fall asleep, so the push has to wake it.
    run(200);

    for (int frame = 1; frame <= 30; ++frame) {
        pusher->moveGlobalPosition({0.1f * static_cast<float>(frame), 0.5f, 0});
        advance(2 * subStep);
    }
    EXPECT_NEAR((pusher->getGlobalPosition() - NxVec3(3, 0.5f, 0)).magnitude(), 0, 1e-5);
    // The pusher ends at x = 3 with its face at 3.5, which puts the centre of the pushed cube near
    // 4.
    EXPECT_GT(sleeper->getGlobalPosition().x, 3.9f);

    pusher->setGlobalPosition({-5, 10, 0});
    run(200);
    pusher->clearBodyFlag(NX_BF_KINEMATIC);
    run(6);
    // Six sub-steps of gravity from rest give -10 x 6 / 60 = -1. Speed kept from the kinematic
    // time would show here.
    EXPECT_NEAR(pusher->getLinearVelocity().y, -1, 1e-4);
}

TEST_F(Simulation, MaterialsAreAveragedAndScaled)
{
    makeScene(-10, true, {0.2f, 0.2f, 0});
    sdk->setParameter(NX_DYN_FRICT_SCALING, 0.5f);
    NxBoxShapeDesc slab;
    slab.dimensions = {1, 0.1f, 1};
    slab.materialIndex = scene->createMaterial({0.6f, 0.6f, 0})->getMaterialIndex();
    NxActor* slider = add(slab, {0, 0.1f, 0});
    run(30);
    slider->setLinearVelocity({5, 0, 0});
    run(60);
    // The mean of 0.2 and 0.6 is 0.4, scaled by 0.5 to 0.2; at gravity 10 that takes 2 off the
    // speed in one second.
    EXPECT_NEAR(slider->getLinearVelocity().x, 5 - 0.4 * 0.5 * 10, 0.1);

    NxSphereShapeDesc ball;
    ball.materialIndex = scene->createMaterial({0, 0, 1})->getMaterialIndex();
    // Restitutions 0 and 1 average to 0.5, so an impact at 8 rebounds at 4. An impact at 1 is too
    // slow to bounce.
    for (const auto& [impact, rebound] : {std::pair{8.0f, 4.0f}, {1.0f, 0.0f}}) {
        NxActor* actor = add(ball, {-10 * impact, 1, 0});
        actor->setLinearVelocity({0, -impact, 0});
        run(1);
        EXPECT_NEAR(actor->getLinearVelocity().y, rebound, 0.2) << impact;
    }
    EXPECT_FALSE(scene->createMaterial({-1, 0, 0}));
}

TEST_F(Simulation, ContactSwitchesAndReports)
{
    makeScene(-10, true);
    scene->setActorGroupPairFlags(0, 1, NX_NOTIFY_ON_START_TOUCH);
    NxActor* unflagged = addCube({0, 0.6f, 0});
    NxActor* ghost = addCube({5, 0.6f, 0});
    NxActor* sensor = addCube({10, 0.6f, 0});
    for (NxActor* actor : {ghost, sensor})
        actor->setGroup(1);
    ghost->raiseActorFlag(NX_AF_DISABLE_COLLISION);
    sensor->raiseActorFlag(NX_AF_DISABLE_RESPONSE);
    // One second of free fall is about 5 units, from 0.6 to below -4. The unflagged cube shares
    // group 0 with the ground and the ghost has no collisions, so the one touch is the sensor's.
    run(60);

    EXPECT_NEAR(unflagged->getGlobalPosition().y, 0.5, 0.01);
    EXPECT_LT(ghost->getGlobalPosition().y, -4);
    EXPECT_LT(sensor->getGlobalPosition().y, -4);
    EXPECT_EQ(touches, 1);
}

// The report may not change the scene; what it asks for is refused, and the same asks succeed once it has returned.
TEST_F(Simulation, AContactReportChangesNothing)
{
    makeScene(0, false);
    scene->setActorGroupPairFlags(0, 1, NX_NOTIFY_ON_START_TOUCH);
    NxActor* struck = addCube({});
    NxActor* striker = addCube({0.9f, 0, 0});
    striker->setGroup(1);
    // The two cubes overlap by 0.1. Without this flag the contact would push struck away, and its
    // position could not show whether the report had moved it.
    striker->raiseActorFlag(NX_AF_DISABLE_RESPONSE);
    NxActor* carried = addCube({5, 0, 0});
    carried->raiseBodyFlag(NX_BF_KINEMATIC);
    NxActor* spare = addCube({10, 0, 0});
    const auto change = [&] {
        carried->moveGlobalPosition({5, 1, 0});
        struck->setGlobalPosition({0, 2, 0});
        struck->setLinearVelocity({0, 3, 0});
        struck->addForce({0, 600, 0}, NX_IMPULSE, true);
        NxBoxShapeDesc box;
        box.dimensions = {1, 1, 1};
        NxActorDesc desc;
        desc.shapes.pushBack(&box);
        const bool made = scene->createActor(desc) != nullptr;
        scene->releaseActor(*spare);
        return made;
    };
    bool madeDuringReport = true;
    duringReport = [&] { madeDuringReport = change(); };
    run(1);
    // Cleared so that the next step cannot ask again. That step then shows that nothing refused
    // was kept for later.
    duringReport = {};
    ASSERT_EQ(touches, 1);
    EXPECT_FALSE(madeDuringReport);
    EXPECT_EQ(scene->getNbActors(), 4u);
    run(1);
    EXPECT_FLOAT_EQ(carried->getGlobalPosition().y, 0);
    EXPECT_FLOAT_EQ(struck->getGlobalPosition().y, 0);
    EXPECT_FLOAT_EQ(struck->getLinearVelocity().y, 0);

    // This call releases spare, which must not be used from here on.
    EXPECT_TRUE(change());
    EXPECT_EQ(scene->getNbActors(), 4u) << "one made and one released";
    run(1);
    EXPECT_FLOAT_EQ(carried->getGlobalPosition().y, 1);
    EXPECT_GT(struck->getLinearVelocity().y, 3);
}

TEST_F(Simulation, WireFramesNeedBothVisualisationParameters)
{
    makeScene(0, false);
    addCube({});
    sdk->setParameter(NX_VISUALIZE_COLLISION_SHAPES, 1);
    EXPECT_EQ(scene->getDebugRenderable()->getNbLines(), 0u);
    sdk->setParameter(NX_VISUALIZATION_SCALE, 1);
    // A cube has 12 edges, drawn as one line apiece.
    EXPECT_EQ(scene->getDebugRenderable()->getNbLines(), 12u);
}

} // namespace
