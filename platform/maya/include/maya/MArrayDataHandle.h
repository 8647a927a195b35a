#pragma once

#include <maya/MArrayDataBuilder.h>
#include <maya/MDataHandle.h>

/// Walks the existing elements of an array attribute in ascending logical order, starting at the first.
class MArrayDataHandle {
public:
    MArrayDataHandle(const MDataHandle& handle, MStatus* status = nullptr);

    unsigned int elementCount(MStatus* status = nullptr);
    /// The logical index of the current element.
    unsigned int elementIndex(MStatus* status = nullptr);

    /// These three fail, and stay, when there is no such element.
    MStatus next();
    MStatus jumpToElement(unsigned int logicalIndex);
    MStatus jumpToArrayElement(unsigned int physicalIndex);

    /// Evaluates the current element.
    MDataHandle inputValue(MStatus* status = nullptr);
    MDataHandle outputValue(MStatus* status = nullptr);

    MArrayDataBuilder builder(MStatus* status = nullptr);
    /// Keeps what the builder added.
    MStatus set(MArrayDataBuilder& builder);

    /// Both clean the array and all its elements.
    MStatus setClean();
    MStatus setAllClean();

private:
    /// Finds the current element again when others were added or removed before it.
    bool locate();

    MObject m_slot;
    unsigned int m_position = 0;
    /// Negative until the handle has stood on an element.
    int m_logicalIndex = -1;
};
