#pragma once

#include "viewport/Picture.h"

#include <memory>

namespace host {

/// Takes pictures of the scene. The first picture places the camera, which then stays where it is.
class Viewport {
public:
    /// Throws `std::runtime_error` if there is no OpenGL to draw with.
    explicit Viewport(int width = 1280, int height = 720);
    ~Viewport();

    /// Shows the scene as the last `refresh` left it.
    Picture draw();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace host
