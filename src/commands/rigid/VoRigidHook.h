#pragma once

#include "commands/kit/HookCommand.h"

#include <optional>

/// The command `rbhook`: makes rigid solvers, and brings debris, colliders, glued pieces and fields into the current
/// one.
class VoRigidHook : public HookCommand {
public:
    static void* creator() { return new VoRigidHook; }
    static MSyntax newSyntax();

    MStatus doIt(const MArgList& arguments) override;

private:
    // CurrentSolver.cpp
    void newSolver();
    void setSolver(const MString& name);
    /// Makes one if there is none.
    SceneNode currentSolver();

    // Attach.cpp
    void attachSolvers();
    void attachObjectsToSolver(const MArgDatabase& flags);

    // Bodies.cpp
    void addExternalBodies();
    void resetBodies(bool value);

    // Fields.cpp
    void attachField(const MString& objectName, const MString& fieldName) { linkField(objectName, fieldName, true); }
    void detachField(const MString& objectName, const MString& fieldName) { linkField(objectName, fieldName, false); }
    void linkField(const MString& objectName, const MString& fieldName, bool attach);

    // Glue.cpp
    void glueObjects(const MString& layerName);
    void setGlueSolver(const MString& name, int option);

    // VoRigidHook.cpp
    void createFaceType();
    void setPrefix(const MString& name) { m_prefix = name; }
    void freezeSolvers(bool freeze);

    std::optional<MString> m_prefix; ///< of the names in a glue network, in place of the control surface's name
};
