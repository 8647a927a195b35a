/*
 * Creates numeric and unit attributes and edits their defaults and limits. Each create method
 * passes createAttribute a callback that builds the attribute from the names it receives. The
 * setters all end in changeNumbers on m_object, which spreads three numbers over the children of a
 * tuple, so single values are first repeated three times. Numeric and unit attributes share the
 * same limit helpers.
 */
#include "graph/api/AttributeCreation.h"

#include <maya/MFnNumericAttribute.h>
#include <maya/MFnUnitAttribute.h>

using namespace host;

namespace {

using Limit = std::optional<double> Attribute::*;

// Holds single numbers only; the triple types are handled in create before this table is searched.
constexpr std::pair<MFnNumericData::Type, AttributeKind> numericKinds[] = {
    {MFnNumericData::kBoolean, AttributeKind::Boolean},
    {MFnNumericData::kShort, AttributeKind::Short},
    {MFnNumericData::kLong, AttributeKind::Long},
    {MFnNumericData::kFloat, AttributeKind::Float},
    {MFnNumericData::kDouble, AttributeKind::Double}};

constexpr std::pair<MFnUnitAttribute::Type, AttributeKind> unitKinds[] = {
    {MFnUnitAttribute::kAngle, AttributeKind::Angle},
    {MFnUnitAttribute::kDistance, AttributeKind::Distance},
    {MFnUnitAttribute::kTime, AttributeKind::Time}};

// Searches a table for the wanted type and throws when it is absent. Callers run it inside the
// createAttribute callback.
template <class Type, std::size_t Size>
AttributeKind kindOf(const std::pair<Type, AttributeKind> (&table)[Size], Type wanted)
{
    for (const auto& [type, kind] : table)
        if (type == wanted)
            return kind;
    throw Error("The attribute type is not supported.");
}

/// Calls `change(attribute, number)` for the attribute itself, or for each child of a tuple with its own number.
template <class Change>
MStatus changeNumbers(const MObject& object, const MVector& numbers, Change&& change)
{
    return tell<Attribute>(object, [&](Attribute& attribute) {
        // A plain number takes x and ignores y and z. A tuple has no number of its own, so only
        // its children change.
        if (!attribute.isTuple)
            change(attribute, numbers.x);
        // The child's position picks the component: with (1, 2, 3), the child at position 0 gets 1
        // and the one at position 2 gets 3.
        for (const Ref<Attribute>& child : attribute.children)
            change(*child, numbers[child->position]);
    });
}

// The member pointer selects which limit to write, so one function serves minimum, maximum and
// both soft limits.
MStatus setLimit(const MObject& object, Limit limit, const MVector& numbers)
{
    return changeNumbers(object, numbers, [&](Attribute& attribute, double number) { attribute.*limit = number; });
}

MStatus setLimit(const MObject& object, Limit limit, double number)
{
    // Repeats the number so that every child of a tuple gets the same limit: 2 becomes (2, 2, 2).
    return setLimit(object, limit, MVector(number, number, number));
}

} // namespace

MObject MFnNumericAttribute::create(const MString& fullName, const MString& briefName, MFnNumericData::Type unitType,
                                    double defaultValue, MStatus* status)
{
    return createAttribute(*this, fullName, briefName, status, [&](const char* name, const char* shortName) {
        // The single default applies to each component of a triple, so 0.5 gives (0.5, 0.5, 0.5).
        const MVector defaults(defaultValue, defaultValue, defaultValue);
        if (unitType == MFnNumericData::k3Float)
            return attribute::triple(AttributeKind::Float, name, shortName, defaults, "012");
        if (unitType == MFnNumericData::k3Double)
            return attribute::triple(AttributeKind::Double, name, shortName, defaults, "012");
        return attribute::number(kindOf(numericKinds, unitType), name, shortName, defaultValue);
    });
}

