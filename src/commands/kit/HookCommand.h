#pragma once

#include "commands/kit/Freeze.h"
#include "commands/kit/Network.h"

#include <maya/MArgDatabase.h>
#include <maya/MArgList.h>
#include <maya/MPxCommand.h>
#include <maya/MSyntax.h>

#include <array>
#include <tuple>
#include <type_traits>

/// A row of a command's table of flags.
struct Flag {
    const char* shortName = nullptr;
    const char* longName = nullptr;
    std::array<MSyntax::MArgType, 3> arguments = {MSyntax::kNoArg, MSyntax::kNoArg, MSyntax::kNoArg};

    template <class... Types>
    Flag(const char* shortName, const char* longName, Types... types) : shortName(shortName), longName(longName)
    {
        [[maybe_unused]] unsigned next = 0;
        ((arguments[next++] = types), ...);
    }
};

MSyntax syntaxOf(std::initializer_list<Flag> flags);

/// The base of the plug-in's commands. An operation that cannot do what was asked says so and fails the call, but the
/// call's other operations still run. Undo takes back what went through `m_network` or `m_freeze`; names, the selection
/// and values written straight to plugs stay.
class HookCommand : public MPxCommand {
public:
    MStatus undoIt() override;
    MStatus redoIt() override;
    bool isUndoable() const override { return true; }

protected:
    /// Runs an operation with a flag's arguments, and tells whether the flag was given.
    template <class Command, class... Arguments>
    bool dispatch(const MArgDatabase& flags, const char* flag, void (Command::*operation)(Arguments...))
    {
        if (!flags.isFlagSet(flag))
            return false;
        m_operation = flag;
        std::tuple<std::decay_t<Arguments>...> values;
        const auto run = [&](auto&... value) {
            [[maybe_unused]] unsigned index = 0;
            if ((read(flags, flag, index++, value) && ...))
                (static_cast<Command*>(this)->*operation)(value...);
        };
        std::apply(run, values);
        return true;
    }

    /// The value of a flag that is an option and no operation.
    template <class Value>
    void readOption(const MArgDatabase& flags, const char* flag, Value& value)
    {
        m_operation = flag;
        if (flags.isFlagSet(flag))
            read(flags, flag, 0, value);
    }

    /// Reports an error of the running operation, naming its flag and arguments.
    void fail(const MString& reason);
    /// Tells that the running operation had nothing to work on, which is no error.
    void reportNothingSelected(const char* whatItNeeds) const;

    /// Each fails the operation and gives null when there is no such node.
    SceneNode requireNode(const MString& name);
    SceneNode requireDagNode(const MString& name);

    Network m_network;
    Freeze m_freeze{m_network};
    MStatus m_outcome; ///< what `doIt` returns
    MString m_operation;

private:
    template <class Value>
    bool read(const MArgDatabase& flags, const char* flag, unsigned index, Value& value)
    {
        if (!flags.getFlagArgument(flag, index, value)) {
            MString given;
            flags.getFlagArgument(flag, index, given);
            fail("cannot read the argument \"" + given + "\"");
            return false;
        }
        m_operation += " ";
        if constexpr (std::is_same_v<Value, MString>)
            m_operation += value;
        else
            m_operation += static_cast<double>(value);
        return true;
    }
};
