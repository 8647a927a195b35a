/*
 * Turns a triangle mesh into a ground body. The mesh is checked, then copied into buffers that
 * live exactly as long as the shape reading them, so the caller's model is not needed afterwards.
 */
#include "physics/bullet/VoBulletHeightFieldActor.h"

#include <algorithm>
#include <utility>
#include <vector>

using namespace Vo::Bullet;

namespace {

std::vector<btVector3> verticesOf(const VoHullActorModel& mesh)
{
    std::vector<btVector3> vertices;
    for (const VoActor::Point& point : mesh.points)
        vertices.push_back(toEngine(point));
    return vertices;
}

/// A triangle shape with the buffers that Bullet reads for as long as it simulates.
struct TriangleGround {
    // Relies on the member order: the interface points into both vectors, and the shape into the
    // interface. Taking front() needs at least one vertex, which isSound guarantees.
    explicit TriangleGround(const VoHullActorModel& mesh)
        : vertices(verticesOf(mesh)), indices(mesh.triangles.begin(), mesh.triangles.end()),
          meshInterface(mesh.triangleCount, indices.data(), 3 * sizeof(int), static_cast<int>(vertices.size()),
                        vertices.front(), sizeof(btVector3)),
          shape(&meshInterface, true, true)
    {
    }

    std::vector<btVector3> vertices;
    std::vector<int> indices;
    btTriangleIndexVertexArray meshInterface;
    btBvhTriangleMeshShape shape;
};

/// Bullet crashes on any other mesh.
bool isSound(const VoHullActorModel& mesh)
{
    const auto namesPoint = [&](int index) { return index >= 0 && std::cmp_less(index, mesh.points.length()); };
    // Two triangles need at least 6 indices. Indices beyond the counted triangles are checked too,
    // since they are copied along.
    return mesh.triangleCount > 0 && std::cmp_less_equal(mesh.triangleCount, mesh.triangles.length() / 3) &&
           std::ranges::all_of(mesh.triangles, namesPoint) &&
           std::ranges::all_of(mesh.points, [](const VoActor::Point& point) { return isFinite(toEngine(point)); });
}

} // namespace

bool VoBulletHeightFieldActor::create(const ActorDescription& description, const VoHullActorModel& mesh, VerticalAxis,
                                      float)
{
    if (!isSound(mesh))
        return false;
    const auto ground = std::make_shared<TriangleGround>(mesh);
    // The pointer addresses the shape but shares ownership of the whole ground, so the buffers go
    // when the last holder of the shape does.
    return createBody(description.scene, {ground, &ground->shape}, massOf(description, 1));
}
