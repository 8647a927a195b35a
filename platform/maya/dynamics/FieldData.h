#pragma once

#include "graph/Plug.h"

namespace host {

/// The children of the compound by which a field learns of the points it acts on, in their order.
enum FieldDataChild : unsigned { FieldPositions, FieldVelocities, FieldMasses, FieldDeltaTime };

/// The elements of the array data in a value; none if it holds no such data.
const std::vector<MVector>& vectorsIn(const Value& value);
const std::vector<double>& numbersIn(const Value& value);

} // namespace host
