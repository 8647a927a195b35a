#pragma once

#include <maya/MDataHandle.h>

class MArrayDataHandle;

/// Adds elements to an array attribute, in place.
class MArrayDataBuilder {
public:
    /// Gives the element that is there, if there is one.
    MDataHandle addElement(unsigned int index, MStatus* status = nullptr);

private:
    friend class MArrayDataHandle;
    explicit MArrayDataBuilder(const MObject& slot) : m_slot(slot) {}

    MObject m_slot;
};
