/*
 * Lets a plug-in's locator draw itself with OpenGL and answers the M3dView calls it makes
 * meanwhile. LocatorScope raises isDrawing around each draw, and the M3dView methods report
 * success only while it is set.
 */
#include "viewport/LocatorDrawing.h"

#include "graph/Dag.h"
#include "graph/Plugins.h"
#include "graph/Status.h"
#include "viewport/OpenGL.h"
#include "viewport/ShapeDrawing.h"

#include <maya/MColor.h>
#include <maya/MPxLocatorNode.h>

namespace host {
namespace {

bool isDrawing = false;

/// Keeps one locator's OpenGL state from the next.
struct LocatorScope {
    LocatorScope()
    {
        isDrawing = true;
        glPushAttrib(GL_ALL_ATTRIB_BITS);
        glPushMatrix();
    }

    ~LocatorScope()
    {
        // The attributes include the matrix mode, so they are restored first; glPopMatrix then
        // works on the same stack that glPushMatrix used.
        glPopAttrib();
        glPopMatrix();
        isDrawing = false;
    }
};

} // namespace

void drawPluginLocator(const VisibleShape& shape)
{
    const PluginBehaviour* behaviour = shape.node->as<PluginBehaviour>();
    auto* locator = behaviour ? dynamic_cast<MPxLocatorNode*>(&behaviour->userNode()) : nullptr;
    if (!locator)
        return;

    const LocatorScope scope;
    // Row-vector matrices stored by rows have the memory layout of OpenGL's column-vector ones
    // stored by columns, so nothing is transposed.
    glMultMatrixd(&shape.toWorld.matrix[0][0]);
    // Set beforehand for locators that choose no colour themselves.
    const Imath::V4f color = wireColorOf(shape);
    glColor4fv(&color.x);
    M3dView view;
    locator->draw(view, pathOf(*shape.node), M3dView::kGouraudShaded,
                  shape.templated ? M3dView::kTemplate : M3dView::kDormant);
}

} // namespace host

M3dView M3dView::active3dView(MStatus* status)
{
    host::report(status, host::isDrawing);
    return {};
}

MStatus M3dView::beginGL()
{
    return host::statusOf(host::isDrawing);
}

MStatus M3dView::endGL()
{
    return host::statusOf(host::isDrawing);
}

MStatus M3dView::setDrawColor(const MColor& color)
{
    if (host::isDrawing)
        glColor4f(color.r, color.g, color.b, color.a);
    return host::statusOf(host::isDrawing);
}
