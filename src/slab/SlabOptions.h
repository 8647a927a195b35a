#pragma once

// The Slab node's enumerations. The numbers are those of the attributes' fields, and so of saved scenes.

enum class SlabMeshType : short { Simple, HardQuads, SoftQuads };

constexpr bool hasQuads(SlabMeshType type)
{
    return type == SlabMeshType::HardQuads || type == SlabMeshType::SoftQuads;
}

enum class SlabFractureOption : short { Boxes, Map, File };

/// The direction in which the box pattern carries an overhanging box into the next band, like brickwork.
enum class SlabBoxWrap : short { None, AlongU, AlongV };

/// Where a region (rigid, sticky, cracks, release) comes from. Only sticky and release regions can be animated.
enum class SlabRegionOption : short { None, All, Map, File, AnimatedMap };

/// The layer whose distance from the source surface releases pieces.
enum class SlabTensileOption : short { Deform, Pressure };

enum class SlabTrajectoryOption : short { DeformDelta, DeformNormal, PressureDelta, PressureNormal };

enum class SlabSnapOption : short { OffsetDelta, TangentDelta, ReleaseMapOnly };

/// What makes a rigidly moving piece come apart from its neighbours.
enum class SlabUnshareOption : short { DebrisAngle, DebrisDelta };

/// What places the rows of vertices on the side walls.
enum class SlabProfileOption : short { EdgeBevel, OuterRamp, InnerRamp };

enum class TopoBlendMode : short { None, BeforeOnly, AfterOnly, ControlledAdd, ControlledSwap };

enum class TopoBlendControl : short { Deform, Pressure, Cracks, Secondary };

enum class TopoOption : short { None, Map, AnimatedMap, File };
