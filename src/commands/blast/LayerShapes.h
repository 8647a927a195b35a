#pragma once

#include <array>
#include <string_view>

/// How one of a layer's four shapes is known by its name.
struct LayerShapeName {
    std::string_view ending; ///< of a shape that `blasthook` made
    std::string_view word;   ///< anywhere in a name that the user gave
    std::string_view capitalisedWord;
};

/// In the order of a DevudSurface's `Target`.
inline constexpr std::array<LayerShapeName, 4> layerShapeNames = {{
    {"_deformShape", "deform", "Deform"},
    {"_pressureShape", "pressure", "Pressure"},
    {"_secondaryShape", "secondary", "Secondary"},
    {"_cracksShape", "cracks", "Cracks"},
}};
