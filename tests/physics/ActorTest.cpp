/*
 * Runs the same tests on the Bullet and the PhysX backend through the common actor interface. The
 * fixture makes a scene with a gravity of 8, the helpers create actors in it and return null when
 * creation is refused, and run() advances time in fixed steps. Where the engines are expected to
 * differ, either() picks the number for the current one. Actors are locals of the tests, so they
 * are gone before the scene, a fixture member, is destroyed.
 */
#include "physics/VoBoxActor.h"
#include "physics/VoCapsuleActor.h"
#include "physics/VoHeightFieldActor.h"
#include "physics/VoHullActor.h"
#include "physics/VoScene.h"
#include "physics/VoSolver.h"
#include "physics/VoSphereActor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>

namespace {

using Vector = VoActor::Vector;
using Matrix = VoActor::Matrix;
using Actor = std::unique_ptr<VoActor>;

// A power of two, so times and speeds add up without rounding: 64 steps are exactly one second.
constexpr float fixedStep = 1.0f / 64;
constexpr float pi = std::numbers::pi_v<float>;

Matrix at(const Vector& position)
{
    Matrix pose;
    pose.setTranslation(position);
    return pose;
}

VoHullActorModel cube(const Vector& position = {})
{
    VoHullActorModel model;
    model.valid = true;
    model.localPose = at(position);
    // The bits of the index choose the signs for x, y and z: point 5 is (0.5, -0.5, 0.5). The
    // triangle lists below depend on this numbering.
    for (int i = 0; i < 8; ++i)
        model.points.append({i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f});
    model.triangleCount = 12;
    // Wound counterclockwise as seen from outside: 0, 2, 3 has its normal along -z, on the face at
    // z = -0.5.
    model.triangles = {0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                       2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5};
    model.faceConnects = model.triangles;
    model.faceCounts = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
    return model;
}

/// The same actors on both engines.
class Actors : public testing::TestWithParam<Backend> {
protected:
    Actors()
    {
        scene->create();
        scene->setGravity({0, -8, 0});
    }

    // The Bullet number comes first. The differences are expected behaviour that the tests hold on
    // to.
    float either(float bullet, float physx) const { return GetParam() == Backend::Bullet ? bullet : physx; }
    ActorDescription described(float density, const Matrix& pose = {}) { return {scene.get(), pose, density, 0, 1, 1}; }

    template <class Shape, class... Size>
    Actor made(std::unique_ptr<Shape> actor, const ActorDescription& description, const Size&... size)
    {
        // A refused actor is destroyed here and the caller gets null, which lets the tests check
        // refusals with EXPECT_FALSE.
        return actor->create(description, size...) ? std::move(actor) : nullptr;
    }

    Actor box(const ActorDescription& description, const Vector& halfExtents = {0.5f, 0.5f, 0.5f})
    {
        return made(scene->newBoxActor(), description, halfExtents);
    }

    Actor hulls(const ActorDescription& description, const Vo::VoArray<VoHullActorModel>& models)
    {
        auto actor = scene->newHullActor();
        return actor->createMulti(description, models) ? std::move(actor) : nullptr;
    }

    /// Static in Bullet; in PhysX dynamic, as a mesh without density is refused there, until it is made kinematic.
    Actor heightField(const VoHullActorModel& mesh)
    {
        return made(scene->newHeightFieldActor(), described(either(0, 1)), mesh, VerticalAxis::Y, 0.0f);
    }

    void run(int steps)
    {
        // The time to advance equals the length of a substep, so each call makes one step of the
        // simulation.
        while (steps-- > 0)
            scene->stepWithSubSteps(fixedStep, 4, fixedStep);
    }

