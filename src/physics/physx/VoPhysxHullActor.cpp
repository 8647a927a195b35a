/*
 * Makes actors of one or more convex hulls that are cooked from point clouds. The creations share
 * one order: enter the scene, add the hulls, then create a dynamic actor. Entering comes first
 * because addHull cooks through m_scene. The variants differ in where the pose goes, in the
 * density and in whether the actor gets its own material.
 */
#include "physics/physx/VoPhysxHullActor.h"

#include "physics/physx/VoPhysxScene.h"

using namespace Vo::Physx;

namespace {

/// The forces in stored scenes are tuned to it.
constexpr float bodyDensity = 1.0f;

} // namespace

bool VoPhysxHullActor::addHull(const std::vector<NxVec3>& points, const NxMat34& localPose, bool smoothSpheres)
{
    NxConvexMeshDesc mesh;
    mesh.numVertices = static_cast<NxU32>(points.size());
    mesh.pointStrideBytes = sizeof(NxVec3);
    mesh.points = points.data();
    // Lets the cooking library work out the hull, so that points suffice and no triangles are
    // given.
    mesh.flags = NX_CF_COMPUTE_CONVEX;

    NxConvexShapeDesc shape;
    shape.meshData = m_scene->cook(mesh);
    // Leaves before anything is listed, so a failed hull adds no shape without a mesh.
    if (!shape.meshData)
        return false;
    shape.meshFlags = smoothSpheres ? NX_MESH_SMOOTH_SPHERE_COLLISIONS : 0;
    // The copy in the list is what gets registered, because the local shape ends with this call.
    addShape(m_shapeDescriptions.emplace_back(shape), localPose);
    return true;
}

bool VoPhysxHullActor::create(const ActorDescription& description, int pointCount, const Vo::VoArray<Point>& points)
{
    // The chain stops at the first failure, so no actor is made without its hull. The pose goes to
    // the shape, not to the actor.
    return enter(description) &&
           addHull(toSdk(points, pointCount), shapePose(description.pose), description.smoothSphereCollisions) &&
           createDynamicActor(bodyDensity);
}

bool VoPhysxHullActor::create(VoScene* scene, const VoHullActorModel& model, float density, float restitution,
                              float staticFriction, float dynamicFriction)
{
    return createFromPoints(scene, static_cast<int>(model.points.length()), model.points, density, restitution,
                            staticFriction, dynamicFriction);
}

bool VoPhysxHullActor::createFromPoints(VoScene* scene, int pointCount, const Vo::VoArray<Point>& points, float density,
                                        float restitution, float staticFriction, float dynamicFriction)
{
    return enter({scene, {}, density, restitution, staticFriction, dynamicFriction}) &&
           addHull(toSdk(points, pointCount)) && createDynamicActor(density);
}

bool VoPhysxHullActor::createAtPosition(VoScene* scene, const Vector& position, int pointCount,
                                        const Vo::VoArray<Point>& points, float density)
{
    if (!enter(scene) || !addHull(toSdk(points, pointCount)))
        return false;
    // Here the actor itself is moved, and the hull keeps the identity pose inside it.
    m_actorDescription.globalPose.t = toSdk(position);
    return createDynamicActor(density);
}

bool VoPhysxHullActor::createMulti(const ActorDescription& description, const Vo::VoArray<VoHullActorModel>& models)
{
    if (!enter(description))
        return false;
    bool hasHull = false;
    for (const VoHullActorModel& model : models) {
        if (!model.valid || model.triangleCount == 0)
            continue;
        // One hull that fails gives up the whole actor. If the second of three models is invalid,
        // it is skipped and the other two form the actor; if the third then fails to cook, the
        // result is false. It is also false when no model was usable.
        hasHull = addHull(toSdk(model.points, static_cast<int>(model.points.length())), shapePose(model.localPose),
                          description.smoothSphereCollisions);
        if (!hasHull)
            break;
    }
    return hasHull && createDynamicActor(bodyDensity);
}
