/*
 * Takes pictures of the whole scene. Each `draw` gathers the visible shapes, turns them into one
 * list and hands it to the renderer, with a callback through which plug-in locators draw
 * themselves. The first one also measures the shapes, to place the camera and to find which of
 * them are grounds; both answers are kept for all later pictures. A grid is added only when no
 * ground was found.
 */
#include "viewport/opengl/SceneView.h"

#include "viewport/Framing.h"
#include "viewport/Grid.h"
#include "viewport/ShapeDrawing.h"
#include "viewport/opengl/LocatorDrawing.h"
#include "viewport/opengl/Renderer.h"

#include <cmath>
#include <optional>
#include <set>

namespace host {
namespace {

// For faces without a material.
const MVector ClayColor(0.80, 0.70, 0.58);
const MVector GroundColor(0.42, 0.44, 0.46);

/// Of what the shape would draw. Locators and curves are guides, and stay out of it.
Imath::Box3f extentOf(const VisibleShape& shape)
{
    Imath::Box3f box;
    if (shape.node->hasFn(MFn::kLocator) || shape.node->hasFn(MFn::kNurbsCurve))
        return box;

    DrawList list;
    // Only positions are read from this list, so the colour does not matter.
    addShape(list, shape, ClayColor);
    const auto include = [&](const auto& vertices) {
        for (const auto& vertex : vertices)
            if (std::isfinite(vertex.position.length2()))
                box.extendBy(vertex.position);
    };
    include(list.triangles);
    include(list.lines);
    include(list.points);
    return box;
}

} // namespace

struct SceneView::State {
    State(int width, int height) : renderer(width, height) {}

    void placeCamera(const std::vector<VisibleShape>& shapes)
    {
        // One box for each shape, empty ones included, as the framing answers with indices that
        // are looked up in `shapes`.
        std::vector<Imath::Box3f> extents;
        for (const VisibleShape& shape : shapes)
            extents.push_back(extentOf(shape));
        const Framing framing = frameShapes(extents);
        // Kept by serial, because the list of shapes is gathered anew for each picture and an
        // index may then mean another shape.
        for (const std::size_t index : framing.grounds)
            grounds.insert(shapes[index].node->serial());
        camera.emplace(framing.subject, renderer.aspect());
    }

    Renderer renderer;
    std::optional<Camera> camera;
    std::set<std::uint64_t> grounds; ///< By node serial.
};

SceneView::SceneView(int width, int height) : m_state(std::make_unique<State>(width, height)) {}

// Defined here, where State is complete, as the `unique_ptr` needs that to delete it.
SceneView::~SceneView() = default;

Picture SceneView::draw()
{
    std::vector<VisibleShape> shapes;
    forEachVisibleShape([&](const VisibleShape& shape) { shapes.push_back(shape); });
    if (!m_state->camera)
        m_state->placeCamera(shapes);

    DrawList list;
    for (const VisibleShape& shape : shapes)
        addShape(list, shape, m_state->grounds.contains(shape.node->serial()) ? GroundColor : ClayColor);
    if (m_state->grounds.empty())
        addGrid(list, *m_state->camera);

    return m_state->renderer.render(list, *m_state->camera, [&] {
        for (const VisibleShape& shape : shapes)
            drawPluginLocator(shape);
    });
}

} // namespace host

// Exported under its plain C name for `dlsym` to find. The caller owns the result.
extern "C" __attribute__((visibility("default"))) host::Viewport* hostOpenViewport(int width, int height)
{
    return new host::SceneView(width, height);
}
