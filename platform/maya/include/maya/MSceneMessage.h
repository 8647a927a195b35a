/*
 * Registers a function for one kind of scene event; the returned id goes to
 * MMessage::removeCallback.
 */
#pragma once

#include <maya/MMessage.h>

class MSceneMessage : public MMessage {
public:
    enum Message { kSceneUpdate, kBeforeNew, kAfterNew, kBeforeImport, kAfterImport };

    static MCallbackId addCallback(Message message, MBasicFunction function, void* clientData = nullptr,
                                   MStatus* status = nullptr);
};
