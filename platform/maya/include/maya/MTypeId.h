#pragma once

#include <maya/MStatus.h>

/// The number under which a node type or a data type is registered.
class MTypeId {
public:
    MTypeId() = default;
    MTypeId(unsigned int id) : m_id(id) {}
    MTypeId(unsigned int prefix, unsigned int id) : m_id(prefix << 8 | (id & 0xff)) {}

    bool operator==(const MTypeId& other) const = default;
    unsigned int id(MStatus* status = nullptr) const
    {
        if (status)
            *status = MS::kSuccess;
        return m_id;
    }

private:
    unsigned int m_id = 0;
};
