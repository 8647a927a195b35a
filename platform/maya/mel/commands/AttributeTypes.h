#pragma once

#include "graph/Attribute.h"

/// How MEL sees an attribute: its type by name, its numbers in the UI units.
namespace host::mel {

/// Distances and angles between the API's units and the UI's; other numbers stay as they are.
double toUiUnits(const Attribute& attribute, const host::Value& value);
/// Also makes a time of a number.
host::Value fromUiUnits(const Attribute& attribute, double number);
/// Booleans, enums and whole numbers.
bool isIntegral(const Attribute& attribute);

/// From "doubleLinear" or "string"; an unknown name is an Error.
AttributeKind attributeKindNamed(const std::string& name);
MFnData::Type dataTypeNamed(const std::string& name);

} // namespace host::mel
