#pragma once

#include "core/node/Inputs.h"
#include "core/node/TypeIds.h"

#include <maya/MArgList.h>
#include <maya/MDataHandle.h>
#include <maya/MObject.h>
#include <maya/MPlug.h>
#include <maya/MPxData.h>
#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MTypeId.h>

#include <iosfwd>

/// A value that only travels on connections. A scene file stores none of it: its producer makes it again.
class TransientData : public MPxData {
public:
    MStatus readASCII(const MArgList&, unsigned&) override { return MS::kSuccess; }
    MStatus readBinary(std::istream&, unsigned) override { return MS::kSuccess; }
    MStatus writeASCII(std::ostream&) override { return MS::kSuccess; }
    MStatus writeBinary(std::ostream&) override { return MS::kSuccess; }

protected:
    TransientData() = default;

    // Maya's part of a value is its identity, which a copy neither shares nor replaces.
    TransientData(const TransientData&) : MPxData() {}
    TransientData& operator=(const TransientData&) { return *this; }

    static MPxData* heldBy(const MPlug& plug);
    static void reportWrongFormat();
};

/// The base of the plug-in's data types. `Data` names itself in the statics `id` and `className`, and copies by its
/// own assignment.
template <class Data>
class ExchangeData : public TransientData {
public:
    static void* creator() { return static_cast<MPxData*>(new Data); }

    /// Evaluates a plug from outside a compute and lends its value; null when it holds none of this type.
    static Data* of(const MPlug& plug) { return dynamic_cast<Data*>(heldBy(plug)); }

    /// The value that an output publishes, for its node to refill. It is made at the first call, belongs to Maya and
    /// keeps its content from one evaluation to the next. The output becomes clean.
    static Data& onOutput(MDataHandle output)
    {
        // A value that the output holds already is refilled where it is; only a new one is handed over.
        Data* value = pluginData<Data>(output);
        if (!value) {
            value = new Data;
            output.set(value);
        }
        output.setClean();
        return *value;
    }

    void copy(const MPxData& other) override
    {
        if (other.typeId() == Data::id)
            static_cast<Data&>(*this) = static_cast<const Data&>(other);
        else
            reportWrongFormat();
    }

    MTypeId typeId() const override { return Data::id; }
    MString name() const override { return Data::className; }
};
