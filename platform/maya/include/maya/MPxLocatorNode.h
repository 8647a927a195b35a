#pragma once

#include <maya/M3dView.h>
#include <maya/MBoundingBox.h>
#include <maya/MPxNode.h>

class MDagPath;

/// Base of plug-in shapes that draw themselves with OpenGL.
class MPxLocatorNode : public MPxNode {
public:
    MPxNode::Type type() const override;

    /// Draws in the shape's own space, unlit, with the colour of its display status current.
    virtual void draw(M3dView& view, const MDagPath& path, M3dView::DisplayStyle style, M3dView::DisplayStatus status);
    virtual bool isBounded() const;
    virtual MBoundingBox boundingBox() const;
};
