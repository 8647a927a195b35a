#pragma once

#include <ImathVec.h>

#include <vector>

namespace host {

struct LitVertex {
    Imath::V3f position{0};
    Imath::V3f normal{0};
    Imath::V3f color{0};
};

struct PlainVertex {
    Imath::V3f position{0};
    Imath::V4f color{0};
};

/// What one picture shows, in world space.
struct DrawList {
    std::vector<LitVertex> triangles; ///< Three vertices each.
    std::vector<PlainVertex> lines;   ///< Two vertices each.
    std::vector<PlainVertex> points;
};

} // namespace host
