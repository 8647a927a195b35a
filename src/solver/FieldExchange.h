#pragma once

#include <maya/MDataBlock.h>
#include <maya/MObject.h>

struct Simulation;

/// Offers each of a solver's fields the state of the detail bodies and debris that it is attached to, and pushes them
/// with the forces that come back, all within the solver's one evaluation.
void exchangeWithFields(const MObject& solver, MDataBlock& block, Simulation& simulation);
