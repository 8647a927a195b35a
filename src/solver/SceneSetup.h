#pragma once

#include "physics/VoScene.h"

#include <memory>

class Inputs;

/// An empty world in the engine that a solver's attributes choose, with their settings and gravity. Where that engine
/// is unknown, absent or fails, the world is Bullet's.
std::unique_ptr<VoScene> setupScene(const Inputs& solver, double solverScale);
