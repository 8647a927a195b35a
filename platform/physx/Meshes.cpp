/*
 * Writes cooked meshes to a stream, reads them back and builds Bullet shapes from them. read has
 * to take the fields in exactly the order in which write puts them, and it returns a mesh only if
 * the end mark matches and isValid agrees. The constructors rely on this, since they look up
 * points by the triangles' indices without checking them.
 */
#include "Meshes.h"

#include "Conversions.h"

#include <LinearMath/btConvexHullComputer.h>

#include <algorithm>
#include <limits>
#include <new>

namespace physx {
namespace {

template <class Element>
void writeArray(const std::vector<Element>& elements, NxStream& stream)
{
    stream.storeDword(static_cast<NxU32>(elements.size()));
    stream.storeBuffer(elements.data(), static_cast<NxU32>(elements.size() * sizeof(Element)));
}

/// Empty for a count whose bytes are more than one read can carry, which only a damaged stream holds.
template <class Element>
std::vector<Element> readArray(const NxStream& stream)
{
    const NxU32 count = stream.readDword();
    // For triangles, at 12 bytes each, the largest count let through is 357913941.
    if (count > std::numeric_limits<NxU32>::max() / sizeof(Element))
        return {};
    // A damaged count under the limit can still ask for more memory than there is; read catches
    // the bad_alloc and gives no mesh.
    std::vector<Element> elements(count);
    stream.readBuffer(elements.data(), static_cast<NxU32>(elements.size() * sizeof(Element)));
    return elements;
}

/// Bullet's contacts need a margin around a hull. Shrinking the hull by as much leaves its faces where they were.
void fitCollider(const std::vector<NxVec3>& points, btConvexHullShape& collider)
{
    constexpr btScalar margin = 0.02f;
    constexpr btScalar largestShareOfInnerRadius = 0.25f;
    btConvexHullComputer core;
    // Returns how far the faces really moved in, which can be less than margin: a cube with an
    // inner radius of 0.04 allows only 0.01. The collider's margin must be this result, or its
    // surface would not lie on the original faces.
    const btScalar shrunk =
        core.compute(&points[0].x, sizeof(NxVec3), static_cast<int>(points.size()), margin, largestShareOfInnerRadius);
    if (shrunk > 0) {
        for (int i = 0; i < core.vertices.size(); ++i)
            collider.addPoint(core.vertices[i], false);
    } else {
        // With no shrunk core to be had, the full hull is used and its margin is 0.
        for (const NxVec3& point : points)
            collider.addPoint(toBullet(point), false);
    }
    collider.setMargin(std::max(shrunk, btScalar(0)));
    // The points were added without updating the box, so it is worked out once here, after
    // setMargin because it includes the margin.
    collider.recalcLocalAabb();
}

} // namespace

bool CookedMesh::isValid() const
{
    const auto namesPoints = [&](const auto& triangle) { return std::ranges::max(triangle) < points.size(); };
    // The test for no triangles is needed because all_of holds for an empty list. A mesh without
    // points fails by itself, as no index is below 0.
    return !triangles.empty() && std::ranges::all_of(triangles, namesPoints) &&
           std::ranges::all_of(points, &NxVec3::isFinite);
}

void CookedMesh::write(Kind kind, NxStream& stream) const
{
    stream.storeDword(static_cast<NxU32>(kind));
    writeArray(points, stream);
    writeArray(triangles, stream);
    stream.storeByte(verticalAxis).storeFloat(verticalExtent).storeDword(endMark);
}

std::optional<CookedMesh> CookedMesh::read(Kind kind, const NxStream& stream)
{
    if (stream.readDword() != static_cast<NxU32>(kind))
        return std::nullopt;
    try {
        // Braces evaluate their parts from left to right, which keeps the reads in stream order;
        // function arguments would give no such promise.
        CookedMesh mesh{readArray<NxVec3>(stream), readArray<std::array<NxU32, 3>>(stream),
                        static_cast<NxHeightFieldAxis>(stream.readByte()), stream.readFloat()};
        // A stream cut short reads as whatever its reader gives past the end, which the mark then fails to match.
        const bool whole = stream.readDword() == endMark;
        return whole && mesh.isValid() ? std::optional(std::move(mesh)) : std::nullopt;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

ConvexMesh::ConvexMesh(CookedMesh mesh) : cooked(std::move(mesh))
{
    for (const NxVec3& point : cooked.points)
        centre += toBullet(point) / static_cast<btScalar>(cooked.points.size());
    // Corners are taken from the average point, which keeps the tetrahedra small for a hull far
    // from its origin. solid is therefore about centre, and using it in the mesh's frame takes a
    // shift by centre.
    const auto corner = [&](NxU32 index) { return toBullet(cooked.points[index]) - centre; };
    for (const auto& [a, b, c] : cooked.triangles)
        solid += MassProperties::tetrahedron(corner(a), corner(b), corner(c));
    fitCollider(cooked.points, collider);
}

// The view keeps pointers into cooked's arrays and the collider keeps one to the view, so neither
// the arrays nor the view may move or change while the collider is in use.
TriangleMesh::TriangleMesh(CookedMesh mesh)
    : cooked(std::move(mesh)),
      view(static_cast<int>(cooked.triangles.size()), reinterpret_cast<int*>(cooked.triangles.data()),
           sizeof cooked.triangles[0], static_cast<int>(cooked.points.size()), &cooked.points[0].x, sizeof(NxVec3)),
      collider(&view, true)
{
}

bool TriangleMesh::saveToDesc(NxTriangleMeshDesc& desc) const
{
    desc.numVertices = static_cast<NxU32>(cooked.points.size());
    desc.numTriangles = static_cast<NxU32>(cooked.triangles.size());
    desc.pointStrideBytes = sizeof cooked.points[0];
    desc.triangleStrideBytes = sizeof cooked.triangles[0];
    // Lends the mesh's own arrays, so the description is good only as long as the mesh lives.
    desc.points = cooked.points.data();
    desc.triangles = cooked.triangles.data();
    desc.heightFieldVerticalAxis = cooked.verticalAxis;
    desc.heightFieldVerticalExtent = cooked.verticalExtent;
    return true;
}

} // namespace physx
