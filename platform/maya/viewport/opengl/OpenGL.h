#pragma once

// OSMesa exports every entry point, so shaders and framebuffers need no loader.
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>
