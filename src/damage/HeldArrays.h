#pragma once

#include <maya/MObject.h>

#include <array>

class MeshBuilder;

/// Which of a builder's arrays the meshes made from it hold as well. An array that a mesh holds need not stay in the
/// builder: it is given back, and read back from that mesh should the builder need it again before it is filled anew.
/// The face kinds, which no mesh holds, always stay.
class HeldArrays {
public:
    enum Part : unsigned {
        Points,    ///< `points`
        RefPoints, ///< `refPoints`
        Polygons,  ///< `polygonCounts` and `polygonConnects`
        UVs,       ///< `uValues`, `vValues`, `uvCounts` and `uvIds`
        PartCount
    };

    /// The builder is to be filled anew: no mesh holds its arrays yet.
    void forget() { *this = HeldArrays(); }

    /// That mesh now holds the part as the builder has it.
    void heldBy(Part part, const MObject& mesh) { m_holders[part] = mesh; }
    bool holds(Part part) const { return !m_holders[part].isNull(); }
    const MObject& holder(Part part) const { return m_holders[part]; }

    /// Frees the part, if a mesh holds it.
    void giveBack(MeshBuilder& builder, Part part);
    /// Frees every part that a mesh holds, and the normals, which only a build needs.
    void giveBackAll(MeshBuilder& builder);
    /// Gives the builder again every part that it gave back.
    void readBack(MeshBuilder& builder);

private:
    std::array<MObject, PartCount> m_holders;
    std::array<bool, PartCount> m_givenBack{};
};
