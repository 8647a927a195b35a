#pragma once

#include "commands/kit/HookCommand.h"

/// The command `mchook`: makes a MasterControl, and lets it time every recording node that nothing else does.
class MasterControlHook : public HookCommand {
public:
    static void* creator() { return new MasterControlHook; }
    MStatus doIt(const MArgList& arguments) override;

private:
    void startParticlesOf(const SceneNode& emitter, const MPlug& startFrame);
    void wireIfFree(const MPlug& source, const MPlug& destination);
};
