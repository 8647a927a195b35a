#pragma once

#include <maya/MStatus.h>

#include <memory>

/// The flags and objects that a plug-in's command accepts.
class MSyntax {
public:
    enum MArgType { kInvalidArgType, kNoArg, kBoolean, kLong, kDouble, kString };
    enum MObjectFormat { kInvalidObjectFormat, kNone, kStringObjects };

    MSyntax();
    MSyntax(const MSyntax& other);
    MSyntax& operator=(const MSyntax& other);
    ~MSyntax();

    /// The names may be given with or without their dash. A name that is taken is refused.
    MStatus addFlag(const char* shortName, const char* longName, MArgType first = kNoArg, MArgType second = kNoArg,
                    MArgType third = kNoArg, MArgType fourth = kNoArg, MArgType fifth = kNoArg,
                    MArgType sixth = kNoArg);
    MStatus setObjectType(MObjectFormat format, unsigned int minimumObjects = 0);

    struct State;
    const State& state() const { return *m_state; }

private:
    std::unique_ptr<State> m_state;
};
