#pragma once

#include "core/DebrisLaunchSettings.h"
#include "core/secondary/SecondaryDebrisSettings.h"
#include "exchange/DebrisSettings.h"
#include "slab/SlabOptions.h"
#include "slab/topology/TopoLayer.h"

#include <maya/MString.h>
#include <maya/MVector.h>

// What the Slab node tells its engine. Lengths are in Maya's internal unit unless said otherwise.

struct SlabBoxSettings {
    int sizeU = 4; ///< in cells, at least 1
    int sizeV = 3;
    SlabBoxWrap wrap = SlabBoxWrap::AlongU;

    bool operator==(const SlabBoxSettings&) const = default;
};

/// Cells along each border of the grid that belong to no piece; none is negative.
struct SlabTrimSettings {
    int startU = 0;
    int endU = 0;
    int startV = 0;
    int endV = 0;

    bool operator==(const SlabTrimSettings&) const = default;
};

/// How the slab is cut into pieces.
struct SlabPatternSettings {
    SlabFractureOption option = SlabFractureOption::Boxes;
    MString file;    ///< an image; each pixel becomes a cell
    MString mapName; ///< a shading node
    int sizeU = 30;  ///< the grid in cells, at least 1
    int sizeV = 30;
    float threshold = 0.5f;          ///< the brightness that parts pieces from cracks
    bool automaticThreshold = false; ///< the mean brightness takes its place
    bool normalize = false;          ///< stretches the brightness to 0..1 first
    bool piecesAreDark = false;
    bool useMinDebrisSize = false;
    int minDebrisPercentage = 50; ///< of the largest cell spacing
    SlabBoxSettings boxes;
    SlabTrimSettings trim;

    bool operator==(const SlabPatternSettings&) const = default;
};

/// The shape of a piece across the slab's thickness.
struct SlabSolidSettings {
    double normalOffset = 0;   ///< from the surface up to the upper layer
    double thickness = 1;      ///< from the upper layer down to the lower
    double texThickness = 0.1; ///< the width of the walls' UV band, in surface parameters
    SlabProfileOption profileOption = SlabProfileOption::EdgeBevel;
    double bevelOffset = 0.1; ///< the share of a wall that each of its two bevels takes
    int bevelSegments = 0;
    int edgeSegments = 0; ///< rows of vertices between the bevels

    bool operator==(const SlabSolidSettings&) const = default;
};

/// Where the parameter range lies in texture space.
struct SlabTexturePlacement {
    float uOffset = 0;
    float vOffset = 0;
    float uLength = 1;
    float vLength = 1;

    bool operator==(const SlabTexturePlacement&) const = default;
};

struct SlabRegionSource {
    SlabRegionOption option = SlabRegionOption::None;
    MString file;
    MString mapName;

    bool operator==(const SlabRegionSource&) const = default;
};

struct SlabMotionSettings {
    SlabUnshareOption unshareOption = SlabUnshareOption::DebrisAngle;
    double sharedTensile = 0.1; ///< the deformation at which welded pieces come apart
    int relaxUpper = 0;         ///< passes over the springs of a soft piece's layer
    int relaxLower = 0;

    bool operator==(const SlabMotionSettings&) const = default;
};

struct SlabCrackSettings {
    bool enabled = false;
    double threshold = 0.5; ///< the distance of the cracks layer at which an outline point cracks
    double upperAmount = 0; ///< parameter units of opening for each unit of that distance
    double lowerAmount = 0;
    bool normalize = false; ///< the opening is a share of the parameter range instead

    bool operator==(const SlabCrackSettings&) const = default;
};

struct SlabReleaseSettings {
    bool enabled = true;
    SlabSnapOption snapOption = SlabSnapOption::OffsetDelta;
    SlabTensileOption tensileOption = SlabTensileOption::Deform;
    double tensile = 1;     ///< the deformation that a piece withstands
    bool edgeDelta = false; ///< measures along the whole outline, not at the centre

    bool operator==(const SlabReleaseSettings&) const = default;
};

struct SlabDebrisSettings {
    SlabTrajectoryOption trajectoryOption = SlabTrajectoryOption::DeformDelta;
    DebrisLaunchSettings launch;

    bool operator==(const SlabDebrisSettings&) const = default;
};

struct RockSettings {
    // Read at a rebuild. A region whose map or file fails has its option changed until the next one.
    SlabMeshType meshType = SlabMeshType::Simple;
    SlabPatternSettings pattern;
    bool optimizeOuterEdges = true;
    bool useSharedVertices = true;
    SlabTexturePlacement texture;
    SlabRegionSource rigidRegion{SlabRegionOption::All, {}, {}};
    SlabRegionSource stickyRegion;
    SlabRegionSource cracksRegion{SlabRegionOption::All, {}, {}};
    SlabRegionSource releaseRegion;
    DebrisRigidSettings rigidBody{.solverDelay = 2};
    PieceStandIn standIn = PieceStandIn::Hull;

    // Read at every evaluation.
    int seed = 7;
    SlabSolidSettings solid;
    SlabMotionSettings motion;
    SlabCrackSettings cracks;
    SlabReleaseSettings release;
    SlabDebrisSettings debris;
    SecondaryDebrisSettings secondaryDebris;

    /// Modes and sources at a rebuild, amounts and ramps at every evaluation.
    TopoLayers topology;
};
