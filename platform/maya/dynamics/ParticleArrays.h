#pragma once

#include "graph/Node.h"

namespace host {

/// One per-particle attribute's values, as vectors or as numbers: exactly one of the two is set.
struct ParticleArray {
    const Attribute* attribute = nullptr;
    std::vector<MVector>* vectors = nullptr;
    std::vector<double>* numbers = nullptr;
};

/// A particle shape's state: `position`, `velocity`, `mass` and every dynamic vector or double array. The values live
/// in the data that those plugs hold. This is a short-lived view of them, and evaluates nothing.
class ParticleArrays {
public:
    /// Brings all the arrays to the length of `position`.
    explicit ParticleArrays(Node& shape);

    static bool isPerParticle(const Attribute& attribute);

    std::size_t count() const { return positions().size(); }
    std::vector<MVector>& positions() const { return *m_arrays[0].vectors; }
    std::vector<MVector>& velocities() const { return *m_arrays[1].vectors; }
    std::vector<double>& masses() const { return *m_arrays[2].numbers; }
    /// By long or short name; null when there is none.
    const ParticleArray* find(std::string_view name) const;

    /// New particles have mass 1, full opacity and zeros otherwise.
    void resize(std::size_t count);
    /// Appends the first `count` particles of an emitter's output, ignoring arrays that the shape does not have.
    void append(const ArrayAttrsData& born, std::size_t count);

private:
    void include(const Plug& plug);

    std::vector<ParticleArray> m_arrays;
};

} // namespace host
