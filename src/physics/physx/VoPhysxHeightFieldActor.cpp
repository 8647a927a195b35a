/*
 * Turns a triangle mesh into a height field actor. The overload for a hull model unpacks the model
 * and calls the other one, which does the work. That one enters the scene, converts points and
 * corners to SDK types, has the scene cook them, and makes a dynamic actor from the resulting
 * mesh. A failure at any stage ends the creation with false.
 */
#include "physics/physx/VoPhysxHeightFieldActor.h"

#include "physics/physx/VoPhysxScene.h"

#include <vector>

namespace {

// Y is also the answer for a value that is neither X nor Z.
NxHeightFieldAxis sdkAxis(VerticalAxis axis)
{
    if (axis == VerticalAxis::X)
        return NX_X;
    return axis == VerticalAxis::Z ? NX_Z : NX_Y;
}

std::vector<NxU32> cornerIndices(const Vo::VoArray<int>& triangles, int triangleCount)
{
    // Stops at the shorter of the array and the count. With a count of 2 and five corners, all
    // five are copied, and the caller's division 5 / 3 leaves one whole triangle.
    std::vector<NxU32> indices;
    for (unsigned i = 0; i < triangles.length() && static_cast<int>(i / 3) < triangleCount; ++i)
        indices.push_back(static_cast<NxU32>(triangles[i]));
    return indices;
}

} // namespace

bool VoPhysxHeightFieldActor::create(const ActorDescription& description, const VoHullActorModel& mesh,
                                     VerticalAxis axis, float verticalExtent)
{
    return create(description, static_cast<int>(mesh.points.length()), mesh.points, mesh.triangleCount, mesh.triangles,
                  axis, verticalExtent);
}

bool VoPhysxHeightFieldActor::create(const ActorDescription& description, int pointCount,
                                     const Vo::VoArray<Point>& points, int triangleCount,
                                     const Vo::VoArray<int>& triangles, VerticalAxis axis, float verticalExtent)
{
    if (!enter(description))
        return false;

    const std::vector<NxVec3> vertices = Vo::Physx::toSdk(points, pointCount);
    const std::vector<NxU32> indices = cornerIndices(triangles, triangleCount);
    NxTriangleMeshDesc mesh;
    mesh.numVertices = static_cast<NxU32>(vertices.size());
    mesh.numTriangles = static_cast<NxU32>(indices.size() / 3);
    mesh.pointStrideBytes = sizeof(NxVec3);
    mesh.triangleStrideBytes = 3 * sizeof(NxU32);
    // The mesh description borrows the memory of both vectors, so they must live until cook
    // returns.
    mesh.points = vertices.data();
    mesh.triangles = indices.data();
    mesh.heightFieldVerticalAxis = sdkAxis(axis);
    mesh.heightFieldVerticalExtent = verticalExtent;
    mesh.convexEdgeThreshold = 0.001f;

    m_shapeDescription.meshData = m_scene->cook(mesh);
    if (!m_shapeDescription.meshData)
        return false;
    // Replaces the default flags of the shape rather than adding to them.
    m_shapeDescription.shapeFlags = NX_SF_FEATURE_INDICES;
    addShape(m_shapeDescription, NxMat34());
    return createDynamicActor(description.density);
}
