#pragma once

#include <ImathBox.h>

#include <vector>

namespace host {

struct Framing {
    Imath::Box3f subject;
    std::vector<std::size_t> grounds; ///< Indices of the shapes left out of the subject as scenery.
};

/// Tells the subject from the ground it stands on: a level slab or sheet far wider than everything else together.
Framing frameShapes(const std::vector<Imath::Box3f>& shapes);

} // namespace host
