#include "slab/motion/RigidMotion.h"

#include "core/geometry/Surface.h"

#include <maya/MEulerRotation.h>
#include <maya/MMatrix.h>
#include <maya/MQuaternion.h>

#include <algorithm>
#include <optional>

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

/// In radians.
constexpr double largestAttachedTwist = 0.01;

/// Lays a layer's rest points on the source surface again, with their displacement.
void displaceLayer(SlabPiece& piece, int firstVertex, double depth, double normalOffset, const Surface& source)
{
    for (int vertex = firstVertex; vertex < firstVertex + piece.layerVertexCount(); ++vertex) {
        const SlabUV uv = piece.uvAt(vertex);
        const MVector normal = normalAt(source, uv);
        piece.restPoints[vertex] =
            pointAt(source, uv) - normal * depth + normal * (normalOffset + piece.displacement[vertex]);
    }
}

/// Gives the piece its shape for this frame, about its centre.
void shapePiece(SlabPiece& piece, const RockSettings& settings, const Surface& source)
{
    const TopoLayers& topology = settings.topology;
    const bool upper = topology[FaceKind::Upper].hasRelief();
    const bool lower = topology[FaceKind::Lower].hasRelief();
    const bool sides = topology[FaceKind::InnerSide].hasRelief() || topology[FaceKind::OuterSide].hasRelief() ||
                       settings.cracks.enabled;

    if (upper)
        displaceLayer(piece, 0, 0.0, settings.solid.normalOffset, source);
    if (lower)
        displaceLayer(piece, piece.below(0), settings.solid.thickness, settings.solid.normalOffset, source);
    if (upper || lower || sides)
        piece.interpolateSideVertices();

    std::ranges::copy(piece.restPoints, piece.points.begin());
    for (MPoint& point : piece.points)
        point -= piece.restCenter;
    std::ranges::fill(piece.normals, MVector());
    for (int upper = 0; upper < piece.layerVertexCount(); ++upper) {
        piece.normals[upper] = piece.restNormals[upper];
        piece.normals[piece.below(upper)] = -piece.restNormals[upper];
    }
    if (sides)
        displaceSideVertices(piece);
}

/// Rows: along U, along V and out of the surface, made orthonormal. None where the tangents span no plane.
std::optional<MMatrix> frameAt(const Surface& surface, SlabUV uv)
{
    MVector alongU;
    MVector alongV;
    surface.getTangents(uv.u, uv.v, MSpace::kObject, alongU, alongV);
    const MVector out = (alongU ^ alongV).normal();
    if (!(out.length() > 0.5))
        return std::nullopt;

    const MVector first = (alongV ^ out).normal();
    const MVector rows[3] = {first, (out ^ first).normal(), out};
    MMatrix frame;
    for (unsigned row = 0; row < 3; ++row) {
        for (unsigned column = 0; column < 3; ++column)
            frame[row][column] = rows[row][column];
    }
    return frame;
}

void carryWithDeformLayer(SlabPiece& piece, const MPoint& centre, const SlabLayers& layers)
{
    const std::optional<MMatrix> rest = frameAt(*layers.source, piece.uvCenter);
    const std::optional<MMatrix> deformed = frameAt(*layers.deform, piece.uvCenter);
    const MMatrix turn = rest && deformed ? rest->transpose() * *deformed : MMatrix();
    for (MPoint& point : piece.points)
        point = centre + MVector(point) * turn;
    for (MVector& normal : piece.normals)
        normal *= turn;
}

/// How far the deform layer has turned the piece's first outline point beyond what the tilt of its centre explains.
double twistOf(const SlabPiece& piece, const MPoint& centre, const Surface& deform)
{
    const MQuaternion tilt(piece.restCenterNormal, normalAt(deform, piece.uvCenter));
    const MQuaternion twist(piece.refDirection.rotateBy(tilt), pointAt(deform, piece.outline.front().uv) - centre);
    return twist.asEulerRotation().asVector().length();
}

bool isDetached(const SlabPiece& piece, const MPoint& centre, const RockSettings& settings, const SlabLayers& layers)
{
    const double tensile = settings.motion.sharedTensile;
    if (settings.motion.unshareOption != SlabUnshareOption::DebrisDelta)
        return piece.detached || twistOf(piece, centre, *layers.deform) > largestAttachedTwist;
    // Alone among the tests, this one can take its verdict back.
    if (settings.release.snapOption != SlabSnapOption::OffsetDelta)
        return layers.isBoxStretched(*layers.deform, piece.uvMin, piece.uvMax, tensile);
    return piece.detached || centre.distanceTo(pointAt(*layers.source, piece.uvCenter)) > tensile;
}

} // namespace

void displaceSideVertices(SlabPiece& piece)
{
    if (piece.displacement.empty() ||
        std::all_of(piece.displacement.begin() + piece.sideVertexStart(), piece.displacement.end(),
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

void updatePiece(SlabPiece& piece, const MPoint& centre, const RockSettings& settings, const SlabLayers& layers)
{
    shapePiece(piece, settings, *layers.source);
    carryWithDeformLayer(piece, centre, layers);
    piece.detached = isDetached(piece, centre, settings, layers);
}
