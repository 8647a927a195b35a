/*
 * Translates between the graph's attributes and the way MEL speaks of them. Type names are looked
 * up in two constant tables through the shared codeNamed, which fails on an unknown name. Numbers
 * are converted between internal and UI units according to the attribute's kind, with time handled
 * apart when a number comes in.
 */
#include "mel/commands/AttributeTypes.h"

#include "mel/Error.h"
#include "mel/Text.h"

#include <algorithm>

namespace host::mel {
namespace {

template <class Code>
using Named = std::pair<std::string_view, Code>;

// Names are compared exactly, so "Long" is unknown. Being listed only makes a name known: addAttr
// still refuses some of these kinds after the lookup.
constexpr Named<AttributeKind> Kinds[] = {{"bool", AttributeKind::Boolean},
                                          {"short", AttributeKind::Short},
                                          {"long", AttributeKind::Long},
                                          {"float", AttributeKind::Float},
                                          {"double", AttributeKind::Double},
                                          {"enum", AttributeKind::Enum},
                                          {"doubleLinear", AttributeKind::Distance},
                                          {"doubleAngle", AttributeKind::Angle},
                                          {"time", AttributeKind::Time},
                                          {"matrix", AttributeKind::Matrix},
                                          {"typed", AttributeKind::Typed},
                                          {"generic", AttributeKind::Generic},
                                          {"message", AttributeKind::Message},
                                          {"compound", AttributeKind::Compound}};

// "matrix" is in both tables on purpose of the flags that use them: -attributeType looks in Kinds
// and -dataType looks here.
constexpr Named<MFnData::Type> DataTypes[] = {{"string", MFnData::kString},
                                              {"matrix", MFnData::kMatrix},
                                              {"Int32Array", MFnData::kIntArray},
                                              {"doubleArray", MFnData::kDoubleArray},
                                              {"vectorArray", MFnData::kVectorArray},
                                              {"componentList", MFnData::kComponentList},
                                              {"mesh", MFnData::kMesh},
                                              {"nurbsSurface", MFnData::kNurbsSurface},
                                              {"nurbsCurve", MFnData::kNurbsCurve}};

// Taking the table by reference to an array lets the compiler deduce its length, so rows can be
// added without updating a count.
template <class Code, std::size_t Count>
Code codeNamed(const Named<Code> (&table)[Count], const std::string& name)
{
    const auto row = std::ranges::find(table, name, &Named<Code>::first);
    // Has to be tested before the row is read, as the end of the table is not a row.
    if (row == std::end(table))
        fail("Unknown type " + inQuotes(name) + ".");
    return row->second;
}

} // namespace

double toUiUnits(const Attribute& attribute, const host::Value& value)
{
    // The attribute's kind chooses the conversion; the value supplies only the number.
    return internalToUi(attribute.kind, value.number());
}

host::Value fromUiUnits(const Attribute& attribute, double number)
{
    // The number is read in the current UI time unit and keeps that unit: 30 becomes 30 frames at
    // 24 a second, or 1.25 seconds, when the unit is kFilm.
    if (attribute.kind == AttributeKind::Time)
        return MTime(number, MTime::uiUnit());
    return uiToInternal(attribute.kind, number);
}

bool isIntegral(const Attribute& attribute)
{
    // Relies on the order of AttributeKind: a kind declared before Long counts as integral, so a
    // fractional kind must be placed after it. Enum is tested by name.
    return attribute.kind <= AttributeKind::Long || attribute.kind == AttributeKind::Enum;
}

AttributeKind attributeKindNamed(const std::string& name)
{
    return codeNamed(Kinds, name);
}

MFnData::Type dataTypeNamed(const std::string& name)
{
    return codeNamed(DataTypes, name);
}

} // namespace host::mel
