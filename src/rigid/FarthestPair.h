#pragma once

#include <maya/MPoint.h>
#include <maya/MPointArray.h>

#include <optional>
#include <utility>

/// The two points that lie farthest apart, the earlier one first; of equal pairs, the earliest. There is none unless
/// two of the points differ.
std::optional<std::pair<MPoint, MPoint>> farthestPair(const MPointArray& points);
