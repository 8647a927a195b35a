#include "slab/motion/SideDisplacement.h"

#include <algorithm>

namespace {

constexpr int cornersPerWallFace = 4;

std::vector<MVector> wallFaceNormals(const SlabPiece& piece)
{
    const std::size_t count = piece.faceCount() - piece.sideFaceStart();
    std::vector<MVector> normals;
    normals.reserve(count);
    for (auto corner = piece.faceVertices.end() - count * cornersPerWallFace; corner != piece.faceVertices.end();
         corner += cornersPerWallFace) {
        const MVector diagonal = piece.points[corner[2]] - piece.points[corner[0]];
        const MVector otherDiagonal = piece.points[corner[3]] - piece.points[corner[1]];
        normals.push_back((diagonal ^ otherDiagonal).normal());
    }
    return normals;
}

} // namespace

void displaceSideVertices(SlabPiece& piece)
{
    if (std::all_of(piece.displacement.begin() + piece.sideVertexStart(), piece.displacement.end(),
                    [](double displacement) { return displacement == 0; }))
        return;

    const std::vector<MVector> normals = wallFaceNormals(piece);
    for (int point = 0; point < piece.outlineSize(); ++point) {
        for (int row = 0; row < piece.sideVerticesPerPoint(); ++row) {
            const int vertex = piece.sideVertex(point, row);
            MVector sum;
            int faces = 0;
            for (const int edge : {piece.previousOnOutline(point), point}) {
                const int above = piece.sideFace(edge, row);
                if (piece.faceKinds[above] == piece.vertexLayers[vertex]) {
                    sum += normals[above - piece.sideFaceStart()] + normals[above + 1 - piece.sideFaceStart()];
                    faces += 2;
                }
            }
            piece.points[vertex] += sum * (piece.displacement[vertex] / faces);
        }
    }
}
