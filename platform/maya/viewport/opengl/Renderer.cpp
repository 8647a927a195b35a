/*
 * Renders one picture from a draw list: shadows, sky, lit triangles, the caller's own drawing,
 * then blended lines and points, and at last the pixels are read back. The order matters, as what
 * is blended must find the opaque surfaces' colour and depth in place.
 */
#include "viewport/opengl/Renderer.h"

namespace host {
namespace {

constexpr float LineWidth = 1.3f;
constexpr float PointSize = 3.5f;

void loadMatrices(const Imath::M44f& projection, const Imath::M44f& view)
{
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(projection.getValue());
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(view.getValue());
}

void drawSky()
{
    // Identity matrices make the corners below clip coordinates, so the quad fills the picture. It
    // leaves depth alone, and so hides nothing drawn later.
    loadMatrices({}, {});
    glDepthMask(GL_FALSE);
    glBegin(GL_QUADS);
    glColor3f(0.24f, 0.26f, 0.30f);
    glVertex2f(-1, -1);
    glVertex2f(1, -1);
    glColor3f(0.52f, 0.59f, 0.68f);
    glVertex2f(1, 1);
    glVertex2f(-1, 1);
    glEnd();
    glDepthMask(GL_TRUE);
}

void drawBlended(GLenum primitive, const std::vector<PlainVertex>& vertices)
{
    if (vertices.empty())
        return;
    glPushAttrib(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Lines and points are still tested against the faces, but do not write depth, so a
    // translucent one never hides another behind it.
    glDepthMask(GL_FALSE);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(3, GL_FLOAT, sizeof(PlainVertex), &vertices[0].position);
    glColorPointer(4, GL_FLOAT, sizeof(PlainVertex), &vertices[0].color);
    glDrawArrays(primitive, 0, static_cast<GLsizei>(vertices.size()));
    glPopClientAttrib();
    glPopAttrib();
}

} // namespace

Picture Renderer::render(const DrawList& list, const Camera& camera, const std::function<void()>& drawMore)
{
    m_canvas.makeCurrent();
    glEnable(GL_DEPTH_TEST);
    m_lighting.castShadows(list.triangles, camera);

    // The shadow pass left its own framebuffer and viewport set. Colour needs no clearing, as the
    // sky covers it all.
    m_canvas.bind();
    glClear(GL_DEPTH_BUFFER_BIT);
    drawSky();
    loadMatrices(camera.projection(), camera.view());

    // Faces step back a little, so that lines which lie on them show.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1, 1);
    m_lighting.draw(list.triangles, camera);
    glDisable(GL_POLYGON_OFFSET_FILL);

    glLineWidth(LineWidth);
    glPointSize(PointSize);
    drawMore();
    drawBlended(GL_LINES, list.lines);
    drawBlended(GL_POINTS, list.points);
    return m_canvas.read();
}

} // namespace host
