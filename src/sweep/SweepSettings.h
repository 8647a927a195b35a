#pragma once

#include "core/DebrisLaunchSettings.h"
#include "core/secondary/SecondaryDebrisSettings.h"
#include "exchange/DebrisSettings.h"

#include <maya/MVector.h>

#include <vector>

// Distances are in internal units, times in frames of the UI time unit.

enum class SweepCutsOption : short { RandomCuts, TriCut, ArrayCuts };
enum class SweepCapOption : short { SinglePolygon, CenterPoint, Tessellate };
enum class SweepRecoilOption : short { Off, OnDelta, OnSnap };
enum class SweepTensileOption : short { Deform, Pressure };
enum class SweepTrajectoryOption : short { DeformDelta, DeformNormal, PressureDelta, PressureNormal };

/// Lengths are counted in sections, and are at least 1.
struct SweepCutSettings {
    SweepCutsOption option = SweepCutsOption::RandomCuts;
    int firstCut = 2;
    int secondCut = 2;
    int thirdCut = 2;
    int minRandomCut = 1;
    int maxRandomCut = 5;
    /// The sections after which a piece ends.
    std::vector<int> arrayCut;

    bool operator==(const SweepCutSettings&) const = default;
};

struct SweepCrackSettings {
    /// Gives the rings the crack vertices too, so that the skin is all quads.
    bool quad = false;
    /// How much of the gap between two rings a crack line may wander over.
    double depth = 0.2;
    /// Crack vertices per unit of the profile's edges, measured in its object space.
    double perLength = 1.0;

    bool operator==(const SweepCrackSettings&) const = default;
};

struct SweepCapSettings {
    SweepCapOption option = SweepCapOption::CenterPoint;
    bool top = true;
    bool bottom = true;
    /// Closes the pieces at their crack lines.
    bool interior = true;

    bool operator==(const SweepCapSettings&) const = default;
};

/// What is read once, when the sweep is built and cut.
struct SweepBuildSettings {
    /// Extra sections in each span of the rail curve.
    int subDividePath = 0;
    /// The first piece never breaks off.
    bool stickyBase = false;
    SweepCutSettings cuts;
    SweepCrackSettings cracks;
    SweepCapSettings caps;
    DebrisRigidSettings rigid{.solverDelay = 2};
    PieceStandIn standIn = PieceStandIn::Hull;

    bool operator==(const SweepBuildSettings&) const = default;
};

struct SweepRailSettings {
    /// The rail bends as a chain of joints instead of lying on the deform layer.
    bool bend = false;
    /// How far a joint turns towards the deform layer, per unit of displacement.
    double bendMagnitude = 0.2;
    /// Height of the rail above the control surface.
    double normalOffset = 0.0;
    /// Leans a sweep that does not bend; 1 stands it up along the surface normal.
    double angleOffset = 0.0;

    bool operator==(const SweepRailSettings&) const = default;
};

struct SweepRecoilSettings {
    SweepRecoilOption option = SweepRecoilOption::Off;
    /// The displacement that starts the recoil.
    double delta = 0.2;
    float magnitude = 0.0f;
    /// 1 is about one swing in 24 frames.
    float frequency = 1.0f;
    /// The fader is the whole motion, not only the envelope of a swing.
    bool useGraph = false;

    bool operator==(const SweepRecoilSettings&) const = default;
};

/// In degrees, about the profile's Y and X axes.
struct SweepEndTilt {
    double horizontal = 0.0;
    double vertical = 0.0;

    bool operator==(const SweepEndTilt&) const = default;
};

struct SweepEndSettings {
    bool tilted = false;
    SweepEndTilt bottom;
    SweepEndTilt top;

    bool operator==(const SweepEndSettings&) const = default;
};

struct SweepTextureAxis {
    /// Spaces the coordinates by true distance instead of equally from point to point.
    bool even = true;
    float offset = 0.0f;
    float length = 1.0f;
    /// Texture length per unit of distance.
    float step = 0.1f;
    /// Which of length and step follows from the other.
    bool lengthFromStep = false;

    bool operator==(const SweepTextureAxis&) const = default;
};

struct SweepTextureSettings {
    SweepTextureAxis u;
    SweepTextureAxis v;

    bool operator==(const SweepTextureSettings&) const = default;
};

struct SweepReleaseSettings {
    bool enabled = true;
    /// Nothing breaks off in this frame, though secondary debris still comes.
    bool hold = false;
    /// The displacement that a piece withstands.
    double tensile = 1.0;
    SweepTensileOption tensileOption = SweepTensileOption::Deform;
    SweepTrajectoryOption trajectory = SweepTrajectoryOption::DeformDelta;
    /// How pieces leave the sweep.
    DebrisLaunchSettings launch;
    /// Pieces are handed to the rigid-body solver rather than to particles.
    bool rigid = true;

    bool operator==(const SweepReleaseSettings&) const = default;
};

/// What is read again in every frame.
struct SweepFrameSettings {
    /// Off leaves only the rail: no mesh and no debris.
    bool meshEnabled = true;
    int seed = 7;
    SweepRailSettings rail;
    SweepRecoilSettings recoil;
    SweepEndSettings ends;
    SweepTextureSettings texture;
    SweepReleaseSettings release;
    SecondaryDebrisSettings secondaryDebris;

    const DebrisLaunchSettings& launchOf(DebrisType type) const
    {
        return type == DebrisType::Primary ? release.launch : secondaryDebris.launch;
    }
    bool isRigid(DebrisType type) const { return type == DebrisType::Primary ? release.rigid : secondaryDebris.rigid; }

    bool operator==(const SweepFrameSettings&) const = default;
};

struct SweepSettings {
    SweepBuildSettings build;
    SweepFrameSettings frame;

    bool operator==(const SweepSettings&) const = default;
};
