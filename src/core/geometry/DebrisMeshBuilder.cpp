#include "core/geometry/DebrisMeshBuilder.h"

DebrisMeshBuilder::DebrisMeshBuilder(const MDataHandle& handle, bool isOutput) : PolygonBuilder(handle, isOutput)
{
    random.seed(7);
}

MObject DebrisMeshBuilder::createMesh()
{
    meshData = build(points);
    return meshData;
}

void DebrisMeshBuilder::clear()
{
    clearPolygons();
    points.clear();
    refPoints.clear();
    faceValues.clear();
}
