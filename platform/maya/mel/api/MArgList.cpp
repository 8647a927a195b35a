#include "graph/Status.h"
#include "mel/Text.h"
#include "mel/api/States.h"

using namespace host;

MArgList::MArgList() : mState(std::make_unique<State>()) {}

MArgList::MArgList(const MArgList& other) : mState(std::make_unique<State>(*other.mState)) {}

MArgList& MArgList::operator=(const MArgList& other)
{
    *mState = *other.mState;
    return *this;
}

MArgList::~MArgList() = default;

unsigned int MArgList::length(MStatus* status) const
{
    report(status, true);
    return static_cast<unsigned int>(mState->words.size());
}

bool MArgList::asBool(unsigned int index, MStatus* status) const
{
    return asDouble(index, status) != 0;
}

int MArgList::asInt(unsigned int index, MStatus* status) const
{
    return mel::truncateToInt(asDouble(index, status));
}

double MArgList::asDouble(unsigned int index, MStatus* status) const
{
    const auto number = index < length() ? mel::asNumber(mState->words[index]) : std::nullopt;
    report(status, number.has_value());
    return number.value_or(0.0);
}

MString MArgList::asString(unsigned int index, MStatus* status) const
{
    return report(status, index < length()) ? mState->words[index].toString().c_str() : MString();
}

MStatus MArgList::addArg(int value)
{
    mState->words.emplace_back(value);
    return MS::kSuccess;
}

MStatus MArgList::addArg(double value)
{
    mState->words.emplace_back(value);
    return MS::kSuccess;
}

MStatus MArgList::addArg(const MString& value)
{
    mState->words.emplace_back(value.asChar());
    return MS::kSuccess;
}
