#pragma once

class MFnPlugin;

/// Registers the module's data types, commands and nodes. One that Maya refuses is reported, and the rest go on.
void registerTypes(MFnPlugin& plugin);

void deregisterTypes(MFnPlugin& plugin);
