#pragma once

#include "graph/Attribute.h"

/// How MEL sees an attribute: its type by name, its numbers in the UI units.
namespace host::mel {

double toUiUnits(const Attribute& attribute, const host::Value& value);
host::Value fromUiUnits(const Attribute& attribute, double number);
/// Booleans, enums and whole numbers.
bool isIntegral(const Attribute& attribute);

/// From "doubleLinear" or "string"; an unknown name is an Error.
AttributeKind attributeKindNamed(const std::string& name);
MFnData::Type dataTypeNamed(const std::string& name);

} // namespace host::mel
