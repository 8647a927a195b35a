#pragma once

#include <maya/MSceneMessage.h>

#include <string_view>

namespace host {

/// Calls the callbacks that were added for the message.
void sendSceneMessage(MSceneMessage::Message message);
void sendCondition(std::string_view condition, bool state);

} // namespace host
