/*
 * Lets plug-in code run MEL commands, read and change the active selection, and print messages.
 * The executeCommand overloads all go through run() and differ in how they turn its optional value
 * into the caller's type. When the command or that conversion fails, the caller's result keeps its
 * old content. Selections are translated between the API's list and the scene's own items on the
 * way in and out.
 */
#include "graph/Dag.h"
#include "graph/Edits.h"
#include "graph/Status.h"
#include "mel/Console.h"
#include "mel/Lookup.h"
#include "mel/Script.h"
#include "mel/Selecting.h"
#include "mel/modules/PluginCommand.h"

#include <maya/MDoubleArray.h>
#include <maya/MGlobal.h>
#include <maya/MSelectionList.h>
#include <maya/MStringArray.h>

#include <type_traits>

using namespace host;
using mel::Type;

namespace {

// There is no script editor to echo a command in, so the display flag changes nothing.
std::optional<mel::Value> run(const MString& command, bool undoEnabled)
{
    // Made only when undo is not wanted, and declared outside the if so that it lives until the
    // command has run.
    std::optional<Recording> off;
    if (!undoEnabled)
        off.emplace(nullptr);
    return mel::tryExecute(command.asChar());
}

/// An array of one entry serves as that entry.
std::optional<mel::Value> runForSingle(const MString& command, bool undoEnabled)
{
    const auto result = run(command, undoEnabled);
    // A text array {"a"} gives "a", while {"a", "b"} stays an array, which the MString overload
    // then refuses. A failed command stays an empty optional.
    return result && result->isArray() && result->size() == 1 ? result->element(0) : result;
}

/// The single number that the command gives, converted to the caller's type.
template <class Number>
MStatus runForNumber(const MString& command, Number& result, bool undoEnabled)
{
    const auto value = runForSingle(command, undoEnabled);
    if (!value || !value->isNumber())
        return MS::kFailure;
    // Decided at compile time, so the int overload is built with toInt alone and the double
    // overload with toFloat alone.
    if constexpr (std::is_integral_v<Number>)
        result = value->toInt();
    else
        result = value->toFloat();
    return MS::kSuccess;
}

bool holdsNumbers(const std::optional<mel::Value>& result)
{
    // Only the text types are turned away, so a lone number passes as well as an array of numbers.
    return result && result->type() != Type::String && result->type() != Type::StringArray;
}

Selection toSelection(const MSelectionList& list)
{
    Selection items;
    // Entries that yield no dependency node are skipped. Only the node is kept, so a component in
    // the list comes through as its whole node.
    for (unsigned i = 0; i < list.length(); ++i)
        if (MObject node; list.getDependNode(i, node))
            items.push_back({objectAs<Node>(node)});
    return items;
}

} // namespace

MStatus MGlobal::executeCommand(const MString& command, bool, bool undoEnabled)
{
    // Success means that the command ran; what it returned is dropped.
    return statusOf(run(command, undoEnabled).has_value());
}

MStatus MGlobal::executeCommand(const MString& command, int& result, bool, bool undoEnabled)
{
    return runForNumber(command, result, undoEnabled);
}

MStatus MGlobal::executeCommand(const MString& command, double& result, bool, bool undoEnabled)
{
    return runForNumber(command, result, undoEnabled);
}

MStatus MGlobal::executeCommand(const MString& command, MString& result, bool, bool undoEnabled)
{
    const auto value = runForSingle(command, undoEnabled);
    // Numbers are not turned into text here: a command that returns 5 fails with this overload.
    if (!value || value->type() != Type::String)
        return MS::kFailure;
    result = value->toString().c_str();
    return MS::kSuccess;
}

MStatus MGlobal::executeCommand(const MString& command, MDoubleArray& result, bool, bool undoEnabled)
{
    const auto value = run(command, undoEnabled);
    if (!holdsNumbers(value))
        return MS::kFailure;
    itemsOf(result) = value->toFloats();
    return MS::kSuccess;
}

MStatus MGlobal::executeCommand(const MString& command, MStringArray& result, bool, bool undoEnabled)
{
    const auto value = run(command, undoEnabled);
    if (!value)
        return MS::kFailure;
    // Cleared only once the command has succeeded, since append would otherwise add to the
    // caller's old entries.
    result.clear();
    for (const std::string& text : value->toStrings())
        result.append(text.c_str());
    return MS::kSuccess;
}

MStatus MGlobal::getActiveSelectionList(MSelectionList& destination)
{
    destination.clear();
    for (const SelectionItem& item : scene().selection()) {
        // A component is seen as the shape it belongs to.
        const Node* shape = item.component.empty() ? nullptr : shapeOf(*item.node);
        // Merging is asked for only when a shape stands in for a component, so two vertices of one
        // mesh list that mesh once. Without a shape the item's own node is added.
        destination.add(toMObject(shape ? shape : item.node.get()), shape != nullptr);
    }
    return MS::kSuccess;
}

MStatus MGlobal::selectByName(const MString& name, ListAdjustment adjustment)
{
    const Selection items = mel::matchingItems(name.asChar());
    // A name that matches nothing leaves the selection as it was, whatever the adjustment, and the
    // call fails.
    if (!items.empty())
        scene().select(mel::adjustedSelection(items, adjustment));
    return statusOf(!items.empty());
}

MStatus MGlobal::selectCommand(MSelectionList& source, ListAdjustment adjustment)
{
    // Must be alive while the edit runs, so that the edit falls inside the step. selectByName sets
    // the scene's selection directly and opens no step.
    const UndoStep step;
    edit::select(mel::adjustedSelection(toSelection(source), adjustment));
    return MS::kSuccess;
}

MStatus MGlobal::clearSelectionList()
{
    scene().select({});
    return MS::kSuccess;
}

void MGlobal::displayInfo(const MString& message)
{
    const std::string text = message.asChar();
    // The newline is added only where it is lacking, so "done" and "done\n" print the same line.
    mel::printOutput(text.ends_with('\n') ? text : text + '\n');
}

void MGlobal::displayError(const MString& message)
{
    mel::printError(message.asChar());
    mel::commandOutcome().lastError = message.asChar();
}
