#pragma once

#include "viewport/Camera.h"
#include "viewport/DrawList.h"
#include "viewport/opengl/Canvas.h"
#include "viewport/opengl/Lighting.h"

#include <functional>

namespace host {

class Renderer {
public:
    Renderer(int width, int height) : m_canvas(width, height) {}

    float aspect() const { return m_canvas.aspect(); }

    /// `drawMore` is called in world space, with depth testing on and otherwise OpenGL's plain unlit state.
    Picture render(const DrawList& list, const Camera& camera, const std::function<void()>& drawMore);

private:
    Canvas m_canvas;
    Lighting m_lighting;
};

} // namespace host
