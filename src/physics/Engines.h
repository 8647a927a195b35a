#pragma once

#include "physics/Backend.h"

class VoSolver;

/// The process's engine of that kind; null when this module was built without it. Each module links its own
/// definition, which is all that tells the modules apart.
VoSolver* engineFor(Backend backend);
