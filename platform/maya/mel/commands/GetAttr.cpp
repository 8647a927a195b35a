/*
 * Answers a script's question about one plug: its value or, on request, its lock state, size or
 * element indices. runGetAttr looks up the plug and settles which question is asked. Values come
 * from valueOf, which calls itself for the parts of arrays and compounds and lets joined merge the
 * results into one flat array. A single plug ends as a plain integer, a number in the interface's
 * units, or the form that valueOfData gives its data.
 */
#include "mel/Command.h"
#include "mel/Lookup.h"
#include "mel/commands/AttributeTypes.h"
#include "mel/commands/Geometry.h"

#include <algorithm>

namespace host::mel {
namespace {

Value valueOfData(const Attribute& attribute, const host::Value& held)
{
    const Data* data = held.data();
    const bool isDeclared = attribute.kind == AttributeKind::Typed && !attribute.dataTypes.empty();
    const MFnData::Type declared = isDeclared ? attribute.dataTypes.front() : MFnData::kInvalid;
    // A matrix attribute counts as a matrix whatever it holds. Otherwise the held data's own type
    // decides, and the first declared type only when there is no data, so that an unset integer
    // array still reads as an empty integer array.
    switch (attribute.kind == AttributeKind::Matrix ? MFnData::kMatrix : data ? data->dataType() : declared) {
    case MFnData::kString:
        return held.text();
    case MFnData::kMatrix:
        return numbersOf(held.matrix());
    case MFnData::kIntArray:
        return data ? itemsOf(held.as<IntArrayData>()->content) : Ints();
    case MFnData::kDoubleArray:
        return data ? itemsOf(held.as<DoubleArrayData>()->content) : Floats();
    case MFnData::kVectorArray: {
        Floats numbers;
        if (data)
            for (const MVector& vector : itemsOf(held.as<VectorArrayData>()->content))
                numbers.insert(numbers.end(), {vector.x, vector.y, vector.z});
        return numbers;
    }
    case MFnData::kComponentList:
        return componentNames(toMObject(data));
    default:
        // Geometry and a plug-in's data cannot be shown, but asking for them is how a script pulls them.
        return {};
    }
}

std::vector<Plug> partsOf(const Plug& plug)
{
    if (plug.isArray())
        return plug.elements();
    std::vector<Plug> children;
    for (unsigned position = 0; position < plug.attribute().children.size(); ++position)
        children.push_back(plug.child(position));
    return children;
}

/// The values of a compound's children or an array's elements, in one array of the widest type among them.
Value joined(std::vector<Value> values)
{
    const std::vector<Value> singles = flattened(std::move(values));
    // Starts at the narrowest type and widens: an integer beside a float makes a float array. No
    // values at all make an empty float array.
    Type widest = singles.empty() ? Type::Float : Type::Int;
    for (const Value& single : singles)
        widest = std::max(widest, single.type());
    Value array = Value::initial(arrayOf(widest));
    for (const Value& single : singles)
        array.setElement(array.size(), single);
    return array;
}

Value valueOf(const Plug& plug)
{
    if (plug.isArray() || plug.isCompound()) {
        // Has to come before partsOf, which lists the elements present at that moment.
        plug.evaluate();
        std::vector<Value> values;
        for (const Plug& part : partsOf(plug))
            values.push_back(valueOf(part));
        return joined(std::move(values));
    }
    const Attribute& attribute = plug.attribute();
    const host::Value held = plug.value();
    // Leaves before the unit conversion, so that integers reach the script as integers.
    if (isIntegral(attribute))
        return held.integer();
    return attribute.isNumeric() || held.isNumeric() ? toUiUnits(attribute, held) : valueOfData(attribute, held);
}

int sizeOf(const Plug& plug)
{
    if (plug.isArray()) {
        plug.evaluate();
        return static_cast<int>(plug.elementCount());
    }
    if (plug.attribute().kind != AttributeKind::Typed)
        return 1;
    const Value value = valueOf(plug);
    // valueOfData writes a vector as three numbers, so four vectors arrive as 12, and 12 / 3
    // counts them as 4.
    const bool holdsVectors = plug.heldValue().as<VectorArrayData>() != nullptr;
    return value.isArray() ? static_cast<int>(value.size()) / (holdsVectors ? 3 : 1) : 1;
}

Ints indicesOf(const Plug& array)
{
    if (!array.isArray())
        fail(array.name() + " is not an array.");
    array.evaluate();
    // Logical indices may have gaps: elements [0] and [5] give {0, 5}, where sizeOf gives 2.
    Ints indices;
    for (const Plug& element : array.elements())
        indices.push_back(element.logicalIndex());
    return indices;
}

std::string labelOf(const Plug& plug)
{
    const std::vector<EnumField>& fields = plug.attribute().fields;
    // A number that no field carries is shown as the number itself.
    const auto field = std::ranges::find(fields, plug.value().integer(), &EnumField::value);
    return field == fields.end() ? valueOf(plug).toString() : field->label;
}

Value runGetAttr(const Arguments& arguments)
{
    const Plug plug = lookUpPlug(arguments.soleName());
    // Asked before the completeness check, so the lock state can be read even without an array
    // index.
    if (arguments.has("lock"))
        return plug.isLocked();
    if (!plug.isComplete())
        fail(plug.name() + " lies in an array, and needs its index.");
    if (arguments.has("size"))
        return sizeOf(plug);
    if (arguments.has("multiIndices"))
        return indicesOf(plug);
    if (plug.attribute().kind == AttributeKind::Message)
        fail("A message attribute has no value.");
    return arguments.has("asString") && !plug.isArray() && !plug.attribute().fields.empty() ? labelOf(plug)
                                                                                            : valueOf(plug.instance());
}

const Command getAttr("getAttr", {{"l", "lock"}, {"s", "size"}, {"mi", "multiIndices"}, {"as", "asString"}},
                      runGetAttr);

} // namespace
} // namespace host::mel
