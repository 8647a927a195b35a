/*
 * Stores face types on a mesh as an array attribute, and derives them from UVs that were moved
 * aside as a mark.
 */
#include "commands/keying/FaceTypes.h"

#include <maya/MDoubleArray.h>
#include <maya/MFloatArray.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MFnDoubleArrayData.h>
#include <maya/MFnMesh.h>
#include <maya/MFnTypedAttribute.h>

void writeFaceTypes(const SceneNode& meshShape, const MIntArray& types)
{
    const MString name = "rmanF__vrFaceType";
    // The attribute is added only once; later calls overwrite its values.
    if (meshShape[name].isNull()) {
        const MObject attribute = MFnTypedAttribute().create(name, "vrft", MFnData::kDoubleArray);
        MFnDependencyNode(meshShape.object()).addAttribute(attribute, MFnDependencyNode::kLocalDynamicAttr);
    }
    MDoubleArray values(types.length());
    for (unsigned face = 0; face < types.length(); ++face)
        values[face] = types[face];
    MObject data = MFnDoubleArrayData().create(values);
    meshShape[name].setValue(data);
}

MIntArray faceTypesFromUVs(const SceneNode& meshShape)
{
    constexpr float markedBelow = -999;
    const MFnMesh mesh(meshShape.object());
    MString uvSet;
    MFloatArray u, v;
    MIntArray uvCounts, uvIds;
    mesh.getCurrentUVSetName(uvSet);
    mesh.getUVs(u, v, &uvSet);
    mesh.getAssignedUVs(uvCounts, uvIds, &uvSet);

    MIntArray types(static_cast<unsigned>(mesh.numPolygons()), 0);
    // The UV ids of all faces lie in one run, and first is where the current face begins. Counts
    // of 4, 0 and 3 give starts of 0, 4 and 4. The count is tested before the id is read, so a
    // face without UVs gets 0. A first u of -1000 gives 1, and 0.5 gives 0.
    for (unsigned face = 0, first = 0; face < uvCounts.length(); first += uvCounts[face++])
        types[face] = uvCounts[face] > 0 && u[uvIds[first]] < markedBelow;
    return types;
}
