/*
 * Provides the two script commands that create a gravity or a uniform field. Both take the same
 * flags and share one function, which creates the node, writes the given flags to its attributes,
 * selects it and returns its name.
 */
#include "graph/Dag.h"
#include "graph/Edits.h"
#include "mel/Command.h"
#include "mel/Objects.h"

namespace host {
namespace {

using mel::Arguments;

/// Apart from name and position, each flag sets the attribute of its long name.
std::vector<mel::Flag> fieldFlags()
{
    // A long name here must match an attribute of the field, or the lookup in `createField` finds
    // no plug for it.
    return {{"n", "name", "s"},          {"pos", "position", "fff"},  {"m", "magnitude", "f"},
            {"att", "attenuation", "f"}, {"mxd", "maxDistance", "f"}, {"dx", "directionX", "f"},
            {"dy", "directionY", "f"},   {"dz", "directionZ", "f"}};
}

mel::Value createField(const char* typeName, const Arguments& arguments)
{
    arguments.expectOperands(0);
    // Checked before the node exists, so a refused command leaves none behind.
    if (arguments.number("attenuation", 0) < 0)
        mel::fail("The attenuation cannot be negative.");

    Node& field = edit::createNode(typeName, arguments.text("name"));
    // Flags are applied in the order given, so the last of a repeated flag wins; those left out
    // keep the type's defaults.
    for (const mel::FlagUse& use : arguments.uses()) {
        if (use.is("position"))
            edit::setVector(field.plug(*baseAttributes().translate), mel::inCentimetres(use.vector()));
        else if (!use.is("name"))
            edit::setValue(field.plug(use.flag->longName), use.number());
    }
    mel::selectOnly(field.toMObject());
    return mel::Strings{field.name()};
}

const mel::Command gravity("gravity", fieldFlags(),
                           [](const Arguments& arguments) { return createField("gravityField", arguments); });
const mel::Command uniform("uniform", fieldFlags(),
                           [](const Arguments& arguments) { return createField("uniformField", arguments); });

} // namespace
} // namespace host
