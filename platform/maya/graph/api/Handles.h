#pragma once

#include "graph/Slot.h"

namespace host {

/// What a data handle refers to; null for an empty handle, and when the element or the node is gone.
inline Slot* liveSlot(const MObject& reference)
{
    Slot* slot = static_cast<Slot*>(Object::of(reference));
    // An element that a builder made and has not handed over is not among its array's elements, so it is not let go
    // with them when the node goes; it is gone when its array is.
    for (const Slot* level = slot; level; level = level->parent)
        if (!level->node())
            return nullptr;
    return slot;
}

} // namespace host
