#pragma once

#include <maya/MStatus.h>
#include <maya/MSyntax.h>

class MArgList;
class MString;

/// The base of a plug-in's commands. One object serves one call, and lives on in the undo queue if it is undoable.
class MPxCommand {
public:
    MPxCommand();
    virtual ~MPxCommand();

    virtual MStatus doIt(const MArgList& arguments);
    virtual MStatus undoIt();
    virtual MStatus redoIt();
    virtual bool isUndoable() const;
    virtual bool hasSyntax() const;

    /// The syntax that the command was registered with.
    MSyntax syntax() const;

    static void displayError(const MString& message, bool showLineNumber = false);

    static void setResult(int value);
    static void setResult(const MString& value);
    /// Makes the result an array, even of one.
    static void appendToResult(const MString& value);

private:
    friend struct MPxCommandAccess;
    MSyntax m_syntax;
};
