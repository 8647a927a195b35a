/*
 * Runs a PhysX world and owns the meshes cooked for it. create replaces the current world with a
 * new one, and actors then draw on createMaterial and cook while they are being built. Each step
 * simulates, waits for the results and then lets the contact report act. release ends the world
 * first and its meshes after it. Stepping, gravity, drawing and material creation use nxScene
 * unchecked, so they need a world.
 */
#include "physics/physx/VoPhysxScene.h"

#include "core/OpenGL.h"
#include "physics/physx/MemoryStream.h"
#include "physics/physx/VoPhysxBoxActor.h"
#include "physics/physx/VoPhysxCapsuleActor.h"
#include "physics/physx/VoPhysxHeightFieldActor.h"
#include "physics/physx/VoPhysxHullActor.h"
#include "physics/physx/VoPhysxSolver.h"
#include "physics/physx/VoPhysxSphereActor.h"

#include <NxCooking.h>

#include <cmath>
#include <span>

namespace {

/// The cooking library is open for as long as this lives.
struct OpenCookingLibrary {
    // Tying the closing to the destructor covers every way out of cook, including a failed one.
    OpenCookingLibrary() { NxInitCooking(nullptr, nullptr); }
    ~OpenCookingLibrary() { NxCloseCooking(); }
};

/// `fmax` and `fmin` also turn a NaN into a value in range.
NxMaterialDesc materialDescription(float restitution, float staticFriction, float dynamicFriction)
{
    NxMaterialDesc description;
    // Restitution 1.5 becomes 1 and -0.2 becomes 0, while friction has no upper limit.
    description.restitution = std::fmin(std::fmax(restitution, 0.0f), 1.0f);
    description.staticFriction = std::fmax(staticFriction, 0.0f);
    description.dynamicFriction = std::fmax(dynamicFriction, 0.0f);
    return description;
}

// Must run between glBegin and glEnd, with as many corners as the primitive takes. The colour
// holds red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7: 0xff8000 gives red 1, green
// about 0.5 and blue 0.
void drawPrimitive(NxU32 colour, std::initializer_list<NxVec3> corners, float scale)
{
    const auto channel = [colour](int shift) { return static_cast<float>(colour >> shift & 0xff) / 255.0f; };
    glColor3f(channel(16), channel(8), channel(0));
    for (const NxVec3& corner : corners)
        glVertex3f(corner.x * scale, corner.y * scale, corner.z * scale);
}

} // namespace

VoPhysxScene::VoPhysxScene(VoPhysxSolver* physxEngine) : VoScene(physxEngine, Backend::Physx), engine(physxEngine) {}

void VoPhysxScene::create()
{
    // Without this, a second call would lose the pointer to the old world and its meshes would
    // outlast it.
    release();

    NxSceneDesc description;
    description.gravity = NxVec3(0.0f, -9.8f, 0.0f);
    // The SDK keeps this address, which is why the report is a member that lives as long as the
    // world.
    description.userContactReport = &m_contactReport;
    description.groundPlane = groundPlane;
    // Without an SDK the scene stays without a world, which hasWorld reports.
    nxScene = engine->sdk ? engine->sdk->createScene(description) : nullptr;
    if (!nxScene)
        return;

    // Index 0 is the SDK's default material, so this changes every shape that has no material of
    // its own.
    nxScene->getMaterialFromIndex(0)->loadFromDesc(materialDescription(0.5f, 0.2f, 0.2f));
    // Asks for a report when an actor of group 0 begins to touch one of group 1, not while the
    // contact lasts.
    nxScene->setActorGroupPairFlags(0, 1, NX_NOTIFY_ON_START_TOUCH);
}

void VoPhysxScene::release()
{
    // Makes repeated calls harmless, such as a release followed by the destructor. Past this point
    // the SDK exists, since the world came from it.
    if (!nxScene)
        return;
    engine->sdk->releaseScene(*nxScene);
    nxScene = nullptr;

    // The meshes go after the world, because its shapes refer to them until it is released.
    for (NxConvexMesh* mesh : m_convexMeshes)
        engine->sdk->releaseConvexMesh(*mesh);
    for (NxTriangleMesh* mesh : m_triangleMeshes)
        engine->sdk->releaseTriangleMesh(*mesh);
    m_convexMeshes.clear();
    m_triangleMeshes.clear();
}

