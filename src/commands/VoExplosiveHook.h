/*
 * Declares a command whose handlers share one network of queued changes, with lookups by name kept
 * apart from the actions that need them.
 */
#pragma once

#include "commands/kit/HookCommand.h"

/// The command `explosivehook`: makes explosives, and attaches them to control surfaces.
class VoExplosiveHook : public HookCommand {
public:
    static void* creator() { return new VoExplosiveHook; }
    static MSyntax newSyntax();

    MStatus doIt(const MArgList& arguments) override;

private:
    void newExplosive();
    void defaultExplosive();
    void attachExplosive(const MString& explosiveName, const MString& surfaceName);
    void detachExplosive(const MString& explosiveName, const MString& surfaceName);
    void selectExplosiveDriver(const MString& explosiveName);

    // Queues the nodes and wires without committing, so callers can add more wires first.
    SceneNode addExplosive(const SceneNode& driver);
    SceneNode requireExplosive(const MString& name);
    SceneNode requireDevudSurface(const MString& surfaceName);
};
