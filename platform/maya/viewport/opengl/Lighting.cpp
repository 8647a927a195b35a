/*
 * Draws triangles in two passes. `castShadows` renders their depth as seen from the sun into a
 * square texture and keeps the matrix it used; `draw` then shades them with a GLSL program that
 * projects each fragment by that matrix and compares it with the stored depth. Shadows must be
 * cast before drawing, and with the same camera, as its reach sets both the area that the map
 * covers and the offset used in the lookup.
 */
#include "viewport/opengl/Lighting.h"

#include <ImathFrustum.h>

#include <stdexcept>
#include <string>

namespace host {
namespace {

constexpr int ShadowMapSize = 2048;

/// High and from the front left, so that tops, fronts and right sides all differ in brightness.
const Imath::V3f TowardsSun = Imath::V3f(-0.22f, 0.78f, 0.58f).normalized();

// Vertices arrive in world space, so position and normal pass through unchanged, and only
// `gl_Position` needs the matrices.
constexpr const char* VertexShader = R"(#version 120
varying vec3 position, normal, albedo;

void main()
{
    position = gl_Vertex.xyz;
    normal = gl_Normal;
    albedo = gl_Color.rgb * gl_Color.rgb; // Light adds up in linear values; squaring is near enough to sRGB.
    gl_Position = ftransform();
}
)";

// Ambient light goes from `bounceColor` for a normal pointing straight down to `skyColor` for one
// pointing straight up. The sun's share is scaled by the mean of four shadow lookups around the
// point, which softens the edges. The square root at the end undoes the squaring of the vertex
// shader.
constexpr const char* FragmentShader = R"(#version 120
uniform vec3 eye, towardsSun;
uniform mat4 worldToSun;
uniform sampler2DShadow shadowMap;
uniform float texel, texelInWorld;
varying vec3 position, normal, albedo;

const vec3 sunColor = vec3(1.10, 1.02, 0.90);
const vec3 fillColor = vec3(0.17, 0.20, 0.25);
const vec3 skyColor = vec3(0.26, 0.29, 0.34);
const vec3 bounceColor = vec3(0.10, 0.09, 0.08);
const vec3 towardsFill = vec3(0.93, 0.26, -0.26);

float sunlit(vec3 n)
{
    // Looking up a little off the surface keeps it from shadowing itself.
    vec3 p = (worldToSun * vec4(position + n * 2.0 * texelInWorld, 1.0)).xyz * 0.5 + 0.5;
    p.z = min(p.z - 0.25 * texel, 1.0);
    float r = 0.6 * texel;
    return 0.25 * (shadow2D(shadowMap, p + vec3(r, r, 0)).r + shadow2D(shadowMap, p + vec3(-r, r, 0)).r +
                   shadow2D(shadowMap, p + vec3(r, -r, 0)).r + shadow2D(shadowMap, p + vec3(-r, -r, 0)).r);
}

void main()
{
    vec3 n = normalize(gl_FrontFacing ? normal : -normal);
    vec3 towardsEye = normalize(eye - position);
    vec3 light = mix(bounceColor, skyColor, 0.5 + 0.5 * n.y) + fillColor * max(dot(n, towardsFill), 0.0) +
                 0.10 * max(dot(n, towardsEye), 0.0) + sunColor * max(dot(n, towardsSun), 0.0) * sunlit(n);
    gl_FragColor = vec4(sqrt(albedo * light), 1.0);
}
)";

GLuint linkProgram()
{
    const GLuint program = glCreateProgram();
    for (const auto& [stage, source] :
         {std::pair{GL_VERTEX_SHADER, VertexShader}, std::pair{GL_FRAGMENT_SHADER, FragmentShader}}) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    // A stage that did not compile makes the link fail as well, so one check after it covers both
    // stages.
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[512] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        throw std::runtime_error(std::string("Cannot build the viewport's shaders: ") + log);
    }
    return program;
}

GLuint makeShadowMap()
{
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The null pointer only reserves storage; the shadow pass fills it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, ShadowMapSize, ShadowMapSize, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_SHORT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // `shadow2D` has a defined result only for a depth texture with comparison switched on.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_R_TO_TEXTURE);

    // Beyond the map nothing stands in the sun's way.
    const GLfloat farthest[] = {1, 1, 1, 1};
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, farthest);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
    return texture;
}

void drawTriangles(const std::vector<LitVertex>& triangles)
{
    // Taking the address of the first vertex below needs at least one.
    if (triangles.empty())
        return;
    // The array pointers lead into the caller's vector, so the client state is restored before
    // returning and nothing refers to it afterwards.
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    for (const GLenum array : {GL_VERTEX_ARRAY, GL_NORMAL_ARRAY, GL_COLOR_ARRAY})
        glEnableClientState(array);
    glVertexPointer(3, GL_FLOAT, sizeof(LitVertex), &triangles[0].position);
    glNormalPointer(GL_FLOAT, sizeof(LitVertex), &triangles[0].normal);
    glColorPointer(3, GL_FLOAT, sizeof(LitVertex), &triangles[0].color);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles.size()));
    glPopClientAttrib();
}

} // namespace

Lighting::Lighting() : m_program(linkProgram()), m_shadowMap(makeShadowMap())
{
    glGenFramebuffers(1, &m_shadowFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_shadowMap, 0);
    // This framebuffer has depth but no colour. The draw and read buffers belong to the
    // framebuffer's own state, so setting them once is enough.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
}

void Lighting::castShadows(const std::vector<LitVertex>& triangles, const Camera& camera)
{
    const float reach = camera.reach();
    const bool orthographic = true;
    // The sun stands at twice the reach from the target. With a reach of 10 it is 20 away, and the
    // box is 20 wide, 20 high and 40 deep with the target in its middle.
    const Imath::Frustumf volume(0, 4 * reach, -reach, reach, reach, -reach, orthographic);
    m_worldToSun = lookAt(camera.target() + TowardsSun * 2 * reach, camera.target()) * volume.projectionMatrix();

    glBindFramebuffer(GL_FRAMEBUFFER, m_shadowFramebuffer);
    glViewport(0, 0, ShadowMapSize, ShadowMapSize);
    // Depth is written only while depth testing is on, which is left to the caller.
    glClear(GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(m_worldToSun.getValue());
    // The view is already part of `m_worldToSun`, so the modelview matrix has to be the identity.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    drawTriangles(triangles);
}

void Lighting::draw(const std::vector<LitVertex>& triangles, const Camera& camera) const
{
    const auto uniform = [this](const char* name) { return glGetUniformLocation(m_program, name); };
    glUseProgram(m_program);
    glUniform3fv(uniform("eye"), 1, camera.eye().getValue());
    glUniform3fv(uniform("towardsSun"), 1, TowardsSun.getValue());
    // No transposing: Imath's row vector matrices have the same memory layout as OpenGL's column
    // vector ones.
    glUniformMatrix4fv(uniform("worldToSun"), 1, GL_FALSE, m_worldToSun.getValue());
    glUniform1f(uniform("texel"), 1.0f / ShadowMapSize);
    // The map spans twice the reach, so a reach of 10 makes a texel about 0.0098 units wide.
    glUniform1f(uniform("texelInWorld"), 2 * camera.reach() / ShadowMapSize);
    // The sampler uniform is never set and so stays at texture unit 0, where this binding has to
    // go.
    glBindTexture(GL_TEXTURE_2D, m_shadowMap);
    drawTriangles(triangles);
    // What is drawn next, such as lines and locators, relies on the fixed pipeline.
    glUseProgram(0);
}

} // namespace host
