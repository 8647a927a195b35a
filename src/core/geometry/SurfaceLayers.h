#pragma once

class Surface;

/// The copies of a control surface that explosives deform, numbered as the elements of the target arrays that carry
/// them, from a DevudSurface to the slabs, sweeps and glue solvers that read them.
enum DevudLayer : unsigned { DeformLayer, PressureLayer, SecondaryLayer, CracksLayer, DevudLayerCount };

/// The surfaces that an effect reads, borrowed from its node for one evaluation: the source, where the object rests,
/// and the layers that a blast has moved away from it. Null where absent; an effect runs only with the first two.
struct SurfaceLayers {
    const Surface* source = nullptr;
    const Surface* deform = nullptr;
    const Surface* pressure = nullptr;
    const Surface* secondary = nullptr;
    const Surface* cracks = nullptr;

    /// Both the source and the deform layer are there.
    bool isComplete() const { return source && deform; }

    /// Without a pressure layer, the deform layer stands in.
    const Surface& pressureOrDeform() const { return pressure ? *pressure : *deform; }
};
