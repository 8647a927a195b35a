/*
 * Writes values from a script into a plug, locks or unlocks it, and removes elements from arrays.
 * runSetAttr splits the operands into the plug and the words after it. Then assign picks the path
 * by the attribute: typed data through dataFrom, a single number, or one number for each child of
 * a compound. Words are counted and converted before the edit is made, so a refused word leaves
 * the value as it was. Numbers for numeric attributes come in the interface's units, while those
 * inside typed data get no unit conversion.
 */
#include "graph/Data.h"
#include "graph/Edits.h"
#include "mel/Command.h"
#include "mel/Lookup.h"
#include "mel/Text.h"
#include "mel/commands/AttributeTypes.h"
#include "mel/commands/Geometry.h"

namespace host::mel {
namespace {

using Words = std::span<const Value>;

void expectCount(Words words, std::size_t count)
{
    if (words.size() != count)
        fail("Expected " + std::to_string(count) + " value(s), got " + std::to_string(words.size()) + ".");
}

Floats numbersFrom(Words words)
{
    Floats numbers;
    for (const Value& word : words)
        numbers.push_back(numberFrom(word));
    return numbers;
}

/// Array data is written as its length, then its entries.
Floats countedNumbers(Words words, std::size_t numbersPerEntry)
{
    // front() needs at least one word, which runSetAttr ensures by calling assign only when there
    // are some.
    const int length = integerFrom(words.front());
    if (length < 0)
        fail("An array's length cannot be negative.");
    // A vector array of length 2 needs 2 * 3 = 6 numbers after the length. The sign is checked
    // first because a negative length would become a huge unsigned count.
    expectCount(words.subspan(1), length * numbersPerEntry);
    return numbersFrom(words.subspan(1));
}

host::Value vectorArrayFrom(Words words)
{
    const Floats numbers = countedNumbers(words, 3);
    std::vector<MVector> vectors;
    vectors.reserve(numbers.size() / 3);
    // The count is a multiple of 3 by now, so i + 2 stays in range.
    for (std::size_t i = 0; i < numbers.size(); i += 3)
        vectors.emplace_back(numbers[i], numbers[i + 1], numbers[i + 2]);
    return arrayDataHolding<VectorArrayData>(std::move(vectors));
}

host::Value dataFrom(const std::string& type, Words words)
{
    switch (dataTypeNamed(type)) {
    case MFnData::kString:
        expectCount(words, 1);
        return words.front().toString();
    case MFnData::kMatrix:
        expectCount(words, 16);
        return matrixOf(numbersFrom(words));
    case MFnData::kIntArray:
        return arrayDataHolding<IntArrayData>(Value(countedNumbers(words, 1)).toInts());
    case MFnData::kDoubleArray:
        return arrayDataHolding<DoubleArrayData>(countedNumbers(words, 1));
    case MFnData::kVectorArray:
        return vectorArrayFrom(words);
    default:
        fail("Data of type " + inQuotes(type) + " cannot be set from a script.");
    }
}

host::Value numberFor(const Attribute& attribute, const Value& word)
{
    if (!attribute.isNumeric())
        fail("The attribute " + inQuotes(attribute.name) + " is not a number: its -type must be given.");
    return fromUiUnits(attribute, numberFrom(word));
}

void assign(const Plug& plug, const std::string& type, Words words)
{
    const Attribute& attribute = plug.attribute();
    if (plug.isArray())
        fail(plug.name() + " is an array, and needs an index.");
    if (!attribute.isCompound() && !type.empty())
        return edit::setValue(plug, dataFrom(type, words));
    if (!attribute.isCompound()) {
        expectCount(words, 1);
        return edit::setValue(plug, numberFor(attribute, words.front()));
    }
    // Only the ending is compared: three children accept double3 or float3 and refuse double2.
    if (!type.empty() && !type.ends_with(std::to_string(attribute.children.size())))
        fail(plug.name() + " does not take data of type " + inQuotes(type) + ".");
    expectCount(words, attribute.children.size());
    std::vector<host::Value> values;
    for (std::size_t i = 0; i < words.size(); ++i)
        values.push_back(numberFor(attribute.child(i), words[i]));
    edit::setChildren(plug, values);
}

Value runSetAttr(const Arguments& arguments)
{
    // With -lock the plug alone is enough; without it at least one value must follow.
    arguments.expectOperands(arguments.has("lock") ? 1 : 2, SIZE_MAX);
    const Plug plug = lookUpPlug(arguments.operands().front().toString());
    const Words words = Words(arguments.operands()).subspan(1);
    // False only for an explicit -lock false. Unlocking comes before the value and locking after
    // it, so one call can unlock and set, or set and lock.
    if (!arguments.boolean("lock", true))
        edit::setLocked(plug, false);
    if (!words.empty())
        assign(plug, arguments.text("type"), words);
    if (arguments.boolean("lock", false))
        edit::setLocked(plug, true);
    return {};
}

Value runRemoveMultiInstance(const Arguments& arguments)
{
    const Plug element = lookUpPlug(arguments.soleName());
    if (!element.isElement())
        fail(element.name() + " is not an array's element.");
    edit::removeElement(element, arguments.boolean("break", false));
    return {};
}

const Command setAttr("setAttr", {{"typ", "type", "s"}, {"l", "lock", "b"}}, runSetAttr);
const Command removeMultiInstance("removeMultiInstance", {{"b", "break", "b"}}, runRemoveMultiInstance);

} // namespace
} // namespace host::mel
