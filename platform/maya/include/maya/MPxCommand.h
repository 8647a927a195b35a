#pragma once

#include <maya/MStatus.h>
#include <maya/MSyntax.h>

class MArgList;
class MDoubleArray;
class MIntArray;
class MString;
class MStringArray;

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

    static void setResult(bool value);
    static void setResult(int value);
    static void setResult(double value);
    static void setResult(const char* value);
    static void setResult(const MString& value);
    static void setResult(const MIntArray& values);
    static void setResult(const MDoubleArray& values);
    static void setResult(const MStringArray& values);
    /// Makes the result an array, even of one.
    static void appendToResult(int value);
    static void appendToResult(double value);
    static void appendToResult(const char* value);
    static void appendToResult(const MString& value);
    static void appendToResult(const MStringArray& values);

private:
    friend struct MPxCommandAccess;
    MSyntax m_syntax;
};
