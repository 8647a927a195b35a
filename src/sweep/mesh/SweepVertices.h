#pragma once

#include "sweep/SweepSettings.h"
#include "sweep/mesh/SweepPiece.h"
#include "sweep/mesh/SweepProfile.h"
#include "sweep/mesh/SweepRings.h"
#include "sweep/mesh/SweepTexture.h"
#include "sweep/mesh/SweepUV.h"

#include <maya/MPoint.h>

#include <span>
#include <vector>

/// A ring or a crack line: a run of points that goes once round the profile, and the run of their UVs.
struct SweepRow {
    int firstPoint = 0;
    int firstUV = 0;
    int size = 0;
    /// The row has the crack vertices between the profile's points.
    bool subdivided = false;
    /// The point that a cap on this row fans out from. The first and last ring have one, and so have the crack lines
    /// of a closed profile.
    int centre = 0;
};

/// Where the UVs start that the caps facing one way share. Each block ends with the UV of the cap's centre.
struct SweepCapUVStarts {
    int plain = 0;
    int subdivided = 0;
};

/// Every point and UV of a sweep in one frame, of released pieces too. The indices are the same in every frame.
struct SweepVertices {
    /// In the control surface's object space.
    std::vector<MPoint> points;
    std::vector<SweepUV> uvs;

    /// Per section.
    std::vector<SweepRow> rings;
    /// Crack k lies between the pieces k and k + 1, and both use its points.
    std::vector<SweepRow> cracks;
    SweepCapUVStarts topCapUVs;
    SweepCapUVStarts bottomCapUVs;
};

/// Completes the rings with a jagged crack line between every two pieces, and with the caps' centres and UVs.
/// Each crack has a seed of its own, so it keeps its shape from frame to frame and only moves with the rings.
SweepVertices buildCrackVertices(const SweepRings& rings, const SweepProfile& profile, const SweepTexture& texture,
                                 std::span<const SweepSectionRun> pieces, const SweepSettings& settings);
