#pragma once

#include <maya/MStatus.h>

class MDoubleArray;
class MSelectionList;
class MString;
class MStringArray;

/// MEL, the active selection and the script editor's messages.
class MGlobal {
public:
    enum ListAdjustment { kReplaceList, kXORWithList, kAddToList, kRemoveFromList };

    /// Runs MEL in the global scope. An error is printed and gives kFailure, as does a result of another type.
    static MStatus executeCommand(const MString& command, bool displayEnabled = false, bool undoEnabled = false);
    static MStatus executeCommand(const MString& command, int& result, bool displayEnabled = false,
                                  bool undoEnabled = false);
    static MStatus executeCommand(const MString& command, double& result, bool displayEnabled = false,
                                  bool undoEnabled = false);
    static MStatus executeCommand(const MString& command, MDoubleArray& result, bool displayEnabled = false,
                                  bool undoEnabled = false);
    static MStatus executeCommand(const MString& command, MString& result, bool displayEnabled = false,
                                  bool undoEnabled = false);
    static MStatus executeCommand(const MString& command, MStringArray& result, bool displayEnabled = false,
                                  bool undoEnabled = false);

    static MStatus getActiveSelectionList(MSelectionList& destination);
    static MStatus selectByName(const MString& name, ListAdjustment adjustment = kAddToList);
    /// Replaces or changes the selection, undoably.
    static MStatus selectCommand(MSelectionList& source, ListAdjustment adjustment = kReplaceList);
    static MStatus clearSelectionList();

    static void displayInfo(const MString& message);
    static void displayError(const MString& message);
};
