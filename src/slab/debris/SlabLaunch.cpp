#include "slab/debris/SlabLaunch.h"

#include "exchange/StandInBox.h"
#include "slab/SlabTexture.h"

#include <maya/MEulerRotation.h>
#include <maya/MQuaternion.h>

namespace {

/// The turn of the line between a piece's two ends in one second.
MVector rotationRateOf(const ReleasedPiece& piece)
{
    const MVectorArray& ends = piece.particlePositions;
    const MVectorArray& velocities = piece.particleVelocities;
    const MQuaternion turn(ends[0] - ends[1], (ends[0] + velocities[0]) - (ends[1] + velocities[1]));
    return turn.asEulerRotation().asVector();
}

} // namespace

MVector SlabLaunch::drawSpread(double amount)
{
    MVector spread;
    spread.x = amount * 0.5 - draw() * amount;
    spread.y = amount * 0.5 - draw() * amount;
    spread.z = amount * 0.5 - draw() * amount;
    return spread;
}

MVector SlabLaunch::drawTrajectory(const MVector& direction, const SlabLaunchSettings& launch)
{
    const MVector jittered = direction.normal() + drawSpread(launch.randomTrajectory);
    return jittered * frame.damageWorld + frame.travel * launch.inheritedMotion;
}

double SlabLaunch::drawStepLength(double distance, const SlabLaunchSettings& launch)
{
    const double length = distance + (frame.travel * launch.inheritedMotion).length();
    return length + (length * launch.randomVelocity * 0.5 - draw() * length * launch.randomVelocity);
}

void SlabLaunch::placeTexture()
{
    const SlabTexture texture(range, settings.texture);
    for (unsigned i = 0; i < mesh.uValues.length(); ++i) {
        mesh.uValues[i] = texture.placeU(mesh.uValues[i]);
        mesh.vValues[i] = texture.placeV(mesh.vValues[i]);
    }
}

void SlabLaunch::release(ReleasedPiece& piece, SlabUV centre)
{
    piece.startVelocity *= frame.sourceScale;
    for (unsigned end = 0; end < piece.particleVelocities.length(); ++end)
        piece.particleVelocities[end] *= frame.sourceScale;
    piece.pivot = piece.startPosition - piece.startVelocity / frame.framesPerSecond;
    piece.rotationStep = piece.rotationRate = rotationRateOf(piece);

    piece.pieceU = static_cast<float>(centre.u);
    piece.pieceV = static_cast<float>(centre.v);
    piece.sourceMatrix = frame.world;
    piece.particleMode = ParticleMode::Pair;
    piece.rigid = settings.rigidBody;
    piece.standInOption = settings.standIn;
    if (piece.standInOption == PieceStandIn::Box)
        fitStandInBox(piece, mesh.points);
    released.appendPiece(piece, mesh);
}

SlabHeading headingAt(SlabUV uv, SlabTrajectoryOption option, const SlabLayers& layers, const Surface* pressureLayer)
{
    using enum SlabTrajectoryOption;
    const Surface* layer = option == PressureDelta || option == PressureNormal ? pressureLayer : layers.deform;
    if (option == DeformDelta || option == PressureDelta)
        return {layer, pointAt(*layer, uv) - pointAt(*layers.source, uv)};
    return {layer, normalAt(*layer, uv)};
}
