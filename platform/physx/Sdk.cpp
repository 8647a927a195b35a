/*
 * Creates and counts the users of the one SDK object in the process, and makes its scenes, meshes
 * and parameters. The first NxCreatePhysicsSDK builds the object and later ones return it, so each
 * successful call needs its own release. Scenes and worlds read the parameters back through
 * getParameter while they simulate, so a change takes effect without being passed on to them.
 */
#include "Sdk.h"

#include "Faults.h"

#include <utility>

namespace physx {
namespace {

/// Ended only by `release`, never at exit, since a user's own static objects may still release scenes then.
Sdk* instance = nullptr;

// Both setParameter and getParameter index the array with the caller's number, and this check is
// what keeps that index within it.
bool isKnown(NxParameter parameter)
{
    return (parameter >= NX_SKIN_WIDTH && parameter <= NX_VISUALIZE_COLLISION_FREE) || parameter == NX_ADAPTIVE_FORCE;
}

/// A width, a speed, a scale: a negative one would turn spins round and leave sleeping thresholds undefined.
bool isNeverNegative(NxParameter parameter)
{
    switch (parameter) {
    case NX_SKIN_WIDTH:
    case NX_DEFAULT_SLEEP_LIN_VEL_SQUARED:
    case NX_DEFAULT_SLEEP_ANG_VEL_SQUARED:
    case NX_DYN_FRICT_SCALING:
    case NX_STA_FRICT_SCALING:
    case NX_MAX_ANGULAR_VELOCITY:
    case NX_VISUALIZATION_SCALE:
        return true;
    default:
        return false;
    }
}

template <class Public, class Mesh>
Public* createMesh(CookedMesh::Kind kind, const NxStream& stream,
                   std::unordered_map<Public*, std::shared_ptr<Mesh>>& meshes)
{
    std::optional<CookedMesh> cooked = CookedMesh::read(kind, stream);
    if (!cooked)
        return nullptr;
    // The mesh must be owned by a shared_ptr, because shapes take their own share through
    // shared_from_this. The public pointer is the key, so that a release can look the mesh up by
    // address.
    const auto mesh = std::make_shared<Mesh>(std::move(*cooked));
    return meshes.emplace(mesh.get(), mesh).first->first;
}

} // namespace

Faults& faults()
{
    static Faults requested;
    return requested;
}

Sdk::Sdk(const NxPhysicsSDKDesc& desc) : desc(desc)
{
    // Parameters not set here start at 0, which leaves NX_CONTINUOUS_CD and the wire frames
    // switched off.
    parameters[NX_SKIN_WIDTH] = 0.025f;
    parameters[NX_DEFAULT_SLEEP_LIN_VEL_SQUARED] = 0.15f * 0.15f;
    parameters[NX_DEFAULT_SLEEP_ANG_VEL_SQUARED] = 0.14f * 0.14f;
    parameters[NX_BOUNCE_THRESHOLD] = -2;
    parameters[NX_DYN_FRICT_SCALING] = 1;
    parameters[NX_STA_FRICT_SCALING] = 1;
    parameters[NX_MAX_ANGULAR_VELOCITY] = 7;
    parameters[NX_ADAPTIVE_FORCE] = 1;
}

void Sdk::release()
{
    // The instance is cleared before its destructor runs, so NxGetPhysicsSDK returns null from
    // then on. The object deletes itself here, so nothing after this may use a member.
    if (--users == 0)
        delete std::exchange(instance, nullptr);
}

bool Sdk::setParameter(NxParameter parameter, NxReal value)
{
    if (!isKnown(parameter) || !std::isfinite(value) || (value < 0 && isNeverNegative(parameter)))
        return false;
    parameters[parameter] = value;
    return true;
}

NxReal Sdk::getParameter(NxParameter parameter) const
{
    return isKnown(parameter) ? parameters[parameter] : 0;
}

NxScene* Sdk::createScene(const NxSceneDesc& sceneDesc)
{
    if (faults().scene || !sceneDesc.gravity.isFinite() || !(sceneDesc.maxTimestep > 0) || sceneDesc.maxIter == 0)
        return nullptr;
    return scenes.emplace_back(std::make_unique<Scene>(*this, sceneDesc)).get();
}

void Sdk::releaseScene(NxScene& scene)
{
    std::erase_if(scenes, [&](const auto& owned) { return owned.get() == &scene; });
}

NxConvexMesh* Sdk::createConvexMesh(const NxStream& stream)
{
    return createMesh(CookedMesh::Kind::Convex, stream, convexMeshes);
}

NxTriangleMesh* Sdk::createTriangleMesh(const NxStream& stream)
{
    return createMesh(CookedMesh::Kind::Triangles, stream, triangleMeshes);
}

} // namespace physx

NxPhysicsSDK* NxCreatePhysicsSDK(NxU32 version, NxUserAllocator*, NxUserOutputStream*, const NxPhysicsSDKDesc& desc,
                                 NxSDKCreateError*)
{
    using physx::instance;
    if (physx::faults().sdk || version != NX_PHYSICS_SDK_VERSION)
        return nullptr;
    // A later caller's description is ignored: the object keeps that of the first.
    if (!instance)
        instance = new physx::Sdk(desc);
    ++instance->users;
    return instance;
}

NxPhysicsSDK* NxGetPhysicsSDK()
{
    return physx::instance;
}
