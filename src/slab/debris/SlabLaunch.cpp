/*
 * Holds the steps that debris goes through on leaving the slab: random spread, trajectory and step
 * length, texture placement, and the completion of the record that joins the released debris. The
 * makers fill the shared mesh, draw velocities and set the positions of two end particles, then
 * call release, which scales the velocities and derives pivot and rotation from them. Whole pieces
 * are made here too, by makePieceDebris. The draws advance one shared generator, so the order of
 * the calls decides which debris gets which number.
 */
#include "slab/debris/SlabLaunch.h"

#include "core/math/Conversions.h"
#include "slab/SlabTexture.h"

#include <maya/MEulerRotation.h>
#include <maya/MQuaternion.h>

#include <algorithm>
#include <array>
#include <utility>

namespace {

/// The turn of the line between a piece's two ends in one second.
MVector rotationRateOf(const ReleasedPiece& piece)
{
    // Needs both ends' positions and velocities. Motion common to the two cancels out, and the
    // quaternion takes the shortest arc, so a turn of more than half a circle is not told apart
    // from a shorter one. Ends at x = 1 and x = -1 with velocities of 1 and -1 along y turn the
    // line from (2, 0, 0) to (2, 2, 0), which is 45 degrees about z, or about 0.785.
    const MVectorArray& ends = piece.particlePositions;
    const MVectorArray& velocities = piece.particleVelocities;
    const MQuaternion turn(ends[0] - ends[1], (ends[0] + velocities[0]) - (ends[1] + velocities[1]));
    return turn.asEulerRotation().asVector();
}

/// The chord's two ends, as upper-layer vertices.
std::array<int, 2> chordOf(const SlabPiece& piece)
{
    // Subtracting one layer's vertex count takes the lower end to the upper vertex with the same
    // place in its layer.
    return {piece.chordStart, piece.chordEnd - piece.layerVertexCount()};
}

// Points and rest points get the damage matrix here, but not yet the world matrix; normals are
// copied as they are. The UVs stay surface parameters until placeTexture runs.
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
    // headingAt also returns the layer it used, so that the fallback normal comes from the
    // pressure layer under a pressure option. A length of exactly shortestHeading falls back as
    // well.
    return direction.length() > shortestHeading ? direction : normalAt(*layer, piece.uvCenter);
}

/// One end moves at the piece's speed, and the other is faster by its greater share of the deformation.
std::array<double, 2> endSpeeds(const SlabLaunch& launch, const SlabPiece& piece, double speed)
{
    const Surface& control = launch.layers.control(launch.settings.release.tensileOption);
    const auto [start, end] = chordOf(piece);
    const double deltaA = launch.layers.deltaAt(control, piece.vertexParams[start]);
    const double deltaB = launch.layers.deltaAt(control, piece.vertexParams[end]);
    // Without deformation at the ends there are no shares to divide by, and the piece leaves
    // without any spin from this source.
    if (deltaA + deltaB == 0)
        return {speed, speed};

    const double inheritedRotation = launch.settings.debris.launch.inheritedRotation;
    const double speedA = deltaA / (deltaA + deltaB) * inheritedRotation * speed;
    const double speedB = deltaB / (deltaA + deltaB) * inheritedRotation * speed;
    // With an inherited rotation of 0 both shares are 0 and the shortfall is the full speed, so
    // both ends end up at `speed`.
    const double shortfall = std::max(speed - speedA, speed - speedB);
    return {speedA + shortfall, speedB + shortfall};
}

void drawVelocities(ReleasedPiece& debris, SlabLaunch& launch, const SlabPiece& piece)
{
    const DebrisLaunchSettings& settings = launch.settings.debris.launch;
    const MVector direction = launch.drawTrajectory(directionOf(launch, piece), settings).normal();
    // Turns the distance of one step into a speed per second: 0.5 units at 24 frames per second,
    // with damping and inverse step of 1, gives 12.
    const double speed = settings.damping * launch.drawStepLength(piece.distance.gain(), settings) *
                         launch.frame.framesPerSecond * launch.frame.inverseTimeStep;
    const MVector spin = launch.drawSpread(settings.randomRotation);

    const auto [speedA, speedB] = endSpeeds(launch, piece, speed);
    const MVector a(piece.points[piece.chordStart]);
    const MVector b(piece.points[piece.chordEnd]);
    const MVector middle = (a + b) / 2.0;
    debris.startVelocity = direction * speed;
    debris.particleVelocities.append(direction * speedA + ((middle - a) ^ spin));
    debris.particleVelocities.append(direction * speedB + ((middle - b) ^ spin));
}

