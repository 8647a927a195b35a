/*
 * Gives plug-ins indexed access to the words of a command. The numeric getters all go through
 * asDouble, so they share its bounds check, its conversion and the status it reports.
 */
#include "graph/Status.h"
#include "mel/Text.h"
#include "mel/api/States.h"

using namespace host;

MArgList::MArgList() : m_state(std::make_unique<State>()) {}

// Copies the state itself, so the two lists never share their words.
MArgList::MArgList(const MArgList& other) : m_state(std::make_unique<State>(*other.m_state)) {}

MArgList& MArgList::operator=(const MArgList& other)
{
    *m_state = *other.m_state;
    return *this;
}

MArgList::~MArgList() = default;

unsigned int MArgList::length(MStatus* status) const
{
    report(status, true);
    return static_cast<unsigned int>(m_state->words.size());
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
    // length is called without the status, which is reported once, below. A bad index and a word
    // that is no number both give 0 and a failure.
    const auto number = index < length() ? mel::asNumber(m_state->words[index]) : std::nullopt;
    report(status, number.has_value());
    return number.value_or(0.0);
}

MString MArgList::asString(unsigned int index, MStatus* status) const
{
    // The word is read only after the index has passed the check.
    return report(status, index < length()) ? m_state->words[index].toString().c_str() : MString();
}
