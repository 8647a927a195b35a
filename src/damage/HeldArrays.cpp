/*
 * Frees builder arrays that a mesh also holds, and refills them from that mesh on request. A part
 * must have a holder before it can be freed, and a flag for each part records that it was, so
 * `readBack` touches just those parts and leaves the others as the builder has them.
 */
#include "damage/HeldArrays.h"

#include "core/containers/GiveBack.h"
#include "core/geometry/MeshBuilder.h"

#include <maya/MFnMesh.h>

void HeldArrays::giveBack(MeshBuilder& builder, Part part)
{
    // Without a holder the builder's copy could not be read back, so it stays.
    if (m_holders[part].isNull() || m_givenBack[part])
        return;
    switch (part) {
    case Points:
        ::giveBack(builder.points);
        break;
    case RefPoints:
        ::giveBack(builder.refPoints);
        break;
    case Polygons:
        ::giveBack(builder.polygonCounts, builder.polygonConnects);
        break;
    default:
        ::giveBack(builder.uValues, builder.vValues, builder.uvCounts, builder.uvIds);
    }
    m_givenBack[part] = true;
}

void HeldArrays::giveBackAll(MeshBuilder& builder)
{
    // The normals freed after this loop have no holder or flag, so `readBack` does not restore
    // them.
    for (unsigned part = 0; part < PartCount; ++part)
        giveBack(builder, static_cast<Part>(part));
    ::giveBack(builder.vertexVectors);
}

void HeldArrays::readBack(MeshBuilder& builder)
{
    for (unsigned i = 0; i < PartCount; ++i) {
        const auto part = static_cast<Part>(i);
        if (!m_givenBack[part])
            continue;
        const MFnMesh mesh(m_holders[part]);
        switch (part) {
        case Points:
            mesh.getPoints(builder.points, MSpace::kObject);
            break;
        case RefPoints:
            mesh.getPoints(builder.refPoints, MSpace::kObject);
            break;
        case Polygons:
            mesh.getVertices(builder.polygonCounts, builder.polygonConnects);
            break;
        default:
            mesh.getUVs(builder.uValues, builder.vValues);
            mesh.getAssignedUVs(builder.uvCounts, builder.uvIds);
        }
        // The holder stays known, so the part can be given back again later.
        m_givenBack[part] = false;
    }
}
