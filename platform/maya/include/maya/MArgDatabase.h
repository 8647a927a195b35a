/*
 * Adds only a constructor; flag and object queries come from MArgParser.
 */
#pragma once

#include <maya/MArgParser.h>

class MArgDatabase : public MArgParser {
public:
    MArgDatabase(const MSyntax& syntax, const MArgList& arguments, MStatus* status = nullptr);
};
