/*
 * Works out which colour map each face of a shape uses. The constructor goes through the shape's
 * shading memberships, stores a map for each one whose engine yields one, and has the faces refer
 * to it by index. Index 0 is the colour for faces without a material.
 */
#include "viewport/FaceColors.h"

#include "nodes/shading/Sets.h"

#include <maya/MFnMeshData.h>
#include <maya/MFnSingleIndexedComponent.h>
#include <maya/MIntArray.h>

#include <algorithm>

namespace host {
namespace {

ColorMap materialOf(Node& engine)
{
    const Plug source = engine.plug("surfaceShader").source();
    Shader* shader = source ? source.node().as<Shader>() : nullptr;
    return shader ? shader->outputMap(source.node().type().attribute("outColor")) : nullptr;
}

// Empty for shapes other than meshes, so a group membership changes none of their faces.
MIntArray facesInGroup(Node& shape, int groupId)
{
    MIntArray faces;
    if (shape.hasFn(MFn::kMesh)) {
        MFnMeshData data(toMObject(shape.plug("inMesh").heldValue().data()));
        MFnSingleIndexedComponent(data.objectGroupComponent(groupId)).getElements(faces);
    }
    return faces;
}

} // namespace

FaceColors::FaceColors(Node& shape, int faceCount, const MVector& withoutMaterial)
    : m_maps{uniformColor(withoutMaterial)}, m_mapOfFace(faceCount, 0)
{
    for (const Membership& membership : shadingMemberships(shape)) {
        ColorMap material = materialOf(membership.placeInSet.node());
        if (!material)
            continue;
        // Taken before the push, so it is the new map's place. Later memberships overwrite the
        // faces of earlier ones.
        const std::size_t index = m_maps.size();
        m_maps.push_back(std::move(material));

        // Without a group, the membership covers the whole shape.
        if (!membership.groupId) {
            std::ranges::fill(m_mapOfFace, index);
            continue;
        }
        const MIntArray faces = facesInGroup(shape, *membership.groupId);
        for (const int face : itemsOf(faces))
            if (face >= 0 && face < faceCount)
                m_mapOfFace[face] = index;
    }
}

} // namespace host
