/*
 * Turns one whole piece of the slab into a released piece of debris. The piece's geometry is
 * copied into the launch's shared mesh, velocities are drawn for the piece and for the two ends of
 * its chord, and the mesh is then centred on the chord while the ends are placed in the world.
 * SlabLaunch::release finishes the record from those positions and velocities, so it has to come
 * last. The random draws come from the generator shared through the launch, which makes their
 * order part of the result.
 */
#include "slab/debris/PieceDebris.h"

#include "core/math/Conversions.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

/// The chord's two ends, as upper-layer vertices.
std::array<int, 2> chordOf(const SlabPiece& piece)
{
    // The chord runs from the upper layer to the lower one, whose vertices follow the upper ones.
    // With 5 vertices in a layer, a chord from 1 to 8 gives 1 and 3.
    return {piece.chordStart, piece.chordEnd - piece.layerVertexCount()};
}

void copyMesh(DebrisMeshBuilder& mesh, const SlabPiece& piece, const MMatrix& damage)
{
    mesh.clear();
    mesh.vertexVectors.clear();
    mesh.vertexCount = piece.vertexCount();
    for (int vertex = 0; vertex < piece.vertexCount(); ++vertex) {
        mesh.points.append(piece.points[vertex] * damage);
        mesh.refPoints.append(piece.restPoints[vertex] * damage);
        mesh.vertexVectors.append(piece.normals[vertex]);
    }
    mesh.polygonCount = piece.faceCount();
    for (int face = 0; face < piece.faceCount(); ++face) {
        mesh.polygonCounts.append(piece.faceVertexCounts[face]);
        mesh.faceValues.append(static_cast<int>(piece.faceKinds[face]));
    }
    // Each face has one UV id for each of its corners, so faceVertices and faceUVIds run in
    // parallel and must be equally long.
    mesh.uvCounts = mesh.polygonCounts;
    for (std::size_t corner = 0; corner < piece.faceVertices.size(); ++corner) {
        mesh.polygonConnects.append(piece.faceVertices[corner]);
        mesh.uvIds.append(piece.faceUVIds[corner]);
    }
    for (std::size_t entry = 0; entry < piece.uValues.size(); ++entry) {
        mesh.uValues.append(piece.uValues[entry]);
        mesh.vValues.append(piece.vValues[entry]);
    }
}

MVector directionOf(const SlabLaunch& launch, const SlabPiece& piece)
{
    const auto [layer, direction] =
        headingAt(piece.uvCenter, launch.settings.debris.trajectoryOption, launch.layers, launch.layers.pressure);
    // A layer that has hardly moved has no usable direction, so the normal of that same layer
    // stands in for it.
    return direction.length() > shortestHeading ? direction : normalAt(*layer, piece.uvCenter);
}

/// One end moves at the piece's speed, and the other is faster by its greater share of the deformation.
std::array<double, 2> endSpeeds(const SlabLaunch& launch, const SlabPiece& piece, double speed)
{
    const Surface& control = launch.layers.control(launch.settings.release.tensileOption);
    const auto [start, end] = chordOf(piece);
    const double deltaA = launch.layers.deltaAt(control, piece.vertexParams[start]);
    const double deltaB = launch.layers.deltaAt(control, piece.vertexParams[end]);
    if (deltaA + deltaB == 0)
        return {speed, speed};

    // Each end first gets its share of the deformation, then both are raised by the same amount
    // until the slower one reaches `speed`. With deltas 1 and 3, an inherited rotation of 1 and a
    // speed of 8, the shares are 2 and 6, the shortfall is 6 and the results are 8 and 12.
    const double speedA = deltaA / (deltaA + deltaB) * launch.settings.debris.inheritedRotation * speed;
    const double speedB = deltaB / (deltaA + deltaB) * launch.settings.debris.inheritedRotation * speed;
    const double shortfall = std::max(speed - speedA, speed - speedB);
    return {speedA + shortfall, speedB + shortfall};
}

void drawVelocities(ReleasedPiece& debris, SlabLaunch& launch, const SlabPiece& piece)
{
    const SlabLaunchSettings& settings = launch.settings.debris.launch;
    // The draws run as three for the trajectory, one for the step length and three for the spin.
    // Swapping these statements would change the motion of this piece and of debris drawn after
    // it.
    const MVector direction = launch.drawTrajectory(directionOf(launch, piece), settings).normal();
    const double speed = settings.damping * launch.drawStepLength(piece.distance.gain(), settings) *
                         launch.frame.framesPerSecond * launch.frame.inverseTimeStep;
    const MVector spin = launch.drawSpread(settings.randomRotation);

    const auto [speedA, speedB] = endSpeeds(launch, piece, speed);
    const MVector a(piece.points[piece.chordStart]);
    const MVector b(piece.points[piece.chordEnd]);
    const MVector middle = (a + b) / 2.0;
    debris.startVelocity = direction * speed;
    // The two arms from the ends to the middle are opposite, so the spin adds equal and opposite
    // velocities and leaves the sum of the two unchanged.
    debris.particleVelocities.append(direction * speedA + ((middle - a) ^ spin));
    debris.particleVelocities.append(direction * speedB + ((middle - b) ^ spin));
}

/// Places the piece and its ends in the world, and centres the mesh on the middle of the chord.
void place(ReleasedPiece& debris, MPointArray& points, const SlabPiece& piece, const MMatrix& world)
{
    // Copied before the loop below shifts the points, because the world positions need the
    // unshifted ends.
    const MPoint a = points[piece.chordStart];
    const MPoint b = points[piece.chordEnd];
    const MVector middle = (MVector(a) + MVector(b)) / 2.0;
    debris.springAxis = (b - a) * world;
    debris.particlePositions.append(MVector(a * world));
    debris.particlePositions.append(MVector(b * world));
    debris.startPosition = MVector(MPoint(middle) * world);

    for (unsigned i = 0; i < points.length(); ++i)
        points[i] -= middle;
    const auto midwayDown = [&](int upper) {
        return (MVector(points[upper] * world) + MVector(points[piece.below(upper)] * world)) / 2.0;
    };
    const auto [start, end] = chordOf(piece);
    debris.endPoints = {midwayDown(start), midwayDown(end)};
}

} // namespace

void makePieceDebris(SlabLaunch& launch, const SlabPiece& piece)
{
    // The mesh must be filled first: placeTexture rewrites its UVs in place, and place reads its
    // damaged points.
    copyMesh(launch.mesh, piece, launch.frame.damage);
    launch.placeTexture();

    ReleasedPiece debris;
    debris.debrisType = DebrisType::Primary;
    debris.rigidFlag = piece.rigidFlag;
    drawVelocities(debris, launch, piece);
    place(debris, launch.mesh.points, piece, launch.frame.world);
    launch.release(debris, piece.uvCenter);
}
