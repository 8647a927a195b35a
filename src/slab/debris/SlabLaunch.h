#pragma once

#include "core/geometry/DebrisMeshBuilder.h"
#include "core/math/ShuffledRandom.h"
#include "exchange/DebrisData.h"
#include "slab/RockSettings.h"
#include "slab/SlabLayers.h"
#include "slab/SlabPiece.h"

#include <maya/MMatrix.h>
#include <maya/MPoint.h>
#include <maya/MVector.h>

/// Where a slab is, and how it has moved, in one frame step.
struct SlabFrame {
    MMatrix world;       ///< from the deform layer's object space
    MMatrix damage;      ///< applied to debris before `world`
    MMatrix damageWorld; ///< both together
    MMatrix sourceScale;
    MVector travel; ///< of the slab's origin since the step before
    double framesPerSecond = 1;
    double inverseTimeStep = 1; ///< 1 when time has not advanced
};

/// What whole pieces and secondary debris have in common as they leave the slab in one frame step.
///
/// Every random number is drawn even when its amount is 0, so that changing one setting leaves the motion of all other
/// debris as it was. For the same reason the order of the draws must never change.
struct SlabLaunch {
    const RockSettings& settings;
    const SlabLayers& layers;
    const SlabRange& range;
    const SlabFrame& frame;
    ShuffledRandom& random;
    DebrisMeshBuilder& mesh; ///< of the piece in the making
    DebrisData& released;

    double draw() { return random.next(); }

    /// Three draws: each component lies evenly within half of `amount` from 0.
    MVector drawSpread(double amount);

    /// Three draws: the unit vector along `direction`, jittered, in world space, plus the inherited motion.
    MVector drawTrajectory(const MVector& direction, const DebrisLaunchSettings& launch);

    /// One draw: a distance covered in this step plus the inherited motion, varied.
    double drawStepLength(double distance, const DebrisLaunchSettings& launch);

    /// Turns the mesh's surface parameters into texture coordinates.
    void placeTexture();

    /// Completes a piece that has its places and velocities, and adds it to the released debris with the mesh.
    void release(ReleasedPiece& piece, SlabUV centre);
};

/// The way debris leaves at `uv`, before any randomness: the layer's movement there or its normal, by the option.
/// The pressure options take `pressureLayer`.
struct SlabHeading {
    const Surface* layer = nullptr;
    MVector direction;
};

SlabHeading headingAt(SlabUV uv, SlabTrajectoryOption option, const SlabLayers& layers, const Surface* pressureLayer);

/// A layer that has moved less than this gives no direction.
inline constexpr double shortestHeading = 0.001;

/// Adds a piece, as it now lies, to the released debris. It leaves as fast as its layer was moving, and the ends of its
/// longest chord, which become its two particles, spin it by the difference in their deformation. Seven draws.
void makePieceDebris(SlabLaunch& launch, const SlabPiece& piece);
