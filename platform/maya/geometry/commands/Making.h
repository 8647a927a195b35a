#pragma once

#include "geometry/ShapeNodes.h"
#include "graph/Dag.h"
#include "graph/Edits.h"
#include "mel/Command.h"

/// What the commands that make geometry share. None of them keeps construction history.
namespace host::mel {

inline constexpr Flag NameFlag{"n", "name", "s"};
inline constexpr Flag HistoryFlag{"ch", "constructionHistory", "b"};
inline constexpr Flag AxisFlag{"ax", "axis", "fff"};
inline constexpr Flag DegreeFlag{"d", "degree", "i"};

// Each of these refuses a value that cannot make geometry.
double positiveNumber(const Arguments& arguments, std::string_view flag, double fallback);
/// Given in UI units; the result and the fallback are in centimetres.
double positiveLength(const Arguments& arguments, std::string_view flag, double fallback);
int divisions(const Arguments& arguments, std::string_view flag, int fallback, int least = 1);
/// Cubic unless given.
int degreeFrom(const Arguments& arguments, std::string_view flag);
/// Turns `own`, the axis that a primitive is made about, the shortest way to the direction that the flag gives.
MMatrix turnedTo(const Arguments& arguments, std::string_view flag, const MVector& own, const Vector& fallback);

/// Undoably makes a transform and a shape that holds the geometry, and selects the transform.
template <class Geometry>
Node& addShape(const Arguments& arguments, const std::string& stem, Geometry geometry, Node* parent = nullptr)
{
    Node& transform = edit::createNode("transform", arguments.text("name", stem + "#"), parent);
    Node& shape = edit::createNode(kindOf<Geometry>.nodeType, shapeNameFor(transform.name()), &transform);
    edit::setValue(shape.plug(*shapeAttributes<Geometry>.input), makeRef<DataOf<Geometry>>(std::move(geometry)));
    edit::select({{&transform}});
    return transform;
}

/// The end of a primitive's command, whose result is a list of the nodes made.
template <class Geometry>
Value addPrimitive(const Arguments& arguments, const std::string& stem, Geometry geometry, const MMatrix& placement)
{
    arguments.expectOperands(0);
    geometry.transform(placement);
    return Strings{addShape(arguments, stem, std::move(geometry)).name()};
}

} // namespace host::mel
