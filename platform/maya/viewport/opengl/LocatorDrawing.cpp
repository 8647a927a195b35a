/*
 * Lets a plug-in's locator draw itself with its own OpenGL calls. The scope saves the state and
 * publishes the view, then the world matrix and wire colour are set before `draw` is called.
 */
#include "viewport/opengl/LocatorDrawing.h"

#include "graph/Dag.h"
#include "graph/Plugins.h"
#include "graph/Status.h"
#include "viewport/LocatorView.h"
#include "viewport/ShapeDrawing.h"
#include "viewport/opengl/OpenGL.h"

#include <maya/MColor.h>
#include <maya/MPxLocatorNode.h>

namespace host {
namespace {

void setDrawColor(const MColor& color)
{
    glColor4f(color.r, color.g, color.b, color.a);
}

const LocatorView OpenGLView{setDrawColor};

/// Keeps one locator's OpenGL state from the next.
struct LocatorScope {
    LocatorScope()
    {
        currentLocatorView = &OpenGLView;
        glPushAttrib(GL_ALL_ATTRIB_BITS);
        glPushMatrix();
    }

    ~LocatorScope()
    {
        // Attributes come back first because they include the matrix mode. Should the locator
        // leave another mode selected, the pop below would otherwise take from the wrong stack.
        glPopAttrib();
        glPopMatrix();
        currentLocatorView = nullptr;
    }
};

} // namespace

void drawPluginLocator(const VisibleShape& shape)
{
    const PluginBehaviour* behaviour = shape.node->as<PluginBehaviour>();
    auto* locator = behaviour ? dynamic_cast<MPxLocatorNode*>(&behaviour->userNode()) : nullptr;
    // Other shapes end here, so callers may pass any shape.
    if (!locator)
        return;

    const LocatorScope scope;
    glMultMatrixd(&shape.toWorld.matrix[0][0]);
    const Imath::V4f color = wireColorOf(shape);
    glColor4fv(&color.x);
    M3dView view;
    locator->draw(view, pathOf(*shape.node), M3dView::kGouraudShaded,
                  shape.templated ? M3dView::kTemplate : M3dView::kDormant);
}

} // namespace host
