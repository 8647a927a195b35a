#pragma once

#include "viewport/Viewport.h"

namespace host {

/// The scene drawn with OpenGL into an offscreen canvas.
class SceneView final : public Viewport {
public:
    SceneView(int width, int height);
    ~SceneView() override;

    Picture draw() override;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace host
