#pragma once

#include "viewport/Camera.h"
#include "viewport/DrawList.h"
#include "viewport/opengl/OpenGL.h"

namespace host {

/// Lights both sides of triangles with a warm sun that casts shadows, a cool fill and the sky.
/// Lives in the OpenGL context that is current when it is made.
class Lighting {
public:
    Lighting();

    /// Draws into a surface of its own, and leaves that bound.
    void castShadows(const std::vector<LitVertex>& triangles, const Camera& camera);
    /// Draws with the current matrices and the shadows last cast.
    void draw(const std::vector<LitVertex>& triangles, const Camera& camera) const;

private:
    GLuint m_program = 0;
    GLuint m_shadowMap = 0;
    GLuint m_shadowFramebuffer = 0;
    Imath::M44f m_worldToSun;
};

} // namespace host
