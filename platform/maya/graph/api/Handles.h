#pragma once

#include "graph/Slot.h"

namespace host {

/// What a data handle refers to; null for an empty handle, and when the element or the node is gone.
inline Slot* liveSlot(const MObject& reference)
{
    Slot* slot = static_cast<Slot*>(Object::of(reference));
    return slot && slot->node() ? slot : nullptr;
}

} // namespace host
