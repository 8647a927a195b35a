#include "mel/api/States.h"

#include <algorithm>
#include <limits>

namespace {

std::string_view withoutDash(std::string_view name)
{
    return name.substr(name.starts_with('-'));
}

const char* letterOf(MSyntax::MArgType type)
{
    switch (type) {
    case MSyntax::kBoolean:
        return "b";
    case MSyntax::kLong:
        return "i";
    case MSyntax::kDouble:
        return "f";
    case MSyntax::kString:
        return "s";
    default:
        return "";
    }
}

} // namespace

const MSyntax::State::Row* MSyntax::State::find(std::string_view name) const
{
    name = withoutDash(name);
    const auto row = std::ranges::find_if(rows, [&](const Row& r) { return r.shortName == name || r.longName == name; });
    return row == rows.end() ? nullptr : &*row;
}

MSyntax::MSyntax() : mState(std::make_unique<State>()) {}

MSyntax::MSyntax(const MSyntax& other) : mState(std::make_unique<State>(*other.mState)) {}

MSyntax& MSyntax::operator=(const MSyntax& other)
{
    *mState = *other.mState;
    return *this;
}

MSyntax::~MSyntax() = default;

MStatus MSyntax::addFlag(const char* shortName, const char* longName, MArgType first, MArgType second, MArgType third,
                         MArgType fourth, MArgType fifth, MArgType sixth)
{
    if (!shortName || !longName || mState->find(shortName) || mState->find(longName))
        return MS::kFailure;
    std::string values;
    for (const MArgType type : {first, second, third, fourth, fifth, sixth})
        values += letterOf(type);
    mState->rows.push_back({std::string(withoutDash(shortName)), std::string(withoutDash(longName)), values});
    return MS::kSuccess;
}

MStatus MSyntax::setObjectType(MObjectFormat format, unsigned int minimumObjects)
{
    return setObjectType(format, minimumObjects, std::numeric_limits<unsigned int>::max());
}

MStatus MSyntax::setObjectType(MObjectFormat format, unsigned int minimumObjects, unsigned int maximumObjects)
{
    if (format == kInvalidObjectFormat || minimumObjects > maximumObjects)
        return MS::kFailure;
    mState->leastObjects = format == kNone ? 0 : minimumObjects;
    mState->mostObjects = format == kNone ? 0 : maximumObjects;
    return MS::kSuccess;
}
