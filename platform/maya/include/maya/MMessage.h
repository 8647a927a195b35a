/*
 * Declares the callback signatures, and the id by which removeCallback ends a registration.
 */
#pragma once

#include <maya/MStatus.h>

#include <cstddef>

using MCallbackId = std::size_t;

class MMessage {
public:
    using MBasicFunction = void (*)(void* clientData);
    using MStateFunction = void (*)(bool state, void* clientData);

    static MStatus removeCallback(MCallbackId id);
};
