/*
 * Tracks which mesh holds each part of an owner's arrays, releases the arrays when a build is done
 * with them, and refills them from those meshes on request. A build starts with `forget`,
 * registers its meshes through `madeMesh` or `heldBy`, then calls `doneWith` as parts fall out of
 * use. The holder and given-back records decide what `readBack` can restore, so it has to run
 * before the next `forget` wipes both.
 */
#include "core/geometry/HeldArrays.h"

#include "core/containers/GiveBack.h"

#include <maya/MFnMesh.h>

#include <utility>

namespace {

template <class Array>
void giveBackIfThere(Array* array)
{
    if (array)
        ::giveBack(*array);
}

} // namespace

HeldArrays::HeldArrays(std::initializer_list<Part> kept, std::initializer_list<Part> remade)
{
    for (const Part part : kept)
        m_kept[part] = true;
    for (const Part part : remade)
        m_remade[part] = true;
}

void HeldArrays::forget()
{
    m_holders = {};
    m_givenBack = {};
}

void HeldArrays::madeMesh(Part points, const MObject& mesh, const MStatus& made)
{
    if (!made)
        return;
    // Points and polygons are registered together, so a second call for the reference mesh also
    // makes that mesh the holder of the face sizes and corners.
    for (const Part part : {points, FaceSizes, Corners})
        heldBy(part, mesh);
}

void HeldArrays::doneWith(const MeshArrays& arrays, std::initializer_list<Part> parts)
{
    for (const Part part : parts)
        if (!m_kept[part])
            giveBack(arrays, part);
}

void HeldArrays::doneWithAll(const MeshArrays& arrays)
{
    for (unsigned part = 0; part < PartCount; ++part)
        doneWith(arrays, {static_cast<Part>(part)});
}

void HeldArrays::giveBack(const MeshArrays& arrays, Part part)
{
    // A part with no holder that cannot be made again is the only copy, so the request is ignored.
    if (!mayGo(part))
        return;
    // Picks the arrays of the requested part; UVs are four arrays that go as one, and those an
    // owner leaves null are passed over.
    const auto arraysOf = [part](Part of, auto*... those) {
        if (part == of)
            (giveBackIfThere(those), ...);
    };
    arraysOf(Points, arrays.points);
    arraysOf(RefPoints, arrays.refPoints);
    arraysOf(FaceSizes, arrays.polygonCounts);
    arraysOf(Corners, arrays.polygonConnects);
    arraysOf(UVs, arrays.uValues, arrays.vValues, arrays.uvCounts, arrays.uvIds);
    arraysOf(Normals, arrays.normals);
    m_givenBack[part] = true;
}

void HeldArrays::readBack(const MeshArrays& arrays)
{
    for (unsigned part = 0; part < PartCount; ++part)
        readBack(arrays, static_cast<Part>(part));
}

void HeldArrays::readBack(const MeshArrays& arrays, Part part)
{
    // A part that went because the owner can make it again has no holder, so it stays empty here
    // until the owner refills it.
    if (!m_givenBack[part] || !holds(part))
        return;
    const MFnMesh mesh(m_holders[part]);
    switch (part) {
    case Points:
        mesh.getPoints(*arrays.points, MSpace::kObject);
        break;
    case RefPoints:
        mesh.getPoints(*arrays.refPoints, MSpace::kObject);
        break;
    case FaceSizes:
    case Corners: {
        // Maya gives both at once; the one that stayed keeps what it has.
        MIntArray counts;
        MIntArray connects;
        mesh.getVertices(counts, connects);
        if (m_givenBack[FaceSizes] && holds(FaceSizes))
            *arrays.polygonCounts = std::move(counts);
        if (m_givenBack[Corners] && holds(Corners))
            *arrays.polygonConnects = std::move(connects);
        // One fetch settles both parts, so when the loop over all parts comes to `Corners` after
        // `FaceSizes`, it returns at once.
        m_givenBack[FaceSizes] = m_givenBack[Corners] = false;
        break;
    }
    case UVs:
        mesh.getUVs(*arrays.uValues, *arrays.vValues);
        // An owner without counts and ids gets only the UV values back.
        if (arrays.uvCounts && arrays.uvIds)
            mesh.getAssignedUVs(*arrays.uvCounts, *arrays.uvIds);
        break;
    default:
        break;
    }
    m_givenBack[part] = false;
}