// Like the other factories, returns an actor that is not yet in any world; it joins one through
// its own create call.
std::unique_ptr<VoBoxActor> VoPhysxScene::newBoxActor() const
{
    return std::make_unique<VoPhysxBoxActor>();
}

std::unique_ptr<VoSphereActor> VoPhysxScene::newSphereActor() const
{
    return std::make_unique<VoPhysxSphereActor>();
}

std::unique_ptr<VoCapsuleActor> VoPhysxScene::newCapsuleActor() const
{
    return std::make_unique<VoPhysxCapsuleActor>();
}

std::unique_ptr<VoHullActor> VoPhysxScene::newHullActor() const
{
    return std::make_unique<VoPhysxHullActor>();
}

std::unique_ptr<VoHeightFieldActor> VoPhysxScene::newHeightFieldActor() const
{
    return std::make_unique<VoPhysxHeightFieldActor>();
}

void VoPhysxScene::stepWithSubSteps(float dt, int maxSubSteps, float fixedStep)
{
    // With dt 0.05 and a fixed step of 0.01, the SDK takes about five substeps, but no more than
    // maxSubSteps.
    nxScene->setTiming(fixedStep, static_cast<NxU32>(maxSubSteps), NX_TIMESTEP_FIXED);
    step(dt);
}

void VoPhysxScene::step(float dt)
{
    nxScene->simulate(dt);
    nxScene->flushStream();
    // Blocks until the rigid bodies are done, so callers read finished positions after step
    // returns.
    nxScene->fetchResults(NX_RIGID_BODY_FINISHED, true);
    // Comes after fetchResults, when the simulation is no longer running and bodies can be
    // changed.
    m_contactReport.shove();
}

void VoPhysxScene::setGravity(Vo::VoVector<float> gravity)
{
    nxScene->setGravity(Vo::Physx::toSdk(gravity));
}

void VoPhysxScene::debugDraw(float scale)
{
    const NxDebugRenderable* view = nxScene->getDebugRenderable();
    // The SDK may have no debug view to offer, and then nothing is drawn.
    if (!view)
        return;

    glBegin(GL_POINTS);
    for (const NxDebugPoint& point : std::span(view->getPoints(), view->getNbPoints()))
        drawPrimitive(point.color, {point.p}, scale);
    glEnd();

    glBegin(GL_LINES);
    for (const NxDebugLine& line : std::span(view->getLines(), view->getNbLines()))
        drawPrimitive(line.color, {line.p0, line.p1}, scale);
    glEnd();

    glBegin(GL_TRIANGLES);
    for (const NxDebugTriangle& triangle : std::span(view->getTriangles(), view->getNbTriangles()))
        drawPrimitive(triangle.color, {triangle.p0, triangle.p1, triangle.p2}, scale);
    glEnd();
}

std::optional<NxMaterialIndex> VoPhysxScene::createMaterial(float restitution, float staticFriction,
                                                            float dynamicFriction)
{
    NxMaterial* material = nxScene->createMaterial(materialDescription(restitution, staticFriction, dynamicFriction));
    return material ? std::optional(material->getMaterialIndex()) : std::nullopt;
}

NxConvexMesh* VoPhysxScene::cook(const NxConvexMeshDesc& description)
{
    // Declared first and so closed last, after the mesh has been made from the stream.
    const OpenCookingLibrary library;
    MemoryStream stream;
    // Cooking writes into the stream and the SDK reads the mesh back from it. The description's
    // own arrays are not needed afterwards.
    NxConvexMesh* mesh = NxCookConvexMesh(description, stream) ? engine->sdk->createConvexMesh(stream) : nullptr;
    // Records the mesh for release and returns the same pointer, so the caller must not free it.
    return mesh ? m_convexMeshes.emplace_back(mesh) : nullptr;
}

NxTriangleMesh* VoPhysxScene::cook(const NxTriangleMeshDesc& description)
{
    const OpenCookingLibrary library;
    MemoryStream stream;
    NxTriangleMesh* mesh = NxCookTriangleMesh(description, stream) ? engine->sdk->createTriangleMesh(stream) : nullptr;
    return mesh ? m_triangleMeshes.emplace_back(mesh) : nullptr;
}
