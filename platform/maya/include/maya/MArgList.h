/*
 * Declares a list of words read by index as bool, int, double or string, kept in a State that each
 * list owns through a unique_ptr.
 */
#pragma once

#include <maya/MStatus.h>
#include <maya/MString.h>

#include <memory>

/// The words that follow a command's name, flags included.
class MArgList {
public:
    MArgList();
    MArgList(const MArgList& other);
    MArgList& operator=(const MArgList& other);
    ~MArgList();

    unsigned int length(MStatus* status = nullptr) const;
    bool asBool(unsigned int index, MStatus* status = nullptr) const;
    int asInt(unsigned int index, MStatus* status = nullptr) const;
    double asDouble(unsigned int index, MStatus* status = nullptr) const;
    MString asString(unsigned int index, MStatus* status = nullptr) const;

    struct State;
    // Const covers only the pointer, so even a const list gives out a State that can be changed.
    State& state() const { return *m_state; }

private:
    std::unique_ptr<State> m_state;
};
