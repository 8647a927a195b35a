/*
 * Builds one debris piece's mesh from its points and empties the lists for the next, while the
 * fixed-seed random sequence runs on.
 */
#include "core/geometry/DebrisMeshBuilder.h"

#include "core/math/Conversions.h"

DebrisMeshBuilder::DebrisMeshBuilder(const MDataHandle& handle, bool isOutput) : PolygonBuilder(handle, isOutput)
{
    random.seed(7);
}

MObject DebrisMeshBuilder::createMesh()
{
    meshData = build(toFloat(points));
    return meshData;
}

void DebrisMeshBuilder::clear()
{
    clearPolygons();
    points.clear();
    refPoints.clear();
    faceValues.clear();
}
