/*
 * Stores the syntax of a plug-in command: its flags, each under two names, and how many objects it
 * takes. addFlag strips the dash from the names and packs the argument types into a string of
 * letters; find strips the dash in the same way, so both spellings meet. Each MSyntax owns its
 * State, and copying duplicates the content.
 */
#include "mel/api/States.h"

#include <algorithm>
#include <limits>

namespace {

std::string_view withoutDash(std::string_view name)
{
    // The bool serves as the offset, 1 or 0: "-f" and "f" both give "f". Only one dash is removed.
    return name.substr(name.starts_with('-'));
}

/// A number is passed on as it was typed: the command learns from `getFlagArgument` that it cannot be read.
const char* letterOf(MSyntax::MArgType type)
{
    switch (type) {
    case MSyntax::kBoolean:
    case MSyntax::kLong:
    case MSyntax::kDouble:
        return "?";
    case MSyntax::kString:
        return "s";
    default:
        return "";
    }
}

} // namespace

const MSyntax::State::Row* MSyntax::State::find(std::string_view name) const
{
    // Gives null when neither name matches. The pointer leads into rows, so it must not be kept
    // across a later addFlag, which may move them.
    name = withoutDash(name);
    const auto row =
        std::ranges::find_if(rows, [&](const Row& r) { return r.shortName == name || r.longName == name; });
    return row == rows.end() ? nullptr : &*row;
}

MSyntax::MSyntax() : m_state(std::make_unique<State>()) {}

MSyntax::MSyntax(const MSyntax& other) : m_state(std::make_unique<State>(*other.m_state)) {}

MSyntax& MSyntax::operator=(const MSyntax& other)
{
    *m_state = *other.m_state;
    return *this;
}

MSyntax::~MSyntax() = default;

MStatus MSyntax::addFlag(const char* shortName, const char* longName, MArgType first, MArgType second, MArgType third,
                         MArgType fourth, MArgType fifth, MArgType sixth)
{
    // The null tests come first because find reads the text. A new name may equal neither the
    // short nor the long name of an earlier flag.
    if (!shortName || !longName || m_state->find(shortName) || m_state->find(longName))
        return MS::kFailure;
    std::string values;
    // Types without a letter add nothing: kLong, kString and four times kNoArg give "?s".
    for (const MArgType type : {first, second, third, fourth, fifth, sixth})
        values += letterOf(type);
    m_state->rows.push_back({std::string(withoutDash(shortName)), std::string(withoutDash(longName)), values});
    return MS::kSuccess;
}

MStatus MSyntax::setObjectType(MObjectFormat format, unsigned int minimumObjects)
{
    if (format == kInvalidObjectFormat)
        return MS::kFailure;
    // kNone allows no objects, whatever minimum is passed; the other formats have a minimum but no
    // practical maximum.
    m_state->leastObjects = format == kNone ? 0 : minimumObjects;
    m_state->mostObjects = format == kNone ? 0 : std::numeric_limits<unsigned int>::max();
    return MS::kSuccess;
}
