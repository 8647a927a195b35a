#pragma once

#include <maya/MStatus.h>

#include <memory>

class MArgList;
class MString;
class MStringArray;
class MSyntax;

/// A command's arguments, sorted by its syntax. Arguments that do not fit it print an error and count as none.
class MArgParser {
public:
    MArgParser(const MSyntax& syntax, const MArgList& arguments, MStatus* status = nullptr);
    virtual ~MArgParser();

    bool isFlagSet(const char* flag, MStatus* status = nullptr) const;
    MStatus getFlagArgument(const char* flag, unsigned int index, bool& result) const;
    MStatus getFlagArgument(const char* flag, unsigned int index, int& result) const;
    MStatus getFlagArgument(const char* flag, unsigned int index, double& result) const;
    MStatus getFlagArgument(const char* flag, unsigned int index, MString& result) const;
    MStatus getObjects(MStringArray& result) const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};
