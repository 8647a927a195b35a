/*
 * Reads a ramp's keys from the data block, and writes starting keys through plugs into a node
 * whose ramp is still empty.
 */
#include "core/node/RampAttribute.h"

#include "core/node/ArrayElements.h"

#include <maya/MPlug.h>

RampKeys RampAttribute::read(MDataBlock& block) const
{
    RampKeys keys;
    for (auto& [index, key] : inputElements(block, *this))
        keys.append(key.child(position).asFloat(), key.child(value).asFloat(),
                    RampInterpolation(key.child(interp).asShort()));
    return keys;
}

void RampAttribute::ensureKeys(const MObject& node, std::initializer_list<DefaultKey> defaults) const
{
    // One element, whatever its index, is enough to leave the artist's ramp alone.
    const MPlug ramp(node, *this);
    if (ramp.numElements() > 0)
        return;
    for (const DefaultKey& key : defaults) {
        const MPlug element = ramp.elementByLogicalIndex(key.index);
        // The children go by number here: 0 is the position, 1 the value, 2 the interpolation.
        element.child(2).setValue(int(key.interpolation));
        element.child(1).setValue(key.value);
        element.child(0).setValue(key.position);
    }
}
