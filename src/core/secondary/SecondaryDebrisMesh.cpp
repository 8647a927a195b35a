/*
 * Builds the wedge in three parts: random corner points, a fixed table of faces, and a small patch
 * of UVs. The tables and the order in which points and UVs are produced depend on each other, so
 * they change together.
 */
#include "core/secondary/SecondaryDebrisMesh.h"

#include "core/geometry/DebrisMeshBuilder.h"
#include "core/geometry/FaceKind.h"
#include "core/math/ShuffledRandom.h"

namespace {

constexpr std::array faceSizes{4, 4, 4, 3, 3};
// Grouped by `faceSizes`: three quads, then two triangles, 18 entries in all. Neighbours run along
// a shared edge in opposite directions, such as 1 to 0 in the first quad and 0 to 1 in the first
// triangle, so all the faces are turned the same way.
constexpr std::array faceVertices{0, 3, 4, 1, 1, 4, 5, 2, 2, 5, 3, 0, 0, 1, 2, 5, 4, 3};
// The strip of sides does not close: point 0 has UV 0 in the first quad but UV 3 in the third.
constexpr std::array faceUVIds{0, 4, 5, 1, 1, 5, 6, 2, 2, 6, 7, 3, 0, 1, 4, 4, 5, 0};

} // namespace

SecondaryDebrisPoints drawSecondaryDebrisShape(double length, double width, ShuffledRandom& random)
{
    // Only the length is halved: a length of 2 puts the triangles at z -1 and 1, while a width of
    // 0.4 puts corners at y -0.4 and 0.4.
    const double w = width;
    const double l = length * 0.5;
    SecondaryDebrisPoints points{MVector(w, w, -l), MVector(w, -w, -l), MVector(-w, 0.0, -l),
                                 MVector(w, w, l),  MVector(w, -w, l),  MVector(-w, 0.0, l)};
    for (MVector& point : points) {
        // The order of the draws is part of the result: with x first, the same random sequence
        // would give other shapes.
        point.z *= random.next();
        point.x *= random.next();
    }
    return points;
}

void setSecondaryDebrisTopology(DebrisMeshBuilder& mesh)
{
    mesh.vertexCount = static_cast<int>(SecondaryDebrisPoints().size());
    mesh.vertexVectors = MVectorArray(mesh.vertexCount, MVector());
    mesh.polygonCount = static_cast<int>(faceSizes.size());
    mesh.polygonCounts = mesh.uvCounts = MIntArray(faceSizes.data(), faceSizes.size());
    mesh.polygonConnects = MIntArray(faceVertices.data(), faceVertices.size());
    mesh.uvIds = MIntArray(faceUVIds.data(), faceUVIds.size());
    mesh.faceValues = MIntArray(mesh.polygonCount, static_cast<int>(FaceKind::Upper));
}

void appendSecondaryDebrisUVs(DebrisMeshBuilder& mesh, float u, float v)
{
    // Row by row, so that the first row gets ids 0 to 3 and the second 4 to 7, as `faceUVIds`
    // counts them.
    for (const float vStep : {0.0f, 0.01f}) {
        for (const float uStep : {0.0f, 0.01f, 0.02f, 0.03f}) {
            mesh.uValues.append(u + uStep);
            mesh.vValues.append(v + vStep);
        }
    }
}
