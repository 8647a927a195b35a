#pragma once

/// What a face is to the solid it bounds. The numbers travel in per-face arrays and are stored in recorded files.
enum class FaceKind : int {
    Upper,     ///< a slab's upper layer, or a sweep's skin
    Lower,     ///< a slab's lower layer
    InnerSide, ///< a crack wall between two pieces, or the cap of a sweep's cut
    OuterSide, ///< a wall on the slab's border, or a sweep's end cap
};
