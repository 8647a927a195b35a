#pragma once

#include <maya/MDagPath.h>
#include <maya/MDataHandle.h>
#include <maya/MIntArray.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MString.h>

/// What every wrapper of Maya data shares. A wrapper never throws: it keeps the outcome of its Maya calls in `status`.
class DevudObject {
public:
    DevudObject() = default;
    DevudObject(const MDataHandle& handle, bool isOutput) : handle(handle), isOutput(isOutput) {}

    /// Prints the message if `status` is a failure, and tells whether it is.
    bool reportError(const MString& message) const;

    /// Sorts the elements from `lo` to `hi`, both included, ascending.
    static void sortInts(MIntArray& values, int lo, int hi);

    mutable MStatus status; ///< Queries record theirs too.
    MObject object;         ///< The geometry that was read.
    MDataHandle handle;     ///< Of the attribute that is read or written; valid for one evaluation.
    MDagPath path;
    bool isOutput = false; ///< An output wrapper writes into `handle` and never reads from it.
};
