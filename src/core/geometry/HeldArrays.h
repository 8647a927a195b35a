#pragma once

#include <maya/MFloatArray.h>
#include <maya/MFloatPointArray.h>
#include <maya/MIntArray.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MVectorArray.h>

#include <array>
#include <initializer_list>

/// The arrays from which an owner makes its meshes, wherever it keeps them. An owner that has no reference points or
/// no normals leaves those null, and one whose meshes never hold the UV assignment leaves its counts and ids null.
/// What no mesh holds, such as the face kinds, is the owner's own affair.
struct MeshArrays {
    MFloatPointArray* points = nullptr;
    MFloatPointArray* refPoints = nullptr;
    MIntArray* polygonCounts = nullptr;
    MIntArray* polygonConnects = nullptr;
    MFloatArray* uValues = nullptr;
    MFloatArray* vValues = nullptr;
    MIntArray* uvCounts = nullptr;
    MIntArray* uvIds = nullptr;
    MVectorArray* normals = nullptr;
};

/// Which of an owner's mesh arrays are held by the meshes made from them, and what becomes of each once it is used.
///
/// The one rule, for every owner: once no later step of a build reads a part, it is given back if a mesh holds it as
/// the owner has it, or if the owner makes it again when it next needs it; it stays if the owner keeps it for its next
/// build, which fills it the same way again, or if it is the only copy (no mesh was made, or Maya refused the arrays).
/// A part given back that a mesh holds is read back from that mesh should the owner need it before it fills it anew.
/// No mesh holds the normals as they are, and no step after a build reads them: they always go.
class HeldArrays {
public:
    enum Part : unsigned {
        Points,    ///< the main mesh's points
        RefPoints, ///< the reference mesh's points
        FaceSizes, ///< `polygonCounts`
        Corners,   ///< `polygonConnects`
        UVs,       ///< `uValues`, `vValues`, `uvCounts` and `uvIds`
        Normals,   ///< the normals that a build locks
        PartCount
    };

    /// An owner that keeps no part and can make none again.
    HeldArrays() = default;
    /// `kept`: what the next build reuses. `remade`: what the owner can make again whenever it needs it.
    HeldArrays(std::initializer_list<Part> kept, std::initializer_list<Part> remade);

    /// The owner is to fill its arrays anew: no mesh holds them yet.
    void forget();

    /// That mesh now holds the part as the owner has it.
    void heldBy(Part part, const MObject& mesh) { m_holders[part] = mesh; }
    /// A mesh has been made from these points and the polygons; `made` is Maya's answer, and when it refused, the
    /// mesh holds nothing.
    void madeMesh(Part points, const MObject& mesh, const MStatus& made);
    bool holds(Part part) const { return !m_holders[part].isNull(); }
    const MObject& holder(Part part) const { return m_holders[part]; }

    /// No later step of this build reads the parts: each goes as the rule says.
    void doneWith(const MeshArrays& arrays, std::initializer_list<Part> parts);
    /// The same for every part.
    void doneWithAll(const MeshArrays& arrays);
    /// Gives the part back now, though the owner keeps it, when it needs the room more; only a part that a mesh holds
    /// or the owner makes again can go.
    void giveBack(const MeshArrays& arrays, Part part);
    /// Gives the owner again every part that it gave back and that a mesh holds.
    void readBack(const MeshArrays& arrays);
    /// The same for one part.
    void readBack(const MeshArrays& arrays, Part part);

private:
    bool mayGo(Part part) const { return holds(part) || m_remade[part] || part == Normals; }

    std::array<MObject, PartCount> m_holders;
    std::array<bool, PartCount> m_givenBack{};
    std::array<bool, PartCount> m_kept{};
    std::array<bool, PartCount> m_remade{};
};
