/*
 * Adds a new attribute, described by the command's flags, to each target node. runAddAttr calls
 * described once per node, so that no two nodes share an Attribute object. described settles and
 * checks the names, lets ofWantedType create the attribute, and then fills in enum fields, limits
 * and the other properties. Input that does not fit ends the command through fail.
 */
#include "graph/Edits.h"
#include "mel/Command.h"
#include "mel/Lookup.h"
#include "mel/Text.h"
#include "mel/commands/AttributeTypes.h"

#include <algorithm>
#include <cctype>

namespace host::mel {
namespace {

/// From "off:low=5:high"; a field without a value follows the one before.
std::vector<EnumField> fieldsOf(const std::string& list)
{
    std::vector<EnumField> fields;
    // The value the next field gets if it names none. For "off:low=5:high" the fields are off 0,
    // low 5 and high 6.
    int value = 0;
    for (const std::string& field : split(list, ":")) {
        const std::size_t equals = field.find('=');
        // Narrowed to short, the type a field is stored with, so that counting goes on from the
        // stored value.
        if (equals != std::string::npos)
            value = static_cast<short>(integerFrom(field.substr(equals + 1)));
        // Without an equals sign the length is npos, which takes the whole text as the label.
        fields.push_back({field.substr(0, equals), static_cast<short>(value++)});
    }
    return fields;
}

/// A plug's name is read at its dots and brackets, so an attribute's names hold only letters, digits and underscores.
void checkName(const std::string& name)
{
    // The parameter is unsigned because isalnum is undefined for negative char values.
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    // Emptiness is tested first, as an empty string has no front character to look at.
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name.front())) || !std::ranges::all_of(name, isPlain))
        fail("Invalid attribute name: " + inQuotes(name) + ".");
}

Ref<Attribute> ofWantedType(const Arguments& arguments, const std::string& name, const std::string& shortName)
{
    // A data type takes precedence: when it is given, -attributeType is not read at all.
    if (arguments.has("dataType"))
        return attribute::typed(name, shortName, dataTypeNamed(arguments.text("dataType")));
    const AttributeKind kind = attributeKindNamed(arguments.text("attributeType", "double"));
    if (kind == AttributeKind::Message)
        return attribute::message(name, shortName);
    if (kind == AttributeKind::Matrix)
        return attribute::matrix(name, shortName);
    // Relies on the order of AttributeKind: a kind declared after Time is refused. Message and
    // Matrix need no number and have already returned above.
    if (kind > AttributeKind::Time)
        fail("An attribute of type " + inQuotes(arguments.text("attributeType")) + " cannot be added from a script.");
    const double initial = arguments.number("defaultValue", 0);
    return kind == AttributeKind::Time ? attribute::time(name, shortName, initial)
                                       : attribute::number(kind, name, shortName, initial);
}

Ref<Attribute> described(const Arguments& arguments)
{
    // Either name can stand for the other: with only -shortName "w" the attribute is called "w" in
    // both forms. When both are missing the name is empty and the command fails.
    const std::string name = arguments.text("longName", arguments.text("shortName"));
    if (name.empty())
        fail("The attribute needs a name.");
    const std::string shortName = arguments.text("shortName", name);
    checkName(name);
    checkName(shortName);
    const Ref<Attribute> attribute = ofWantedType(arguments, name, shortName);
    attribute->fields = fieldsOf(arguments.text("enumName"));
    attribute->array = arguments.has("multi");
    attribute->keyable = arguments.boolean("keyable", false);
    // The flag is tested so that an attribute without a given limit keeps none; the fallback 0
    // never becomes a limit by itself.
    if (arguments.has("minValue"))
        attribute->minimum = arguments.number("minValue", 0);
    if (arguments.has("maxValue"))
        attribute->maximum = arguments.number("maxValue", 0);
    return attribute;
}

Value runAddAttr(const Arguments& arguments)
{
    for (const Ref<Node>& node : targetNodes(arguments.names()))
        edit::addAttribute(*node, described(arguments));
    return {};
}

// Each row holds a flag's short name, long name and value letters. -multi has no letters, so its
// mere presence counts, while -keyable takes a boolean.
const Command addAttr("addAttr",
                      {{"ln", "longName", "s"},
                       {"sn", "shortName", "s"},
                       {"at", "attributeType", "s"},
                       {"dt", "dataType", "s"},
                       {"dv", "defaultValue", "f"},
                       {"min", "minValue", "f"},
                       {"max", "maxValue", "f"},
                       {"en", "enumName", "s"},
                       {"m", "multi"},
                       {"k", "keyable", "b"}},
                      runAddAttr);

} // namespace
} // namespace host::mel
