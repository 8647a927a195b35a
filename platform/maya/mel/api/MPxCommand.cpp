#include "mel/modules/PluginCommand.h"

#include <maya/MGlobal.h>
#include <maya/MPxCommand.h>
#include <maya/MString.h>

using namespace host::mel;

namespace {

Value& result()
{
    return commandOutcome().result;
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
    return m_syntax;
}

void MPxCommand::displayError(const MString& message, bool)
{
    MGlobal::displayError(message);
}

void MPxCommand::setResult(int value)
{
    result() = value;
}

void MPxCommand::setResult(const MString& value)
{
    result() = value.asChar();
}

void MPxCommand::appendToResult(const MString& value)
{
    // A single result becomes the first entry, and decides the array's type.
    if (result().isNone()) {
        result() = Strings();
    } else if (!result().isArray()) {
        const Value first = result();
        result() = Value::initial(arrayOf(first.type()));
        result().setElement(0, first);
    }
    result().setElement(result().size(), value.asChar());
}