    const std::unique_ptr<VoScene> scene = engineFor(GetParam())->newScene();
};

TEST_P(Actors, EveryShapeHasItsMassFallsFreelyAndRestsAtItsHeight)
{
    // Stretches the cube to a slab 100 units wide with its top at y = 0, so a resting height is
    // simply the distance from an actor's centre to its lowest point.
    VoHullActorModel floor = cube();
    for (auto& point : floor.points)
        point = {point.x() * 100, point.y() - 0.5f, point.z() * 100};
    const Actor ground = heightField(floor);
    ground->makeKinematic();

    struct Case {
        Actor actor;
        float mass = 0;
        float restingHeight = 0;
    };
    // Bullet's hulls carry two margins of 0.04; PhysX gives a body of hulls density 1.
    const Case cases[] = {
        {box(described(2)), either(0.25f, 2), 0.5f},
        {made(scene->newSphereActor(), described(2), 1.0f), 8 * pi / 3, 1},
        {made(scene->newCapsuleActor(), described(2), 1.0f, 0.25f), 2 * pi * (0.25f + either(1, 4.0f / 3)), 1.125f},
        {hulls(described(2), {cube()}), either(2, 1), either(0.58f, 0.5f)},
        {hulls(described(2), {cube({-1, 0, 0}), cube({1, 0, 0})}), either(4, 2), either(0.58f, 0.5f)},
    };
    // Sets the actors 6 units apart, from x = 5 to 29, so that none touches another or leaves the
    // slab.
    for (int i = 0; i < 5; ++i)
        cases[i].actor->setTransform(at({static_cast<float>(6 * i + 5), 3, -20}));
    EXPECT_EQ(scene->getActorCount(), 6);

    // Half a second: the drop is about 1 from a height of 3, so all are still in the air.
    run(32);
    // Semi-implicit Euler, which Bullet reports one step late.
    const float steps = either(31, 32);
    for (const Case& c : cases) {
        EXPECT_NEAR(c.actor->getMass(), c.mass, 1e-4);
        EXPECT_NEAR(c.actor->getLinearVelocity().y(), -4, 1e-4);
        // Speed grows before the position moves, so the drop is 8 * step² * (1 + 2 + ... + n). For
        // n = 32 that is 8 * 528 / 4096, about 1.03.
        EXPECT_NEAR(c.actor->getPosition().y(), 3 - 8 * fixedStep * fixedStep * steps * (steps + 1) / 2, 1e-4);
    }
    run(64);
    for (const Case& c : cases)
        EXPECT_NEAR(c.actor->getPosition().y(), c.restingHeight, 0.03) << c.mass;
}

TEST_P(Actors, ATransformIsReadBackWhateverTheShapesPose)
{
    Matrix turned = at({1, 2, 3});
    // Makes a quarter turn about z. Its entries are unequal across the diagonal, so a transposed
    // matrix would be noticed.
    turned(0, 0) = turned(1, 1) = 0;
    turned(0, 1) = 1;
    turned(1, 0) = -1;
    const Actor actor = box(described(1, turned));
    actor->setLinearVelocity({1, 0, 0});
    actor->setTransform(turned);
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(actor->getTransform()(i / 4, i % 4), turned(i / 4, i % 4), 1e-5);
    // Setting the transform stops the body in Bullet and leaves its speed alone in PhysX.
    EXPECT_EQ(actor->getLinearVelocity().x(), either(0, 1));
    actor->setLinearDamping(1.5f);
    // Bullet limits damping to 1.
    EXPECT_EQ(actor->getLinearDamping(), either(1, 1.5f));
}

TEST_P(Actors, ImpulsesAndForces)
{
    scene->setGravity({});
    // Bullet needs eight times the density for the same mass, since its box is weighed by the
    // product of the half extents: 48 * 0.125 = 6.
    const Actor actor = box(described(either(48, 6))); // mass 6, inertia 1
    actor->addForce(ForceOption::WorldAtWorldPoint, ForceMode::Impulse, {6, 0, 0}, {0, 0, 0.5f});
    // An unknown option must add nothing, so the speed stays at 6 / 6 = 1.
    actor->addForce(static_cast<ForceOption>(7), ForceMode::Impulse, {6, 0, 0}, {});
    actor->addTorque(static_cast<TorqueOption>(0), ForceMode::Impulse, {0, 1, 0});
    EXPECT_NEAR(actor->getLinearVelocity().x(), 1, 1e-5);
    // The impulse at z = 0.5 gives a spin of 0.5 * 6 = 3 about y. The torque below a known option
    // adds 1 in Bullet and is ignored in PhysX.
    EXPECT_NEAR(actor->getAngularVelocity().y(), either(4, 3), 1e-4);

    // A force of 6 / fixedStep acting for one step adds a speed of 1. The second step shows that
    // it is not applied again.
    actor->addForce(ForceOption::WorldAtCentre, ForceMode::Force, {6 / fixedStep, 0, 0}, {});
    run(2);
    EXPECT_NEAR(actor->getLinearVelocity().x(), 2, 1e-5);
}

TEST_P(Actors, ABodyHeldForLongFallsWhenLetGo)
{
    const Actor actor = box(described(1));
    actor->makeKinematic();
    // Over three seconds without motion, long enough for an engine to put a body to sleep; letting
    // go must wake it.
    for (int i = 0; i < 200; ++i) {
        actor->moveTransform(at({0, 5, 0}));
        run(1);
    }
    actor->makeDynamic();
    run(64);
    // One second of free fall at 8 covers about 4 of the 5 units.
    EXPECT_NEAR(actor->getPosition().y(), 1, 0.2);
}

TEST_P(Actors, OddModelsAreWeighedSoundlyOrRefused)
{
    VoHullActorModel inward = cube();
    // Reversing the flat list reverses the corners within every triangle, so all faces point
    // inwards and a signed volume would be negative.
    std::ranges::reverse(inward.triangles);
    EXPECT_NEAR(hulls(described(1), {inward})->getMass(), 1, 1e-5);

    ActorDescription fixed = described(1);
    fixed.isStatic = true;
    EXPECT_NEAR(hulls(fixed, {cube()})->getMass(), either(0, 1), 1e-5);

    VoHullActorModel spoilt = cube();
    spoilt.points[3].x() = NAN;
    // One bad hull spoils the whole actor, even beside a sound one.
    EXPECT_FALSE(hulls(described(1), {cube(), spoilt}));
    EXPECT_FALSE(hulls(described(1), {VoHullActorModel(), VoHullActorModel()}));
    EXPECT_FALSE(heightField({}));
    EXPECT_FALSE(heightField(spoilt));
    EXPECT_FALSE(box(described(1), {NAN, 1, 1}));
}

TEST_P(Actors, OnlyLiveInTheirOwnEnginesScenes)
{
    const auto other = engineFor(GetParam() == Backend::Bullet ? Backend::Physx : Backend::Bullet)->newScene();
    other->create();
    // The actor comes from this engine's scene but is described for a scene of the other engine,
    // which must be refused rather than mixed.
    EXPECT_FALSE(box({other.get(), {}, 1}));

    const Actor actor = box(described(1));
    actor->release();
    // A second release must do nothing, and the destructor still runs after both.
    actor->release();
    EXPECT_EQ(scene->getActorCount(), 0);
}

// Names the runs after their engine, so that a failure report shows which one broke.
INSTANTIATE_TEST_SUITE_P(, Actors, testing::Values(Backend::Bullet, Backend::Physx),
                         [](auto& info) { return info.param == Backend::Bullet ? "Bullet" : "Physx"; });

} // namespace
