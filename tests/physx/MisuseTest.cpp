/*
 * Hands the SDK arguments and calls that break its rules, and checks that it refuses them and
 * keeps its counts and values as they were. The fixture supplies an SDK with one scene and cooking
 * switched on. Bytes carries cooked meshes from the cooking functions back to the SDK, whole, cut
 * short or damaged.
 */
#include <NxCooking.h>
#include <NxPhysics.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

/// A stream over bytes in memory that reads zeros past its end, as a file that was cut short may.
class Bytes final : public NxStream {
public:
    NxU8 readByte() const override { return read<NxU8>(); }
    NxU16 readWord() const override { return read<NxU16>(); }
    NxU32 readDword() const override { return read<NxU32>(); }
    float readFloat() const override { return read<float>(); }
    double readDouble() const override { return read<double>(); }
    // The read position moves although the stream is const, so the bytes can be read through once
    // per object.
    void readBuffer(void* buffer, NxU32 size) const override
    {
        auto* out = static_cast<NxU8*>(buffer);
        for (NxU32 i = 0; i < size; ++i)
            out[i] = m_next < m_bytes.size() ? m_bytes[m_next++] : 0;
    }

    NxStream& storeByte(NxU8 value) override { return storeBuffer(&value, sizeof value); }
    NxStream& storeWord(NxU16 value) override { return storeBuffer(&value, sizeof value); }
    NxStream& storeDword(NxU32 value) override { return storeBuffer(&value, sizeof value); }
    NxStream& storeFloat(NxReal value) override { return storeBuffer(&value, sizeof value); }
    NxStream& storeDouble(double value) override { return storeBuffer(&value, sizeof value); }
    NxStream& storeBuffer(const void* buffer, NxU32 size) override
    {
        const auto* bytes = static_cast<const NxU8*>(buffer);
        m_bytes.insert(m_bytes.end(), bytes, bytes + size);
        return *this;
    }

    std::size_t size() const { return m_bytes.size(); }
    Bytes firstBytes(std::size_t count) const
    {
        // The part has a read position of its own that starts at 0, and the source stays unread.
        // count must not exceed size().
        Bytes part;
        part.m_bytes.assign(m_bytes.begin(), m_bytes.begin() + count);
        return part;
    }

private:
    template <class Value>
    Value read() const
    {
        Value value{};
        readBuffer(&value, sizeof value);
        return value;
    }

    std::vector<NxU8> m_bytes;
    mutable std::size_t m_next = 0;
};

class Misuse : public testing::Test {
protected:
    // The members below are initialised before this body runs, in the order of their declaration.
    // sdk has to stay ahead of scene, which is made from it.
    Misuse() { NxInitCooking(); }
    ~Misuse() override
    {
        NxCloseCooking();
        sdk->release();
    }

    NxActor* create(const std::vector<NxShapeDesc*>& shapes, const NxBodyDesc* body)
    {
        // A null body makes a static actor. Null shapes are passed on as they are, since a test
        // wants to see them refused.
        NxActorDesc desc;
        desc.body = body;
        desc.density = 1;
        for (NxShapeDesc* shape : shapes)
            desc.shapes.pushBack(shape);
        return scene->createActor(desc);
    }

    NxPhysicsSDK* sdk = NxCreatePhysicsSDK(NX_PHYSICS_SDK_VERSION);
    NxScene* scene = sdk->createScene({});
    const float m_tetrahedron[12] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
};

TEST_F(Misuse, ADescriptionOutsideItsRangesMakesNoActor)
{
    NxBoxShapeDesc box;
    box.dimensions = {1, 1, 1};
    NxPlaneShapeDesc plane;
    // This unchanged description is a good one. The copies break one value apiece, so that a
    // refusal can be traced to that value.
    const NxBodyDesc body;
    NxBodyDesc pushedOn = body;
    pushedOn.linearDamping = -0.5f;
    NxBodyDesc spunUp = body;
    spunUp.angularDamping = -0.5f;
    NxBodyDesc unsolved = body;
    unsolved.solverIterationCount = 0;
    NxBodyDesc overSolved = body;
    overSolved.solverIterationCount = 256;

    const struct {
        std::string what;
        std::vector<NxShapeDesc*> shapes;
        const NxBodyDesc* body;
    } refused[] = {
        {"a plane on a dynamic actor", {&box, &plane}, &body}, {"a missing shape", {&box, nullptr}, nullptr},
        {"a negative linear damping", {&box}, &pushedOn},      {"a negative angular damping", {&box}, &spunUp},
        {"no solver iterations", {&box}, &unsolved},           {"more than 255 solver iterations", {&box}, &overSolved},
    };
    for (const auto& [what, shapes, body] : refused)
        EXPECT_EQ(create(shapes, body), nullptr) << what;
    EXPECT_EQ(scene->getNbActors(), 0u);
    EXPECT_NE(create({&box, &plane}, nullptr), nullptr) << "a static actor may have a plane";
}

