#pragma once

#include "exchange/ReleasedPiece.h"
#include "sweep/debris/SweepEnds.h"
#include "sweep/debris/SweepMotion.h"

class DebrisMeshBuilder;
class ShuffledRandom;
class VoRail;

/// Sends a piece or chip on its way: adds chance to the motion it inherits, and describes it for the debris solver.
/// `mesh` and `ends` come in the deform layer's object space; the mesh is moved so that its pivot is the origin.
///
/// Every number is drawn even when its amount is 0, so that changing one setting leaves the rest of the take as it was.
ReleasedPiece launchDebris(DebrisMeshBuilder& mesh, const SweepEnds& ends, DebrisType type, const SweepMotion& motion,
                           const VoRail& rail, ShuffledRandom& random);
