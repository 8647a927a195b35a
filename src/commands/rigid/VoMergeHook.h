#pragma once

#include "commands/kit/HookCommand.h"

/// The command `rbmerge`: the scene's first VoSolver takes over the debris, glued pieces and fields of all others,
/// which are deleted. Their colliders and constraints stay in the scene, without a solver.
class VoMergeHook : public HookCommand {
public:
    static void* creator() { return new VoMergeHook; }

    MStatus doIt(const MArgList& arguments) override;
    bool isUndoable() const override { return false; }
};