// Builds a tuple from two or three existing numeric attributes. The first two are required; a null
// child3 means a pair.
MObject MFnNumericAttribute::create(const MString& fullName, const MString& briefName, const MObject& child1,
                                    const MObject& child2, const MObject& child3, MStatus* status)
{
    return createAttribute(*this, fullName, briefName, status, [&](const char* name, const char* shortName) {
        std::vector<Ref<Attribute>> children = {objectAs<Attribute>(child1), objectAs<Attribute>(child2)};
        if (!child3.isNull())
            children.emplace_back(objectAs<Attribute>(child3));
        // An object that is not an attribute has become a null Ref by now, so this check catches
        // it along with non-numeric children.
        for (const Ref<Attribute>& child : children)
            require(child && child->isNumeric());
        const auto tuple = attribute::compound(name, shortName, children);
        // Set so that changeNumbers passes values on to the children and
        // MFnCompoundAttribute::addChild refuses further ones.
        tuple->isTuple = true;
        return tuple;
    });
}

MObject MFnNumericAttribute::createColor(const MString& fullName, const MString& briefName, MStatus* status)
{
    return createAttribute(*this, fullName, briefName, status,
                           [&](const char* name, const char* shortName) { return attribute::color(name, shortName); });
}

MObject MFnNumericAttribute::child(unsigned int index, MStatus* status)
{
    return ask<Attribute>(m_object, status, [&](const Attribute& attribute) {
        // Must come before the child is fetched; it also refuses every index on an attribute
        // without children.
        require(index < attribute.children.size());
        return attribute.child(index).toMObject();
    });
}

MStatus MFnNumericAttribute::setDefault(bool value)
{
    return setDefault(static_cast<double>(value));
}

MStatus MFnNumericAttribute::setDefault(int value)
{
    return setDefault(static_cast<double>(value));
}

MStatus MFnNumericAttribute::setDefault(float value)
{
    // The cast selects the double overload; without it this method would call itself without end.
    // The bool and int versions widen in the same way.
    return setDefault(static_cast<double>(value));
}

MStatus MFnNumericAttribute::setDefault(double value)
{
    // Supplies one value for all components, while a plain number reads just the first.
    return setDefault(value, value, value);
}

MStatus MFnNumericAttribute::setDefault(float x, float y, float z)
{
    // Widening all three picks the double overload rather than this one again.
    return setDefault(double{x}, double{y}, double{z});
}

MStatus MFnNumericAttribute::setDefault(double x, double y, double z)
{
    return changeNumbers(m_object, {x, y, z}, [](Attribute& attribute, double number) {
        // Each attribute converts its own number, so the stored default follows the child's kind
        // rather than the tuple's.
        attribute.defaultValue = attribute.convert(number);
    });
}

MStatus MFnNumericAttribute::setMin(double value)
{
    return setLimit(m_object, &Attribute::minimum, value);
}

MStatus MFnNumericAttribute::setMax(double value)
{
    return setLimit(m_object, &Attribute::maximum, value);
}

MStatus MFnNumericAttribute::setSoftMin(double value)
{
    return setLimit(m_object, &Attribute::softMinimum, value);
}

MStatus MFnNumericAttribute::setSoftMax(double value)
{
    return setLimit(m_object, &Attribute::softMaximum, value);
}

MObject MFnUnitAttribute::create(const MString& fullName, const MString& briefName, MFnUnitAttribute::Type unitType,
                                 double defaultValue, MStatus* status)
{
    return createAttribute(*this, fullName, briefName, status, [&](const char* name, const char* shortName) {
        // An angle, distance or time is found in unitKinds; any other type throws in kindOf.
        return attribute::number(kindOf(unitKinds, unitType), name, shortName, defaultValue);
    });
}

MObject MFnUnitAttribute::create(const MString& fullName, const MString& briefName, const MTime& defaultValue,
                                 MStatus* status)
{
    return createAttribute(*this, fullName, briefName, status, [&](const char* name, const char* shortName) {
        const auto time = attribute::time(name, shortName);
        // Filled in before the attribute is returned to createAttribute, as attribute::time takes
        // names only.
        time->defaultValue = defaultValue;
        return time;
    });
}

MStatus MFnUnitAttribute::setMin(double value)
{
    return setLimit(m_object, &Attribute::minimum, value);
}

MStatus MFnUnitAttribute::setMax(double value)
{
    return setLimit(m_object, &Attribute::maximum, value);
}

MStatus MFnUnitAttribute::setSoftMin(double value)
{
    return setLimit(m_object, &Attribute::softMinimum, value);
}

MStatus MFnUnitAttribute::setSoftMax(double value)
{
    return setLimit(m_object, &Attribute::softMaximum, value);
}
