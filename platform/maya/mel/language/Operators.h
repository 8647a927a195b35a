#pragma once

#include "mel/language/Syntax.h"

namespace host::mel {

/// The operands meet in the wider of their types: int, float, vector, string. Ints wrap around.
Value operate(syntax::Operator operation, const Value& left, const Value& right);
Value negated(const Value& value);

double dot(const Vector& a, const Vector& b);
Vector cross(const Vector& a, const Vector& b);

} // namespace host::mel