// The scene would fall by a gravity that nobody gave it.
TEST_F(Misuse, ASceneWithoutAFiniteGravityIsNotMade)
{
    // NaN is neither below nor above a limit, so a plain range check can miss it.
    for (const float gravity : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
        EXPECT_EQ(sdk->createScene({.gravity = {0, gravity, 0}, .userContactReport = nullptr}), nullptr) << gravity;
    EXPECT_EQ(sdk->getNbScenes(), 1u);
}

TEST_F(Misuse, AParameterOutOfItsRangeIsRefusedAndKeepsItsValue)
{
    for (const NxParameter parameter :
         {NX_SKIN_WIDTH, NX_DEFAULT_SLEEP_LIN_VEL_SQUARED, NX_DEFAULT_SLEEP_ANG_VEL_SQUARED, NX_DYN_FRICT_SCALING,
          NX_STA_FRICT_SCALING, NX_MAX_ANGULAR_VELOCITY, NX_VISUALIZATION_SCALE}) {
        // Zero is accepted afterwards, so these ranges include their lower end. The bounce
        // threshold at the end differs: it takes a negative value.
        const NxReal before = sdk->getParameter(parameter);
        EXPECT_FALSE(sdk->setParameter(parameter, -1)) << parameter;
        EXPECT_EQ(sdk->getParameter(parameter), before) << parameter;
        EXPECT_TRUE(sdk->setParameter(parameter, 0)) << parameter;
    }
    EXPECT_TRUE(sdk->setParameter(NX_BOUNCE_THRESHOLD, -1));
}

TEST_F(Misuse, ASimulationWaitsForItsResultsToBeFetched)
{
    NxBoxShapeDesc box;
    box.dimensions = {1, 1, 1};
    const NxBodyDesc body;
    NxActor* actor = create({&box}, &body);
    actor->setLinearVelocity({1, 0, 0});

    scene->simulate(1.0f / 60);
    // A second simulate() before the fetch has no effect: the actor has moved 1/60, not 2/60. Once
    // the results are fetched, the next call counts again.
    scene->simulate(1.0f / 60);
    scene->fetchResults(NX_RIGID_BODY_FINISHED, true);
    EXPECT_FLOAT_EQ(actor->getGlobalPosition().x, 1.0f / 60);
    scene->simulate(1.0f / 60);
    scene->fetchResults(NX_RIGID_BODY_FINISHED, true);
    EXPECT_FLOAT_EQ(actor->getGlobalPosition().x, 2.0f / 60);
}

TEST_F(Misuse, ACookedStreamCutShortOrDamagedMakesNoMesh)
{
    NxConvexMeshDesc hull;
    hull.numVertices = 4;
    hull.pointStrideBytes = 12;
    hull.points = m_tetrahedron;
    // The flag leaves the faces to the cooking, which is why the hull has points but no triangles.
    hull.flags = NX_CF_COMPUTE_CONVEX;
    Bytes cookedHull;
    ASSERT_TRUE(NxCookConvexMesh(hull, cookedHull));

    const NxU32 triangles[] = {0, 1, 2, 0, 2, 3};
    NxTriangleMeshDesc surface;
    surface.numVertices = 4;
    surface.numTriangles = 2;
    surface.pointStrideBytes = 12;
    surface.triangleStrideBytes = 12;
    surface.points = m_tetrahedron;
    surface.triangles = triangles;
    Bytes cookedSurface;
    ASSERT_TRUE(NxCookTriangleMesh(surface, cookedSurface));

    // Reads past the end give zeros and no error, so the loader has to notice the loss from the
    // content itself, at whatever byte the stream ends. The loops read copies, which leaves the
    // whole streams fresh for the two calls after them.
    for (std::size_t count = 0; count < cookedHull.size(); ++count)
        EXPECT_EQ(sdk->createConvexMesh(cookedHull.firstBytes(count)), nullptr) << count << " bytes";
    for (std::size_t count = 0; count < cookedSurface.size(); ++count)
        EXPECT_EQ(sdk->createTriangleMesh(cookedSurface.firstBytes(count)), nullptr) << count << " bytes";
    EXPECT_NE(sdk->createConvexMesh(cookedHull), nullptr);
    EXPECT_NE(sdk->createTriangleMesh(cookedSurface), nullptr);

    // A count of points whose bytes no read can carry, as a damaged header would give.
    Bytes damaged = cookedHull.firstBytes(4);
    // 2^30 points of 12 bytes come to 3 x 2^32 bytes, which wraps to 0 in the NxU32 size that
    // readBuffer() takes.
    damaged.storeDword(0x40000000);
    EXPECT_EQ(sdk->createConvexMesh(damaged), nullptr);
    // The one mesh is the intact hull made above.
    EXPECT_EQ(sdk->getNbConvexMeshes(), 1u);
}

} // namespace
