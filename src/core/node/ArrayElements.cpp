#include "core/node/ArrayElements.h"

#include <maya/MArrayDataHandle.h>

namespace {

enum class Access { Read, Write };

// The elements of an array that was read are read, and those of one that is written are written: a handle for
// writing may refuse an element of an array that was taken for reading.
MDataHandle current(MArrayDataHandle& array, Access access)
{
    return access == Access::Read ? array.inputValue() : array.outputValue();
}

std::vector<ArrayElement> elementsOf(MArrayDataHandle array, Access access)
{
    std::vector<ArrayElement> elements(array.elementCount());
    for (ArrayElement& element : elements) {
        element = {array.elementIndex(), current(array, access)};
        array.next();
    }
    return elements;
}

std::optional<MDataHandle> elementOf(MArrayDataHandle array, unsigned index, Access access)
{
    if (!array.jumpToElement(index))
        return std::nullopt;
    return current(array, access);
}

} // namespace

std::vector<ArrayElement> inputElements(MDataBlock& block, const MObject& array)
{
    return elementsOf(block.inputArrayValue(array), Access::Read);
}

std::vector<ArrayElement> outputElements(MDataBlock& block, const MObject& array)
{
    return elementsOf(block.outputArrayValue(array), Access::Write);
}

std::optional<MDataHandle> inputElement(MDataBlock& block, const MObject& array, unsigned index)
{
    return elementOf(block.inputArrayValue(array), index, Access::Read);
}

std::optional<MDataHandle> outputElement(MDataBlock& block, const MObject& array, unsigned index)
{
    return elementOf(block.outputArrayValue(array), index, Access::Write);
}
