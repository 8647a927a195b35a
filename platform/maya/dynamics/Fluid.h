#pragma once

#include "graph/Node.h"

#include <array>

namespace host {

/// A box of voxels that keep what is put into them; nothing flows.
class Fluid final : public Behaviour {
public:
    using Index = std::array<int, 3>;

    struct Voxel {
        float density = 0;
        float temperature = 0;
        float fuel = 0;
        std::array<float, 3> color = {};
    };

    void created(Node& node) override { m_node = &node; }

    /// Evaluates the fluid's time, and with it the nodes on that connection, which may write into the voxels.
    void pullTime() const;

    /// The box is centred on the shape's origin.
    MVector dimensions() const;
    Index resolution() const;

    /// With x running fastest. A change of resolution empties them.
    std::vector<Voxel>& voxels();

private:
    Node* m_node = nullptr;
    Index m_gridResolution = {};
    std::vector<Voxel> m_voxels;
};

} // namespace host
