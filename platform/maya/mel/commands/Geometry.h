#pragma once

#include "graph/Scene.h"
#include "mel/Value.h"

#include <maya/MMatrix.h>

/// Matrices, control points and components as the general commands meet them.
namespace host::mel {

/// Sixteen numbers, row by row.
Floats numbersOf(const MMatrix& matrix);
MMatrix matrixOf(const Floats& numbers);

/// The CVs or vertices that an item's component names. Any other component is an Error.
std::vector<MVector> controlPoints(const SelectionItem& item, bool inWorld);
/// Undoably puts each of them where the function says.
void moveControlPoints(const SelectionItem& item, bool inWorld, const std::function<MVector(const MVector&)>& moved);

/// Component list data as texts such as "f[0:3]"; none for null data.
Strings componentNames(const MObject& componentList);

} // namespace host::mel
