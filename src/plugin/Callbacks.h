#pragma once

/// Keeps the plug-in's window up to date with the scene, and clears away the nodes that a deletion leaves orphaned.
void installCallbacks();

void removeCallbacks();
