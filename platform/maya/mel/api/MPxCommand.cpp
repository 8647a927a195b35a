/*
 * Gives plug-in commands their default behaviour and collects the value they return. The result is
 * not kept in the command object but in commandOutcome(), which the setResult and appendToResult
 * overloads share: setResult replaces it, appendToResult grows it into an array. doIt, undoIt and
 * redoIt fail until a derived class overrides them.
 */
#include "mel/modules/PluginCommand.h"

#include <maya/MDoubleArray.h>
#include <maya/MGlobal.h>
#include <maya/MIntArray.h>
#include <maya/MPxCommand.h>
#include <maya/MStringArray.h>

using namespace host::mel;

namespace {

Value& result()
{
    return commandOutcome().result;
}

/// The first entry decides the array's type.
void append(const Value& entry)
{
    // A missing result starts an empty array, a single value becomes an array's first element, and
    // an array is extended as it is. After setResult(1), appendToResult(2) gives {1, 2}.
    if (result().isNone()) {
        result() = Value::initial(arrayOf(entry.type()));
    } else if (!result().isArray()) {
        // Copied first, because the next assignment overwrites the value that result() refers to.
        const Value first = result();
        result() = Value::initial(arrayOf(first.type()));
        result().setElement(0, first);
    }
    // Writing at the index one past the end makes the array one longer.
    result().setElement(result().size(), entry);
}

} // namespace

MPxCommand::MPxCommand() = default;

MPxCommand::~MPxCommand() = default;

MStatus MPxCommand::doIt(const MArgList&)
{
    return MS::kFailure;
}

MStatus MPxCommand::undoIt()
{
    return MS::kFailure;
}

MStatus MPxCommand::redoIt()
{
    return MS::kFailure;
}

bool MPxCommand::isUndoable() const
{
    return false;
}

bool MPxCommand::hasSyntax() const
{
    return true;
}

MSyntax MPxCommand::syntax() const
{
    // The caller gets a copy with its own State, so changing it does not touch the command's
    // syntax.
    return m_syntax;
}

void MPxCommand::displayError(const MString& message, bool)
{
    MGlobal::displayError(message);
}

void MPxCommand::setResult(bool value)
{
    result() = value;
}

void MPxCommand::setResult(int value)
{
    result() = value;
}

void MPxCommand::setResult(double value)
{
    result() = value;
}

// Without this overload a text literal would choose setResult(bool), as a pointer converts to bool
// before MString is considered.
void MPxCommand::setResult(const char* value)
{
    setResult(MString(value));
}

void MPxCommand::setResult(const MString& value)
{
    result() = value.asChar();
}

void MPxCommand::setResult(const MIntArray& values)
{
    result() = itemsOf(values);
}

void MPxCommand::setResult(const MDoubleArray& values)
{
    result() = itemsOf(values);
}

void MPxCommand::setResult(const MStringArray& values)
{
    // Drops any earlier result, and makes an empty input give an empty text array instead of no
    // result.
    result() = Strings();
    appendToResult(values);
}

void MPxCommand::appendToResult(int value)
{
    append(value);
}

void MPxCommand::appendToResult(double value)
{
    append(value);
}

void MPxCommand::appendToResult(const char* value)
{
    appendToResult(MString(value));
}

void MPxCommand::appendToResult(const MString& value)
{
    append(value.asChar());
}

void MPxCommand::appendToResult(const MStringArray& values)
{
    for (unsigned int i = 0; i < values.length(); ++i)
        appendToResult(values[i]);
}
