#pragma once

#include "geometry/Component.h"
#include "geometry/mesh/Mesh.h"
#include "geometry/nurbs/NurbsCurve.h"
#include "geometry/nurbs/NurbsSurface.h"

namespace host {

/// The names under which one kind of geometry appears in the API and in the scene.
struct GeometryKind {
    MFn::Type shapeType = MFn::kInvalid;
    MFn::Type dataApiType = MFn::kInvalid;
    MFnData::Type dataType = MFnData::kInvalid;
    const char* nodeType = nullptr;
    const char* nameStem = nullptr; ///< Of a new transform and its shape
};

template <class Geometry>
inline constexpr GeometryKind kindOf;
template <>
inline constexpr GeometryKind kindOf<Mesh>{MFn::kMesh, MFn::kMeshData, MFnData::kMesh, "mesh", "polySurface"};
template <>
inline constexpr GeometryKind kindOf<NurbsSurface>{MFn::kNurbsSurface, MFn::kNurbsSurfaceData, MFnData::kNurbsSurface,
                                                   "nurbsSurface", "surface"};
template <>
inline constexpr GeometryKind kindOf<NurbsCurve>{MFn::kNurbsCurve, MFn::kNurbsCurveData, MFnData::kNurbsCurve,
                                                 "nurbsCurve", "curve"};

/// What travels with geometry of any kind.
class GeometryData : public Data {
public:
    struct Group {
        unsigned int id = 0;
        Ref<const Component> component; ///< Null until the group gets one.
    };

    bool hasFn(MFn::Type type) const override { return type == MFn::kGeometryData || Data::hasFn(type); }

    const MMatrix& geometryMatrix() const override { return m_matrix; }
    /// Whether object space and world space differ.
    bool isPlaced() const { return m_isPlaced; }

    virtual void setMatrix(const MMatrix& matrix)
    {
        m_matrix = matrix;
        m_isPlaced = matrix != MMatrix();
    }

    std::vector<Group> groups;

private:
    MMatrix m_matrix;
    bool m_isPlaced = false;
};

/// Object-space geometry and its matrix. Copies share the geometry until one of them edits it, which is what lets a
/// shape's world output cost nothing.
template <class Geometry>
class DataOf final : public GeometryData {
public:
    DataOf() = default;
    explicit DataOf(std::optional<Geometry> geometry)
        : m_geometry(geometry ? std::make_shared<Geometry>(std::move(*geometry)) : nullptr)
    {
    }

    /// Null for an object of another kind. Cheaper than a dynamic_cast, and on the path of every evaluation.
    static DataOf* from(Object* object)
    {
        return object && object->apiType() == kindOf<Geometry>.dataApiType ? static_cast<DataOf*>(object) : nullptr;
    }

    MFn::Type apiType() const override { return kindOf<Geometry>.dataApiType; }
    MFnData::Type dataType() const override { return kindOf<Geometry>.dataType; }

    /// Null for empty data.
    const Geometry* geometry() const { return m_geometry.get(); }

    /// The geometry with the matrix applied.
    const Geometry* inWorld() const
    {
        if (!m_geometry || !isPlaced())
            return geometry();
        return &m_inWorld.get([this] {
            Geometry moved = *m_geometry;
            moved.transform(geometryMatrix());
            return moved;
        });
    }

    Geometry* edit()
    {
        if (m_geometry.use_count() > 1)
            m_geometry = std::make_shared<Geometry>(*m_geometry);
        m_inWorld.reset();
        return m_geometry.get();
    }

    /// Takes the other's geometry in place of its own. Groups and matrix stay.
    void share(const DataOf& other)
    {
        m_geometry = other.m_geometry;
        m_inWorld.reset();
    }

    void setMatrix(const MMatrix& matrix) override
    {
        GeometryData::setMatrix(matrix);
        m_inWorld.reset();
    }

    /// The same geometry and groups under another matrix.
    Ref<DataOf> placedAt(const MMatrix& matrix) const
    {
        const Ref<DataOf> copy = makeRef<DataOf>(*this);
        copy->setMatrix(matrix);
        return copy;
    }

    /// Data whose object space is this one's world space.
    Ref<DataOf> baked() const
    {
        const Ref<DataOf> copy = placedAt(MMatrix());
        if (m_geometry && isPlaced())
            copy->edit()->transform(geometryMatrix());
        return copy;
    }

private:
    std::shared_ptr<Geometry> m_geometry;
    Lazy<Geometry> m_inWorld;
};

} // namespace host
