#pragma once

#include <maya/MString.h>

/// The text as a MEL string literal, quotes included. Every name or path that is put into a command goes through here,
/// so that it stays one argument whatever it holds.
MString melQuote(const MString& text);
