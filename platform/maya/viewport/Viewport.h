#pragma once

#include "viewport/Picture.h"

#include <memory>

namespace host {

/// Takes pictures of the scene. The first picture places the camera, which then stays where it is.
///
/// The drawing itself, and OpenGL with it, lives in a library of its own that is loaded only when a session first
/// asks for pictures: the offscreen OpenGL brings a compiler of shaders that takes tens of megabytes as it loads,
/// which a session that draws nothing should not carry.
class Viewport {
public:
    virtual ~Viewport() = default;

    /// Throws `std::runtime_error` if there is no OpenGL to draw with.
    static std::unique_ptr<Viewport> open(int width = 1280, int height = 720);
    /// Loads the drawing library, if it is not loaded yet; throws `std::runtime_error` if it cannot. Its OpenGL then
    /// answers the calls of every module loaded after it, so a session that will take pictures does this before it
    /// loads a module that draws.
    static void loadDrawing();

    /// Shows the scene as the last `refresh` left it.
    virtual Picture draw() = 0;
};

} // namespace host

/// The drawing library's one entry point, found by name once it is loaded.
extern "C" host::Viewport* hostOpenViewport(int width, int height);
