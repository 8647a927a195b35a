#pragma once

#include <maya/MDGModifier.h>

enum class OrphanedExplosives { Delete, Keep };

/// Deletes the plug-in's nodes that have lost the connection they exist for, then cuts the rigid bodies' geometry
/// links that are half gone or lead to an intermediate object. The plug-in is busy meanwhile.
///
/// The deletions cannot be undone. The cuts are made through `linkCuts`, which is run, so its owner can undo them.
void cleanOrphanNodes(OrphanedExplosives explosives, MDGModifier& linkCuts);

/// The whole clean-up with nothing kept for undo, as it follows every deletion in the scene.
void cleanOrphanNodes();
