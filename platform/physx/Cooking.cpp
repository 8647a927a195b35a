/*
 * Cooks a caller's points and triangles into a CookedMesh and writes it to a stream. Both entry
 * points copy the caller's strided arrays with gather and check everything before the first byte
 * is written, so a refusal leaves the stream untouched. A convex mesh gets its triangles from
 * hullOf, while a triangle mesh keeps the caller's. Cooking is refused until NxInitCooking has
 * been called, and again once its calls have been matched by NxCloseCooking.
 */
#include "Conversions.h"
#include "Faults.h"
#include "Meshes.h"

#include <LinearMath/btConvexHullComputer.h>
#include <NxCooking.h>

#include <algorithm>
#include <cstring>

namespace physx {
namespace {

int timesOpened = 0;

bool canCook()
{
    return timesOpened > 0 && !faults().cooking;
}

template <class Element>
std::vector<Element> gather(const void* data, NxU32 count, NxU32 stride)
{
    // A null array or a stride too short for an element gives an empty result, which both cooking
    // functions go on to refuse.
    std::vector<Element> elements(data && stride >= sizeof(Element) ? count : 0);
    // Copied as bytes, because the caller's stride need not keep the elements aligned.
    for (std::size_t i = 0; i < elements.size(); ++i)
        std::memcpy(&elements[i], static_cast<const char*>(data) + i * stride, sizeof(Element));
    return elements;
}

/// Whether the points stand out of the plane of a large triangle among them by more than rounding explains.
bool enclosesVolume(const std::vector<NxVec3>& points)
{
    // Gives the offset from points[0] of the point that scores highest, so there must be at least
    // one point.
    const auto farthestBy = [&](auto distance) {
        const auto offset = [&](const NxVec3& point) { return toBullet(point - points[0]); };
        return offset(std::ranges::max(points, {}, [&](const NxVec3& point) { return distance(offset(point)); }));
    };
    const btVector3 edge = farthestBy([](const btVector3& p) { return p.length2(); });
    const btVector3 normal = edge.cross(farthestBy([&](const btVector3& p) { return edge.cross(p).length2(); }));
    const btVector3 apex = farthestBy([&](const btVector3& p) { return std::abs(normal.dot(p)); });
    // Both limits grow with the mesh, so its scale does not matter: with an edge of 10, some point
    // must stand more than 0.0001 out of the plane. If all points coincide, both sides are 0 and
    // the strict comparison fails.
    return normal.length() > 1e-5f * edge.length2() &&
           std::abs(normal.dot(apex)) > 1e-5f * normal.length() * edge.length();
}

CookedMesh hullOf(const std::vector<NxVec3>& points)
{
    btConvexHullComputer hull;
    hull.compute(&points[0].x, sizeof(NxVec3), static_cast<int>(points.size()), 0, 0);

    CookedMesh mesh;
    // Bullet's own vertices are snapped to a grid; the caller's are exact.
    for (int i = 0; i < hull.vertices.size(); ++i)
        mesh.points.push_back(points[hull.original_vertex_index[i]]);
    // Faces can have more than three corners, so each is cut into a fan round its first corner: 0,
    // 1, 2, 3 gives (0, 1, 2) and (0, 2, 3). The corner numbers fit mesh.points because that was
    // filled in the order of hull.vertices.
    for (int face = 0; face < hull.faces.size(); ++face) {
        const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[face]];
        const int apex = first->getSourceVertex();
        for (auto* edge = first->getNextEdgeOfFace(); edge->getTargetVertex() != apex; edge = edge->getNextEdgeOfFace())
            mesh.triangles.push_back({NxU32(apex), NxU32(edge->getSourceVertex()), NxU32(edge->getTargetVertex())});
    }
    return mesh;
}

bool writeIfValid(const CookedMesh& mesh, CookedMesh::Kind kind, NxStream& stream)
{
    if (!mesh.isValid())
        return false;
    mesh.write(kind, stream);
    return true;
}

} // namespace
} // namespace physx

using namespace physx;

bool NxInitCooking(NxUserAllocator*, NxUserOutputStream*)
{
    ++timesOpened;
    return true;
}

void NxCloseCooking()
{
    // Stops at 0, so that a surplus close does not cancel a later NxInitCooking.
    timesOpened = std::max(timesOpened - 1, 0);
}

bool NxCookConvexMesh(const NxConvexMeshDesc& desc, NxStream& stream)
{
    if (!canCook() || !(desc.flags & NX_CF_COMPUTE_CONVEX))
        return false;
    const auto points = gather<NxVec3>(desc.points, desc.numVertices, desc.pointStrideBytes);
    // The order counts: enclosesVolume reads points[0] and compares distances, which needs points
    // that exist and are finite, and the hull is built only once there is a volume to enclose.
    return points.size() >= 4 && std::ranges::all_of(points, &NxVec3::isFinite) && enclosesVolume(points) &&
           writeIfValid(hullOf(points), CookedMesh::Kind::Convex, stream);
}

bool NxCookTriangleMesh(const NxTriangleMeshDesc& desc, NxStream& stream)
{
    const CookedMesh mesh{gather<NxVec3>(desc.points, desc.numVertices, desc.pointStrideBytes),
                          gather<std::array<NxU32, 3>>(desc.triangles, desc.numTriangles, desc.triangleStrideBytes),
                          desc.heightFieldVerticalAxis, desc.heightFieldVerticalExtent};
    return canCook() && writeIfValid(mesh, CookedMesh::Kind::Triangles, stream);
}
