#pragma once

#include "core/geometry/FaceKind.h"

#include <vector>

/// The consecutive sections that make up one piece, both ends included.
struct SweepSectionRun {
    int first = 0;
    int last = 0;

    bool operator==(const SweepSectionRun&) const = default;
};

/// A sweep's faces share their kinds, and so their shading groups, with a slab's.
namespace SweepFaceKind {
inline constexpr FaceKind Skin = FaceKind::Upper;
inline constexpr FaceKind CutCap = FaceKind::InnerSide;
inline constexpr FaceKind EndCap = FaceKind::OuterSide;
} // namespace SweepFaceKind

struct SweepFace {
    /// The face's number among all faces of the sweep. It stays when other pieces leave.
    int id = 0;
    int cornerCount = 0;
    FaceKind kind = SweepFaceKind::Skin;
    /// False for a cut cap that still lies against its neighbour.
    bool exterior = true;
};

struct SweepCorner {
    /// Index into the piece's `vertexList`.
    int vertex = 0;
    /// Index into the UVs of the whole sweep.
    int uv = 0;
};

struct SweepFaceRange {
    int first = 0;
    int count = 0;
};

/// The topology of one piece. It is fixed by the cut; only the sweep's points move.
struct SweepPiece {
    SweepSectionRun sections;
    bool released = false;

    /// The piece's vertices as indices into the points of the whole sweep, row by row from the bottom. For a closed
    /// profile, the centres of the bottom and top cap come last.
    std::vector<int> vertexList;
    std::vector<SweepFace> faces;
    /// Face after face.
    std::vector<SweepCorner> corners;
    SweepFaceRange bottomCap;
    SweepFaceRange topCap;
};
