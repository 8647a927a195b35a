#pragma once

#include <maya/M3dView.h>
#include <maya/MBoundingBox.h>
#include <maya/MPxLocatorNode.h>

/// A locator without attributes that marks a place in the viewports with three circles and three axes.
class MarkerLocator : public MPxLocatorNode {
public:
    static MStatus initialize() { return MS::kSuccess; }

    MStatus compute(const MPlug&, MDataBlock&) override { return MS::kUnknownParameter; }
    void draw(M3dView& view, const MDagPath& path, M3dView::DisplayStyle style, M3dView::DisplayStatus status) override;
    bool isBounded() const override { return true; }
    MBoundingBox boundingBox() const override;
};
