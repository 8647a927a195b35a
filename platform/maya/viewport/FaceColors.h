#pragma once

#include "nodes/shading/Shader.h"

namespace host {

/// The colour of each face of a shape, from the shading engines that it and its object groups belong to.
class FaceColors {
public:
    FaceColors(Node& shape, int faceCount, const MVector& withoutMaterial);

    const ColorMap& of(int face) const { return m_maps[m_mapOfFace[face]]; }

private:
    std::vector<ColorMap> m_maps;
    std::vector<std::size_t> m_mapOfFace;
};

} // namespace host
