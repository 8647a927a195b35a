#pragma once

#include <maya/MDataHandle.h>

#include <memory>

class MArrayDataHandle;

/// Adds elements to an array attribute. Their handles can be written at once, but the array shows them only once the
/// builder is set back on its handle; a builder that is dropped without that loses what it added. An element that
/// the array has already is given as it is, in place. Copies share their additions.
class MArrayDataBuilder {
public:
    /// Gives the element that is there, if there is one.
    MDataHandle addElement(unsigned int index, MStatus* status = nullptr);

private:
    friend class MArrayDataHandle;
    class Additions;
    explicit MArrayDataBuilder(const MObject& slot);

    std::shared_ptr<Additions> m_additions;
};
