/*
 * Turns the names a command gives into Maya API handles: the lookups of Lookup.h find the graph
 * object, and the functions here convert what comes back.
 */
#include "mel/Objects.h"

#include "graph/Dag.h"
#include "graph/Edits.h"
#include "mel/Error.h"
#include "mel/Lookup.h"
#include "mel/Text.h"

namespace host::mel {

MObject nodeNamed(const std::string& name)
{
    return lookUpNode(name).toMObject();
}

MDagPath pathNamed(const std::string& name)
{
    return pathOf(lookUpDagNode(name));
}

MDagPath shapeNamed(const std::string& name)
{
    Node* shape = shapeOf(lookUpDagNode(name));
    // Null covers a transform without a fitting shape as well as one with several, so the message
    // names both cases.
    if (!shape)
        fail(inQuotes(name) + " is no shape, and has not exactly one.");
    return pathOf(*shape);
}

MPlug plugNamed(const std::string& name)
{
    return lookUpPlug(name).toMPlug();
}

Strings targetNames(const Arguments& arguments)
{
    Strings names;
    for (const SelectionItem& item : targetItems(arguments.names()))
        names.push_back(nameOf(item));
    return names;
}

void selectOnly(const MObject& node)
{
    edit::select({{objectAs<Node>(node)}});
}

} // namespace host::mel
