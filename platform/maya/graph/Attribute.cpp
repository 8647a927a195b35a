/*
 * Builds attribute descriptions, links them into trees, and answers what they are to the API and
 * which values they take. The functions in `attribute` create and fill an attribute; the chainable
 * `as...` methods then adjust it. A parent holds its children by Ref, while a child points back
 * with a plain pointer that addChild sets and the destructor clears. Children must be in place
 * before asKeyable or asOutput, as these reach just the children present at the call.
 */
#include "graph/Attribute.h"

#include "graph/Error.h"

#include <maya/MAngle.h>
#include <maya/MDistance.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>

namespace host {

double internalToUi(AttributeKind kind, double internal)
{
    switch (kind) {
    case AttributeKind::Distance:
        return MDistance::internalToUI(internal);
    case AttributeKind::Angle:
        return MAngle::internalToUI(internal);
    default:
        return internal;
    }
}

double uiToInternal(AttributeKind kind, double ui)
{
    switch (kind) {
    case AttributeKind::Distance:
        return MDistance::uiToInternal(ui);
    case AttributeKind::Angle:
        return MAngle::uiToInternal(ui);
    default:
        return ui;
    }
}

Attribute::Attribute(AttributeKind kind, std::string name, std::string shortName)
    : kind(kind), name(std::move(name)), shortName(std::move(shortName))
{
}

Attribute::~Attribute()
{
    // Another Ref may keep a child alive longer than its parent, and its plain back pointer would
    // then dangle.
    for (const Ref<Attribute>& child : children)
        child->parent = nullptr;
}

MFn::Type Attribute::apiType() const
{
    switch (kind) {
    case AttributeKind::Enum:
        return MFn::kEnumAttribute;
    case AttributeKind::Distance:
        return MFn::kDoubleLinearAttribute;
    case AttributeKind::Angle:
        return MFn::kDoubleAngleAttribute;
    case AttributeKind::Time:
        return MFn::kTimeAttribute;
    case AttributeKind::Matrix:
        return MFn::kMatrixAttribute;
    case AttributeKind::Typed:
        return MFn::kTypedAttribute;
    case AttributeKind::Generic:
        return MFn::kGenericAttribute;
    case AttributeKind::Message:
        return MFn::kMessageAttribute;
    case AttributeKind::Compound:
        if (!isTuple)
            return MFn::kCompoundAttribute;
        // The first child speaks for the whole tuple, so a tuple needs a child before its type is
        // asked for. A triple of angles reports kAttribute3Double, as does any kind but Float.
        return child(0).kind == AttributeKind::Float ? MFn::kAttribute3Float : MFn::kAttribute3Double;
    default:
        return MFn::kNumericAttribute;
    }
}

bool Attribute::hasFn(MFn::Type type) const
{
    switch (type) {
    case MFn::kAttribute:
        return true;
    case MFn::kNumericAttribute:
        // Relies on the order of AttributeKind: Boolean to Double come first. A tuple answers yes
        // here and to kCompoundAttribute as well.
        return kind <= AttributeKind::Double || isTuple;
    case MFn::kUnitAttribute:
        // Distance, Angle and Time must stay next to each other in the enum for this range to
        // hold.
        return kind >= AttributeKind::Distance && kind <= AttributeKind::Time;
    case MFn::kCompoundAttribute:
        return isCompound();
    default:
        return Object::hasFn(type);
    }
}

bool Attribute::isWithin(const Attribute& ancestor) const
{
    return this == &ancestor || (parent && parent->isWithin(ancestor));
}

unsigned Attribute::arraysAbove() const
{
    // The bool adds 0 or 1 per parent. A child of an array compound that itself sits in an array
    // compound gets 2; the attribute's own `array` flag is left out.
    return parent ? parent->arraysAbove() + parent->array : 0;
}

void Attribute::addChild(const Ref<Attribute>& child)
{
    // `isWithin` refuses the attribute itself and its ancestors, which would close a cycle of Refs
    // and make the walks up through `parent` endless.
    if (child->parent || isWithin(*child) || index)
        throw Error("The attribute '" + child->name + "' cannot become a child of '" + name + "'.");
    child->parent = this;
    // Taken before the push, so it equals the child's place in `children`, counted from 0.
    child->position = static_cast<unsigned>(children.size());
    children.push_back(child);
}

bool Attribute::accepts(const Value& value) const
{
    if (value.isNumeric())
        return isNumeric();
    if (const Data* data = value.data())
        return acceptsData(data->dataType(), data->typeId());
    // What is neither a number nor data fits just the kinds that hold data objects.
    return kind == AttributeKind::Typed || kind == AttributeKind::Generic;
}

bool Attribute::acceptsData(MFnData::Type type, MTypeId pluginType) const
{
    // Plugin types are told apart by id, so kPlugin in `dataTypes` has no effect here.
    if (type == MFnData::kPlugin)
        return std::ranges::count(pluginDataTypes, pluginType) > 0;
    return std::ranges::count(dataTypes, type) > 0;
}

Value Attribute::convert(const Value& value) const
{
    // Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
    const auto rounded = [&] { return Value(std::round(value.number())).integer(); };
    switch (kind) {
    case AttributeKind::Boolean:
        return value.flag();
    case AttributeKind::Short:
    case AttributeKind::Enum:
        // Limits to the range of a short after rounding, so 40000 is stored as 32767 and does not
        // wrap around.
        return std::clamp(rounded(), SHRT_MIN, SHRT_MAX);
    case AttributeKind::Long:
        return rounded();
    case AttributeKind::Float:
        return static_cast<float>(value.number());
    case AttributeKind::Time:
        return value.isTime() ? value : value.time();
    default:
        // Double, Distance and Angle end up as plain doubles without any change of unit; values of
        // the kinds that are not numeric pass through untouched.
        return isNumeric() ? value.number() : value;
    }
}

Attribute& Attribute::asArray()
{
    array = true;
    return *this;
}

Attribute& Attribute::asKeyable()
{
    keyable = true;
    // Marks the whole subtree, whereas asArray changes this attribute alone.
    for (const Ref<Attribute>& child : children)
        child->asKeyable();
    return *this;
}

Attribute& Attribute::asOutput()
{
    writable = storable = false;
    for (const Ref<Attribute>& child : children)
        child->asOutput();
    return *this;
}

Attribute& Attribute::asWorldSpaceOutput()
{
    worldSpace = true;
    return asArray().asOutput();
}

Attribute& Attribute::computedBy(std::function<void(const Plug&)> function)
{
    compute = std::move(function);
    return *this;
}

namespace attribute {

Ref<Attribute> number(AttributeKind kind, std::string name, std::string shortName, double initial)
{
    auto attribute = makeRef<Attribute>(kind, std::move(name), std::move(shortName));
    // A time starts from film frames, 24 to the second, so an initial 48 means two seconds. Other
    // kinds go through `convert`, so the default is rounded and limited like any later value.
    attribute->defaultValue =
        kind == AttributeKind::Time ? Value(MTime(initial, MTime::kFilm)) : attribute->convert(initial);
    return attribute;
}

Ref<Attribute> real(std::string name, std::string shortName, double initial)
{
    return number(AttributeKind::Double, std::move(name), std::move(shortName), initial);
}

Ref<Attribute> integer(std::string name, std::string shortName, int initial)
{
    return number(AttributeKind::Long, std::move(name), std::move(shortName), initial);
}

Ref<Attribute> flag(std::string name, std::string shortName, bool initial)
{
    return number(AttributeKind::Boolean, std::move(name), std::move(shortName), initial);
}

Ref<Attribute> time(std::string name, std::string shortName, double filmFrames)
{
    return number(AttributeKind::Time, std::move(name), std::move(shortName), filmFrames);
}

Ref<Attribute> choice(std::string name, std::string shortName, const std::vector<std::string>& labels, int initial)
{
    auto attribute = number(AttributeKind::Enum, std::move(name), std::move(shortName), initial);
    // The size is read before the push, so labels "Off" and "On" get 0 and 1. `initial` is not
    // checked against the labels.
    for (const std::string& label : labels)
        attribute->fields.push_back({label, static_cast<short>(attribute->fields.size())});
    return attribute;
}

Ref<Attribute> typed(std::string name, std::string shortName, MFnData::Type type)
{
    auto attribute = makeRef<Attribute>(AttributeKind::Typed, std::move(name), std::move(shortName));
    attribute->dataTypes = {type};
    return attribute;
}

Ref<Attribute> generic(std::string name, std::string shortName, std::vector<MFnData::Type> types)
{
    auto attribute = makeRef<Attribute>(AttributeKind::Generic, std::move(name), std::move(shortName));
    attribute->dataTypes = std::move(types);
    return attribute;
}

Ref<Attribute> matrix(std::string name, std::string shortName)
{
    auto attribute = makeRef<Attribute>(AttributeKind::Matrix, std::move(name), std::move(shortName));
    // Lets acceptsData take matrix data although the kind is neither Typed nor Generic. The
    // default set below is the identity.
    attribute->dataTypes = {MFnData::kMatrix};
    attribute->defaultValue = MMatrix();
    return attribute;
}

Ref<Attribute> message(std::string name, std::string shortName)
{
    return makeRef<Attribute>(AttributeKind::Message, std::move(name), std::move(shortName));
}

Ref<Attribute> compound(std::string name, std::string shortName, const std::vector<Ref<Attribute>>& children)
{
    auto attribute = makeRef<Attribute>(AttributeKind::Compound, std::move(name), std::move(shortName));
    // Throws if a child already has a parent or an index, so an attribute cannot be shared between
    // compounds.
    for (const Ref<Attribute>& child : children)
        attribute->addChild(child);
    return attribute;
}

Ref<Attribute> triple(AttributeKind kind, const std::string& name, const std::string& shortName, const MVector& initial,
                      const char* suffixes)
{
    // Starts empty because the children are made below from the suffixes. The defaults live in
    // those children, not in the compound's own `defaultValue`.
    auto attribute = compound(name, shortName, {});
    attribute->isTuple = true;
    for (unsigned axis = 0; axis < 3; ++axis) {
        const char suffix = suffixes[axis];
        // With "translate", "t" and "XYZ" the first child is "translateX", short "tx". `suffixes`
        // must hold at least three characters.
        attribute->addChild(
            number(kind, name + suffix, shortName + static_cast<char>(std::tolower(suffix)), initial[axis]));
    }
    return attribute;
}

Ref<Attribute> color(const std::string& name, const std::string& shortName, const MVector& initial)
{
    return triple(AttributeKind::Float, name, shortName, initial, "RGB");
}

} // namespace attribute

} // namespace host
