#include "core/node/ArrayElements.h"

#include <maya/MArrayDataHandle.h>

namespace {

// An input array has been evaluated as a whole, so its elements need only be looked at, as an output's are.

std::vector<ArrayElement> elementsOf(MArrayDataHandle array)
{
    std::vector<ArrayElement> elements(array.elementCount());
    for (ArrayElement& element : elements) {
        element = {array.elementIndex(), array.outputValue()};
        array.next();
    }
    return elements;
}

std::optional<MDataHandle> elementOf(MArrayDataHandle array, unsigned index)
{
    if (!array.jumpToElement(index))
        return std::nullopt;
    return array.outputValue();
}

} // namespace

std::vector<ArrayElement> inputElements(MDataBlock& block, const MObject& array)
{
    return elementsOf(block.inputArrayValue(array));
}

std::vector<ArrayElement> outputElements(MDataBlock& block, const MObject& array)
{
    return elementsOf(block.outputArrayValue(array));
}

std::optional<MDataHandle> inputElement(MDataBlock& block, const MObject& array, unsigned index)
{
    return elementOf(block.inputArrayValue(array), index);
}

std::optional<MDataHandle> outputElement(MDataBlock& block, const MObject& array, unsigned index)
{
    return elementOf(block.outputArrayValue(array), index);
}
