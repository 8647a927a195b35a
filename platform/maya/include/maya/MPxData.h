/*
 * The interface through which a plug-in's data type names itself, copies its contents and is read
 * or written as text or binary. A concrete type must supply copy, typeId and name.
 */
#pragma once

#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MTypeId.h>

#include <iosfwd>

class MArgList;

namespace host {
class PluginData;
}

/// Base of a plug-in's own data types.
class MPxData {
public:
    enum Type { kData, kGeometryData, kLast };

    MPxData() = default;
    // Does not take over m_owner: a new copy starts without an owner, and assignment leaves the
    // target's own in place.
    MPxData(const MPxData&) {}
    MPxData& operator=(const MPxData&) { return *this; }
    virtual ~MPxData();

    virtual MStatus readASCII(const MArgList& arguments, unsigned int& endOfTheLastParsedElement);
    virtual MStatus readBinary(std::istream& in, unsigned int length);
    virtual MStatus writeASCII(std::ostream& out);
    virtual MStatus writeBinary(std::ostream& out);

    virtual void copy(const MPxData& source) = 0;
    virtual MTypeId typeId() const = 0;
    virtual MString name() const = 0;

private:
    friend class host::PluginData;
    host::PluginData* m_owner = nullptr;
};
