#pragma once

#include <maya/MDataBlock.h>
#include <maya/MDataHandle.h>
#include <maya/MObject.h>

#include <optional>
#include <vector>

/// One element of a sparse array attribute.
struct ArrayElement {
    unsigned index = 0; ///< Logical.
    MDataHandle handle;
};

/// The elements that exist, by ascending index, all evaluated:
///
///     for (auto& [index, handle] : inputElements(block, TargetCG))
std::vector<ArrayElement> inputElements(MDataBlock& block, const MObject& array);

/// The same for writing; nothing is evaluated.
std::vector<ArrayElement> outputElements(MDataBlock& block, const MObject& array);

/// The element of that logical index, if it exists.
std::optional<MDataHandle> inputElement(MDataBlock& block, const MObject& array, unsigned index);
std::optional<MDataHandle> outputElement(MDataBlock& block, const MObject& array, unsigned index);
