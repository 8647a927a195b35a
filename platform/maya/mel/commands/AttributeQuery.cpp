/*
 * Answers one question about one attribute of a node. The Questions table pairs a flag with the
 * function that answers it, and serves both to declare the command's flags and to find the answer,
 * so the two cannot drift apart. -node and -exists stand outside the table, since they do not need
 * an attribute to be found. Defaults and limits are gathered leaf by leaf, so a compound gives a
 * list of numbers, in UI units.
 */
#include "mel/Command.h"
#include "mel/Lookup.h"
#include "mel/Text.h"
#include "mel/commands/AttributeTypes.h"

namespace host::mel {
namespace {

using Limit = std::optional<double> Attribute::*;

/// The attribute itself, or the children of a compound.
std::vector<const Attribute*> leavesOf(const Attribute& attribute)
{
    // Nested compounds are flattened depth first, in the order of their children. The pointers
    // lead into the attribute's own tree and are valid only while it lives.
    std::vector<const Attribute*> leaves;
    for (const Ref<Attribute>& child : attribute.children)
        for (const Attribute* leaf : leavesOf(*child))
            leaves.push_back(leaf);
    return attribute.isCompound() ? leaves : std::vector{&attribute};
}

Value defaults(const Attribute& attribute)
{
    Floats numbers;
    // Leaves that are not numeric are left out, so the list can be shorter than the list of
    // leaves, or empty.
    for (const Attribute* leaf : leavesOf(attribute))
        if (leaf->isNumeric())
            numbers.push_back(toUiUnits(*leaf, leaf->defaultValue));
    return numbers;
}

template <Limit limit>
Value hasLimit(const Attribute& attribute)
{
    // One leaf without the limit makes the answer false for the whole compound.
    for (const Attribute* leaf : leavesOf(attribute))
        if (!(leaf->*limit))
            return false;
    return true;
}

template <Limit limit>
Value limits(const Attribute& attribute)
{
    // Checked for all leaves beforehand, because the loop below dereferences each optional limit.
    if (!hasLimit<limit>(attribute).toBool())
        fail("The attribute " + inQuotes(attribute.name) + " has no such limit.");
    Floats numbers;
    for (const Attribute* leaf : leavesOf(attribute)) {
        const double bound = *(leaf->*limit);
        // A time limit is a bare count of kFilm frames, 24 a second, so it goes through MTime: a
        // bound of 48 is two seconds and reads as 60 when the UI runs at 30 frames a second.
        numbers.push_back(leaf->kind == AttributeKind::Time ? MTime(bound, MTime::kFilm).as(MTime::uiUnit())
                                                            : toUiUnits(*leaf, bound));
    }
    return numbers;
}

/// One text such as "off:low=5:high", in an array.
Value enumFields(const Attribute& attribute)
{
    std::string list;
    // The value a reader would assume for the next field. It is written out only where the real
    // one differs, so 0, 5, 6 needs a number at the 5 alone.
    int expected = 0;
    for (const EnumField& field : attribute.fields) {
        list += (list.empty() ? "" : ":") + field.label;
        if (field.value != expected)
            list += '=' + std::to_string(field.value);
        expected = field.value + 1;
    }
    // An attribute without fields gives an empty array, not an array with one empty text.
    return list.empty() ? Strings() : Strings{list};
}

// The member is a template argument, so each instance is an ordinary function that fits the
// pointer in Question.
template <auto member>
Value property(const Attribute& attribute)
{
    return attribute.*member;
}

struct Question {
    Flag flag;
    Value (*answer)(const Attribute&);
};

// The order matters when several flags are given, as the first row that matches is the one
// answered.
constexpr Question Questions[] = {
    {{"sn", "shortName"}, property<&Attribute::shortName>},
    {{"k", "keyable"}, property<&Attribute::keyable>},
    {{"m", "multi"}, property<&Attribute::array>},
    {{"ld", "listDefault"}, defaults},
    {{"le", "listEnum"}, enumFields},
    {{"min", "minimum"}, limits<&Attribute::minimum>},
    {{"max", "maximum"}, limits<&Attribute::maximum>},
    {{"mxe", "maxExists"}, hasLimit<&Attribute::maximum>},
};

Value runAttributeQuery(const Arguments& arguments)
{
    const std::string name = arguments.soleName();
    if (!arguments.has("node"))
        fail("The -node must be given.");
    const Attribute* attribute = lookUpNode(arguments.text("node")).findAttribute(name);
    // Must come before the null test below, since a missing attribute is a proper answer here and
    // an error for the other questions.
    if (arguments.has("exists"))
        return attribute != nullptr;
    if (!attribute)
        fail("No attribute is named " + inQuotes(name) + ".");
    for (const Question& question : Questions)
        if (arguments.has(question.flag.longName))
            return question.answer(*attribute);
    fail("Nothing was asked for.");
}

std::vector<Flag> flags()
{
    std::vector<Flag> table{{"n", "node", "s"}, {"ex", "exists"}};
    for (const Question& question : Questions)
        table.push_back(question.flag);
    return table;
}

// Questions is constexpr, so it is already filled when this initializer calls flags().
const Command attributeQuery("attributeQuery", flags(), runAttributeQuery);

} // namespace
} // namespace host::mel
