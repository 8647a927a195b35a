/*
 * Keeps callbacks for scene messages and conditions in one table, so a single removal function
 * serves both. Sending walks a copy in the order of registration and checks each id against the
 * live table: a callback removed midway is not called, and one added midway waits for the next
 * send.
 */
#include "graph/Messages.h"

#include "graph/Status.h"

#include <maya/MConditionMessage.h>

#include <functional>
#include <map>
#include <variant>

namespace {

/// A scene message, or the name of a condition.
using Topic = std::variant<MSceneMessage::Message, std::string>;

struct Callback {
    Topic topic;
    std::function<void(bool state)> call;
};

std::map<MCallbackId, Callback> callbacks;
MCallbackId lastId = 0;

MCallbackId add(Callback callback)
{
    // Raised before use, so the first id is 1 and 0 is left to mean failure.
    callbacks.emplace(++lastId, std::move(callback));
    return lastId;
}

void send(const Topic& topic, bool state)
{
    // A callback may add and remove callbacks.
    for (const auto& [id, callback] : std::map(callbacks))
        if (callback.topic == topic && callbacks.contains(id))
            callback.call(state);
}

} // namespace

void host::sendSceneMessage(MSceneMessage::Message message)
{
    send(message, true);
}

void host::sendCondition(std::string_view condition, bool state)
{
    send(std::string(condition), state);
}

MStatus MMessage::removeCallback(MCallbackId id)
{
    return callbacks.erase(id) ? MS::kSuccess : MS::kInvalidParameter;
}

MCallbackId MSceneMessage::addCallback(Message message, MBasicFunction function, void* clientData, MStatus* status)
{
    if (!host::report(status, function != nullptr))
        return 0;
    return add({message, [=](bool) { function(clientData); }});
}

MCallbackId MConditionMessage::addConditionCallback(const MString& condition, MStateFunction function, void* clientData,
                                                    MStatus* status)
{
    // "delete" is the one condition accepted; another name, or a null function, yields id 0.
    if (!host::report(status, function && condition == "delete"))
        return 0;
    return add({condition.asChar(), [=](bool state) { function(state, clientData); }});
}
