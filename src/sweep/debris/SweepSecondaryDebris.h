#pragma once

#include "sweep/SweepSettings.h"
#include "sweep/debris/SweepMotion.h"
#include "sweep/mesh/SweepPiece.h"
#include "sweep/mesh/SweepUV.h"

#include <maya/MMatrix.h>
#include <maya/MPoint.h>
#include <maya/MVector.h>

#include <array>
#include <span>

class DebrisMeshBuilder;
class ShuffledRandom;
class VoRail;

/// Makes the secondary debris that comes off one piece: random wedges, placed on the rail near its crack
/// lines.
class SweepSecondaryDebrisMaker {
public:
    /// The debris takes its colour from one of the first `uvChoices` corners of the piece, whose UVs lie in `uvs`.
    SweepSecondaryDebrisMaker(const VoRail& rail, const SweepPiece& piece, std::span<const SweepUV> uvs, int uvChoices,
                              ShuffledRandom& random);

    /// Fills `mesh` with the next secondary debris, in the deform layer's object space.
    SweepEnds make(DebrisMeshBuilder& mesh);

private:
    struct Placement {
        MPoint position;
        MPoint restPosition;
    };

    SweepUV drawUV();
    MMatrix drawScaleAndOrientation();
    Placement drawPlacement();

    const VoRail& m_rail;
    const SecondaryDebrisSettings& m_settings;
    const SweepPiece& m_piece;
    std::span<const SweepUV> m_uvs;
    int m_uvChoices = 1;
    ShuffledRandom& m_random;
};
