#pragma once

#include "graph/Node.h"

#include <span>

namespace host {

/// A gravity or uniform field: one direction everywhere, weakening with distance from the field if it attenuates.
/// Element i of `outputForce` answers element i of `inputData`.
class Field final : public Behaviour {
public:
    void created(Node& node) override { m_node = &node; }
    void compute(const Plug& plug) override;

    /// One force for each world position. A missing mass counts as 1.
    std::vector<MVector> forcesOn(std::span<const MVector> positions, std::span<const double> masses) const;

private:
    void computeForces(const Plug& output) const;

    Node* m_node = nullptr;
};

} // namespace host