/// Places the piece and its ends in the world, and centres the mesh on the middle of the chord.
void place(ReleasedPiece& debris, MPointArray& points, const SlabPiece& piece, const MMatrix& world)
{
    const MPoint a = points[piece.chordStart];
    const MPoint b = points[piece.chordEnd];
    const MVector middle = (MVector(a) + MVector(b)) / 2.0;
    // A difference of points is a vector, which the matrix turns and scales but does not
    // translate. The middle below is made a point again so that it does get the translation.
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

MVector SlabLaunch::drawSpread(double amount)
{
    MVector spread;
    // One draw per statement keeps the order x, y, z fixed. With an amount of 2, a draw of 0.25
    // gives 0.5.
    spread.x = amount * 0.5 - draw() * amount;
    spread.y = amount * 0.5 - draw() * amount;
    spread.z = amount * 0.5 - draw() * amount;
    return spread;
}

MVector SlabLaunch::drawTrajectory(const MVector& direction, const DebrisLaunchSettings& launch)
{
    const MVector jittered = direction.normal() + drawSpread(launch.randomTrajectory);
    // The sum is not a unit vector. Callers normalise it for the direction, and secondary debris
    // may also use its length as a distance.
    return jittered * frame.damageWorld + frame.travel * launch.inheritedMotion;
}

double SlabLaunch::drawStepLength(double distance, const DebrisLaunchSettings& launch)
{
    // The inherited motion counts by its length alone, so travel against the debris still adds
    // speed. A distance of 3 with an inherited length of 1 makes 4, which a randomVelocity of 0.5
    // varies between 3 and 5.
    const double length = distance + (frame.travel * launch.inheritedMotion).length();
    return length + (length * launch.randomVelocity * 0.5 - draw() * length * launch.randomVelocity);
}

void SlabLaunch::placeTexture()
{
    // Overwrites the values, so it may run only once on each filling of the mesh.
    const SlabTexture texture(range, settings.texture);
    for (unsigned i = 0; i < mesh.uValues.length(); ++i) {
        mesh.uValues[i] = texture.placeU(mesh.uValues[i]);
        mesh.vValues[i] = texture.placeV(mesh.vValues[i]);
    }
}

void SlabLaunch::release(ReleasedPiece& piece, SlabUV centre)
{
    // Scaling comes first, because the pivot and the rotation below are computed from the scaled
    // velocities.
    piece.startVelocity *= frame.sourceScale;
    for (unsigned end = 0; end < piece.particleVelocities.length(); ++end)
        piece.particleVelocities[end] *= frame.sourceScale;
    // The pivot lies one frame's travel behind the start: at 24 frames per second, a velocity of
    // 12 puts it 0.5 units back.
    piece.pivot = piece.startPosition - piece.startVelocity / frame.framesPerSecond;
    piece.rotationStep = piece.rotationRate = rotationRateOf(piece);

    piece.pieceU = static_cast<float>(centre.u);
    piece.pieceV = static_cast<float>(centre.v);
    piece.sourceMatrix = frame.world;
    piece.particleMode = ParticleMode::Pair;
    piece.rigid = settings.rigidBody;
    piece.setStandIn(settings.standIn, mesh.points);
    released.appendPiece(piece, mesh);
}

SlabHeading headingAt(SlabUV uv, SlabTrajectoryOption option, const SlabLayers& layers, const Surface* pressureLayer)
{
    using enum SlabTrajectoryOption;
    // `pressureLayer` is read only under the two pressure options, and must then not be null.
    const Surface* layer = option == PressureDelta || option == PressureNormal ? pressureLayer : layers.deform;
    if (option == DeformDelta || option == PressureDelta)
        return {layer, pointAt(*layer, uv) - pointAt(*layers.source, uv)};
    return {layer, normalAt(*layer, uv)};
}

void makePieceDebris(SlabLaunch& launch, const SlabPiece& piece)
{
    copyMesh(launch.mesh, piece, launch.frame.damage);
    launch.placeTexture();

    ReleasedPiece debris;
    debris.debrisType = DebrisType::Primary;
    debris.rigidFlag = piece.rigidFlag;
    // Draws from the piece's own points, so it does not depend on the mesh; place and release do,
    // and release also needs the particles that these two calls append.
    drawVelocities(debris, launch, piece);
    place(debris, launch.mesh.points, piece, launch.frame.world);
    launch.release(debris, piece.uvCenter);
}
