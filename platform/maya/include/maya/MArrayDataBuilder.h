#pragma once

#include <maya/MDataHandle.h>

#include <memory>

class MArrayDataHandle;

/// Adds elements to an array attribute. They show at once, so that their handles can be written in place, but the
/// array keeps them only once the builder is set back on its handle: a builder that is dropped without that takes
/// back what it added. Copies share their additions.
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
