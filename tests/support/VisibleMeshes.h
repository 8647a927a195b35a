#pragma once

#include "support/Scene.h"

#include <maya/MFnDagNode.h>
#include <maya/MFnMesh.h>
#include <maya/MIntArray.h>
#include <maya/MItDag.h>
#include <maya/MPointArray.h>

namespace support {

inline bool isVisible(MDagPath path)
{
    bool visible = true;
    for (; visible && path.length() > 0; path.pop())
        MFnDagNode(path).findPlug("visibility").getValue(visible);
    return visible;
}

/// Calls `visit` with the path of each mesh that is to be seen, in the order of the hierarchy.
template <class Visit>
void forEachVisibleMesh(Visit visit)
{
    for (MItDag walk(MItDag::kDepthFirst, MFn::kMesh); !walk.isDone(); walk.next()) {
        MDagPath path;
        if (walk.getPath(path) && isVisible(path))
            visit(path);
    }
}

/// The points of all the meshes that are to be seen, in world space and in the order of the hierarchy.
inline std::vector<MPoint> visiblePoints()
{
    std::vector<MPoint> all;
    forEachVisibleMesh([&](const MDagPath& path) {
        MPointArray points;
        if (MFnMesh(path).getPoints(points, MSpace::kWorld))
            for (unsigned i = 0; i < points.length(); ++i)
                all.push_back(points[i]);
    });
    return all;
}

/// The faces of the same meshes: for each mesh its corner counts, then its vertex indices.
inline std::vector<int> visibleFaces()
{
    std::vector<int> all;
    forEachVisibleMesh([&](const MDagPath& path) {
        MIntArray counts;
        MIntArray corners;
        if (MFnMesh(path).getVertices(counts, corners))
            for (const MIntArray* list : {&counts, &corners})
                for (unsigned i = 0; i < list->length(); ++i)
                    all.push_back((*list)[i]);
    });
    return all;
}

} // namespace support
