#pragma once

#include "commands/kit/HookCommand.h"

/// The command `fluidhook`: lets the selected emitter's particles feed the selected fluid, through a FluidParticle
/// node that it puts into the fluid's time connection.
class FluidHook : public HookCommand {
public:
    static void* creator() { return new FluidHook; }
    MStatus doIt(const MArgList& arguments) override;
};
