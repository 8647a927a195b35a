/*
 * Sorts the words of a plug-in command into flags and operands according to its syntax, then
 * answers queries about them. The constructor does the parsing and keeps the result in State, or
 * leaves it empty on failure. The queries report that failure through their status, so they can
 * still be called on a parser that failed.
 */
#include "graph/Status.h"
#include "mel/Error.h"
#include "mel/Text.h"
#include "mel/api/States.h"
#include "mel/modules/PluginCommand.h"

#include <maya/MArgDatabase.h>
#include <maya/MGlobal.h>
#include <maya/MStringArray.h>

using namespace host;

namespace {

std::vector<mel::Flag> tableOf(const MSyntax::State& syntax)
{
    std::vector<mel::Flag> table;
    for (const MSyntax::State::Row& row : syntax.rows)
        table.push_back({row.shortName, row.longName, row.values});
    return table;
}

} // namespace

// Each member is built from the one before it, so the class must declare the syntax, the table and
// the arguments in this order. Too few or too many operands are refused here as well.
mel::SortedArguments::SortedArguments(const MSyntax::State& syntax, std::vector<Value> words)
    : m_syntax(syntax), m_table(tableOf(m_syntax)), m_arguments(m_table, std::move(words))
{
    m_arguments.expectOperands(syntax.leastObjects, syntax.mostObjects);
}

struct MArgParser::State {
    // Null when parsing failed, when the flag is null or when the syntax does not have it.
    const MSyntax::State::Row* row(const char* flag) const
    {
        return sorted && flag ? sorted->syntax().find(flag) : nullptr;
    }

    const mel::Value* value(const char* flag, unsigned int index) const
    {
        // Uses are looked up by long name, whichever name the caller passed. A flag that was not
        // given and an index past its values both end in null.
        const mel::FlagUse* use = row(flag) ? sorted->arguments().find(row(flag)->longName) : nullptr;
        return use && index < use->values.size() ? &use->values[index] : nullptr;
    }

    std::optional<mel::SortedArguments> sorted;
};

MArgParser::MArgParser(const MSyntax& syntax, const MArgList& arguments, MStatus* status)
    : m_state(std::make_unique<State>())
{
    // Parse errors stop here: the message is displayed, the command's outcome is marked, and the
    // caller learns of it through the status.
    try {
        m_state->sorted.emplace(syntax.state(), arguments.state().words);
    } catch (const mel::Error& error) {
        MGlobal::displayError(error.what());
        mel::commandOutcome().hasBadArguments = true;
    }
    report(status, m_state->sorted.has_value());
}

MArgParser::~MArgParser() = default;

bool MArgParser::isFlagSet(const char* flag, MStatus* status) const
{
    const MSyntax::State::Row* row = m_state->row(flag);
    // A flag the syntax does not know is a failure; one that it knows but the command did not use
    // is a success with the answer false.
    return report(status, row != nullptr) && m_state->sorted->arguments().has(row->longName);
}

MStatus MArgParser::getFlagArgument(const char* flag, unsigned int index, bool& result) const
{
    double number = 0;
    const MStatus status = getFlagArgument(flag, index, number);
    // The result is written only on success, so a default that the caller put there survives a
    // missing flag.
    if (status)
        result = number != 0;
    return status;
}

MStatus MArgParser::getFlagArgument(const char* flag, unsigned int index, int& result) const
{
    double number = 0;
    const MStatus status = getFlagArgument(flag, index, number);
    // Read as a double first, so 2.7 gives 2 and numbers too large for an int saturate.
    if (status)
        result = mel::truncateToInt(number);
    return status;
}

MStatus MArgParser::getFlagArgument(const char* flag, unsigned int index, double& result) const
{
    const mel::Value* value = m_state->value(flag, index);
    // A value that is present but cannot be read as a number fails just like a missing one.
    const auto number = value ? mel::asNumber(*value) : std::nullopt;
    if (number)
        result = *number;
    return statusOf(number.has_value());
}

MStatus MArgParser::getFlagArgument(const char* flag, unsigned int index, MString& result) const
{
    const mel::Value* value = m_state->value(flag, index);
    if (value)
        result = value->toString().c_str();
    return statusOf(value != nullptr);
}

MStatus MArgParser::getObjects(MStringArray& result) const
{
    // Cleared even on failure, so names from an earlier call never remain.
    result.clear();
    if (m_state->sorted)
        for (const std::string& name : m_state->sorted->arguments().names())
            result.append(name.c_str());
    return statusOf(m_state->sorted.has_value());
}

MArgDatabase::MArgDatabase(const MSyntax& syntax, const MArgList& arguments, MStatus* status)
    : MArgParser(syntax, arguments, status)
{
}
