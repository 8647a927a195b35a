#pragma once

#include "core/node/TypeIds.h"

#include <maya/M3dView.h>
#include <maya/MBoundingBox.h>
#include <maya/MPxLocatorNode.h>

/// The node "ExplosiveLocator": marks a bomb in the viewports with three circles and three axes.
class VoExplosiveLocator : public MPxLocatorNode {
public:
    static inline const MTypeId id = TypeIds::explosiveLocator;
    static void* creator() { return new VoExplosiveLocator; }
    static MStatus initialize() { return MS::kSuccess; }

    MStatus compute(const MPlug&, MDataBlock&) override { return MS::kUnknownParameter; }
    void draw(M3dView& view, const MDagPath& path, M3dView::DisplayStyle style, M3dView::DisplayStatus status) override;
    bool isBounded() const override { return true; }
    MBoundingBox boundingBox() const override;
};
