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

/// Makes the splinters that come off one piece: random triangular prisms, placed on the rail near its crack lines.
class SweepChipMaker {
public:
    /// The chips take their colour from one of the first `uvChoices` corners of the piece, whose UVs lie in `uvs`.
    SweepChipMaker(const VoRail& rail, const SweepPiece& piece, std::span<const SweepUV> uvs, int uvChoices,
                   ShuffledRandom& random);

    /// Fills `mesh` with the next chip, in the deform layer's object space.
    SweepEnds make(DebrisMeshBuilder& mesh);

private:
    /// The bottom triangle, then the top one.
    using Prism = std::array<MVector, 6>;

    struct Placement {
        MPoint position;
        MPoint restPosition;
    };

    Prism drawShape();
    SweepUV drawUV();
    MMatrix drawScaleAndOrientation();
    Placement drawPlacement();

    const VoRail& m_rail;
    const SweepChipSettings& m_settings;
    const SweepPiece& m_piece;
    std::span<const SweepUV> m_uvs;
    int m_uvChoices = 1;
    ShuffledRandom& m_random;
};
