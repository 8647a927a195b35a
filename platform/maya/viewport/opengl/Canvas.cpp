/*
 * Owns an offscreen OSMesa context and a multisampled framebuffer inside it. Drawing goes to that
 * framebuffer after `bind`; `read` resolves it into the context's default buffer, whose memory is
 * `m_resolved`, and copies the colours out. Both expect the context to be current already.
 */
#include "viewport/opengl/Canvas.h"

#include <stdexcept>

namespace host {
namespace {

constexpr int SamplesPerPixel = 4;

// Attaches to whichever framebuffer is bound, so the caller binds its own first.
void attachMultisampled(GLenum attachment, GLenum format, int width, int height)
{
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, SamplesPerPixel, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

} // namespace

// The context itself asks for no depth bits, since depth testing happens in the multisampled
// framebuffer.
Canvas::Canvas(int width, int height)
    : m_width(width), m_height(height), m_resolved(static_cast<std::size_t>(width) * height),
      m_context(OSMesaCreateContextExt(OSMESA_RGBA, 0, 0, 0, nullptr), OSMesaDestroyContext)
{
    makeCurrent();
    if (!glGetString(GL_VERSION))
        throw std::runtime_error("OpenGL calls do not reach OSMesa: link it before libGL");

    glGenFramebuffers(1, &m_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    attachMultisampled(GL_COLOR_ATTACHMENT0, GL_RGBA8, width, height);
    attachMultisampled(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, width, height);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("OSMesa offers no multisampled drawing surface");
}

void Canvas::makeCurrent()
{
    if (!m_context || !OSMesaMakeCurrent(m_context.get(), m_resolved.data(), GL_UNSIGNED_BYTE, m_width, m_height))
        throw std::runtime_error("Cannot make an offscreen OpenGL context");
}

void Canvas::bind() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glViewport(0, 0, m_width, m_height);
}

Picture Canvas::read() const
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Blitting to a buffer with one sample per pixel merges the samples, which needs both
    // rectangles to be the same size.
    glBlitFramebuffer(0, 0, m_width, m_height, 0, 0, m_width, m_height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Drawing must have reached `m_resolved` before the loop below reads it.
    glFinish();

    Picture picture{m_width, m_height, {}};
    picture.pixels.reserve(m_resolved.size());
    // Rows are taken from the last to the first, so that the picture starts at the top. Testing
    // before the decrement lets the unsigned counter reach 0.
    for (std::size_t row = m_height; row-- > 0;)
        for (std::size_t index = row * m_width; index < (row + 1) * m_width; ++index)
            picture.pixels.push_back({m_resolved[index][0], m_resolved[index][1], m_resolved[index][2]});
    return picture;
}

} // namespace host
