#pragma once

#include <maya/MMessage.h>
#include <maya/MString.h>

class MConditionMessage : public MMessage {
public:
    /// The one condition is "delete", which becomes true and then false at each deletion.
    static MCallbackId addConditionCallback(const MString& condition, MStateFunction function,
                                            void* clientData = nullptr, MStatus* status = nullptr);
};
