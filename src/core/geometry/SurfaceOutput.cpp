/*
 * Writes a changed copy of an input surface. The owner takes over the source's CVs with
 * copyTopology, moves them, and calls create, which duplicates the source surface and replaces the
 * CVs of the duplicate.
 */
#include "core/geometry/SurfaceOutput.h"

#include "core/geometry/SurfaceInput.h"

#include <maya/MFnNurbsSurfaceData.h>

#include <algorithm>

MStatus SurfaceOutput::setHandle(const MDataHandle& newHandle)
{
    handle = newHandle;
    return MStatus::kSuccess;
}

MStatus SurfaceOutput::copyTopology(const SurfaceInput& source)
{
    source.getCVs(cvs, MSpace::kObject);
    cvCount = cvs.length();
    source.surfaceFn.getKnotsInU(knotsU);
    source.surfaceFn.getKnotsInV(knotsV);
    degreeU = source.surfaceFn.degreeU();
    degreeV = source.surfaceFn.degreeV();
    formU = source.surfaceFn.formInU();
    formV = source.surfaceFn.formInV();
    return MStatus::kSuccess;
}

MStatus SurfaceOutput::transformCVs(const MMatrix& matrix)
{
    // The owner can change cvCount and cvs separately, so the smaller of the two bounds the loop.
    for (unsigned i = 0, count = std::min(cvCount, cvs.length()); i < count; ++i)
        cvs[i] *= matrix;
    return MStatus::kSuccess;
}

MObject SurfaceOutput::create(const MObject& sourceSurface)
{
    newData = MFnNurbsSurfaceData().create(&status);
    MFnNurbsSurface copy;
    copy.copy(sourceSurface, newData, &status);
    if (reportError("Error in creating surface: "))
        return MObject::kNullObj;
    // The CVs are written as object-space positions, so any move to another space has to be undone
    // before this.
    copy.setCVs(cvs, MSpace::kObject);
    handle.set(newData);
    return newData;
}
