#pragma once

#include "viewport/Picture.h"
#include "viewport/opengl/OpenGL.h"

#include <GL/osmesa.h>

#include <memory>

namespace host {

/// An offscreen OpenGL context with a multisampled drawing surface. OpenGL objects made in it go when it goes.
class Canvas {
public:
    /// Leaves the context current. Throws `std::runtime_error` if it cannot be made.
    Canvas(int width, int height);

    float aspect() const { return static_cast<float>(m_width) / static_cast<float>(m_height); }

    void makeCurrent();
    /// Sends drawing to the whole surface.
    void bind() const;
    Picture read() const;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<std::array<std::uint8_t, 4>> m_resolved; ///< The context's own buffer, bottom row first.
    std::unique_ptr<osmesa_context, decltype(&OSMesaDestroyContext)> m_context;
    GLuint m_framebuffer = 0;
};

} // namespace host
