#pragma once

#include "geometry/ShapeNodes.h"
#include "geometry/nurbs/Weighted.h"
#include "graph/Dag.h"
#include "graph/Error.h"
#include "graph/Scene.h"

/// Function sets and iterators take a shape or geometry data alike. This is where the two become one.
namespace host {

template <class Geometry>
bool holdsKind(const MObject& object)
{
    return object.apiType() == kindOf<Geometry>.dataApiType || object.apiType() == kindOf<Geometry>.shapeType;
}

template <class Geometry>
Node* shapeFrom(const MObject& object)
{
    return object.apiType() == kindOf<Geometry>.shapeType ? objectAs<Node>(object) : nullptr;
}

/// The data itself, or what a shape has for that space after its history is evaluated.
template <class Geometry>
const DataOf<Geometry>* dataOf(const MObject& object, MSpace::Space space = MSpace::kObject)
{
    if (const auto* data = DataOf<Geometry>::from(Object::of(object)))
        return data;
    Node* shape = shapeFrom<Geometry>(object);
    if (!shape)
        return nullptr;
    const auto pull = [&](const Attribute* attribute) {
        return DataOf<Geometry>::from(shape->plug(*attribute).instance().value().data());
    };
    if (space == MSpace::kWorld)
        return pull(shapeAttributes<Geometry>.world);
    // The input is preferred: a computed output would share the geometry, and make the next edit copy it.
    const auto* input = pull(shapeAttributes<Geometry>.input);
    return input && input->isPlaced() ? pull(shapeAttributes<Geometry>.local) : input;
}

/// Whether a query in world space must be refused: a shape is placed in the world only by a path to it, while data
/// carries the matrix of the place that it comes from.
template <class Geometry>
bool lacksPathFor(const MObject& object, MSpace::Space space, bool hasPath)
{
    return space == MSpace::kWorld && !hasPath && shapeFrom<Geometry>(object);
}

/// Object-space geometry, and the way from there to the space that a caller asked for.
template <class Geometry>
class View {
public:
    /// `hasPath` says whether the function set or iterator was given a path; without one a shape has no world space.
    explicit View(const MObject& object, MSpace::Space space = MSpace::kObject, bool hasPath = true)
        : m_lacksPath(lacksPathFor<Geometry>(object, space, hasPath)),
          m_data(m_lacksPath ? nullptr : dataOf<Geometry>(object, space))
    {
        if (!m_data)
            return;
        m_geometry = m_data->geometry();
        m_matrix = space == MSpace::kWorld && m_data->isPlaced() ? &m_data->geometryMatrix() : nullptr;
    }

    explicit operator bool() const { return m_geometry != nullptr; }
    /// Whether world space was asked of a shape without a path, which leaves the view empty.
    bool lacksPath() const { return m_lacksPath; }
    /// What a query that finds nothing to answer fails with: world space without a path is a bad argument.
    MStatus failure() const { return m_lacksPath ? MS::kInvalidParameter : MS::kFailure; }
    const Geometry* get() const { return m_geometry; }
    const Geometry* operator->() const { return m_geometry; }
    const Geometry& operator*() const { return *m_geometry; }

    /// Null when the space asked for is object space.
    const MMatrix* matrix() const { return m_matrix; }
    /// For what a matrix does not simply carry over, such as distances. Worked out once for each data.
    const Geometry& inSpace() const { return m_matrix ? *m_data->inWorld() : *m_geometry; }

    MPoint point(const MPoint& local) const { return m_matrix ? transformedCV(local, *m_matrix) : local; }
    MVector vector(const MVector& local) const { return m_matrix ? local * *m_matrix : local; }
    std::vector<MPoint> toObjectSpace(const std::vector<MPoint>& points) const
    {
        return m_matrix ? transformedCVs(points, m_matrix->inverse()) : points;
    }

private:
    bool m_lacksPath = false;
    const DataOf<Geometry>* m_data = nullptr;
    const Geometry* m_geometry = nullptr;
    const MMatrix* m_matrix = nullptr;
};

/// The geometry, to be changed at once; a shape is dirtied for it. Null if there is none, or if history would
/// overwrite the change.
template <class Geometry>
Geometry* editable(const MObject& object)
{
    if (auto* data = DataOf<Geometry>::from(Object::of(object)))
        return data->edit();
    Node* shape = shapeFrom<Geometry>(object);
    if (!shape)
        return nullptr;
    const Plug input = shape->plug(*shapeAttributes<Geometry>.input);
    const auto* held = input.isDriven() ? nullptr : dataOf<Geometry>(object);
    if (!held)
        return nullptr;
    // New data, because undo and nodes that were once connected may hold the old.
    const auto fresh = makeRef<DataOf<Geometry>>(*held);
    input.set(fresh);
    return fresh->edit();
}

/// Where a function set's `create` put its geometry.
struct Delivery {
    MObject holder; ///< The data or the new shape; null if there is neither.
    MObject result; ///< What `create` returns: the holder, or the transform made for it. Null on failure.
};

/// Puts geometry into data, or into a new shape under a transform or, without one, under a new transform.
/// The matrix does not go along. Without geometry it fails, and leaves the data empty.
template <class Geometry>
Delivery deliver(const DataOf<Geometry>& made, const MObject& parentOrOwner)
{
    if (auto* data = DataOf<Geometry>::from(Object::of(parentOrOwner))) {
        data->share(made);
        if (!made.groups.empty())
            data->groups = made.groups;
        return {parentOrOwner, data->geometry() ? parentOrOwner : MObject()};
    }
    Node* parent = objectAs<Node>(parentOrOwner);
    if (!made.geometry() || !(parentOrOwner.isNull() || (parent && parent->type().isA("transform"))))
        return {};

    Delivery delivery;
    attempt([&] {
        const std::string stem = kindOf<Geometry>.nameStem;
        Node& transform = parent ? *parent : scene().createNode("transform", stem + "#");
        const std::string name = parent ? stem + "Shape#" : shapeNameFor(transform.name());
        Node& shape = scene().createNode(kindOf<Geometry>.nodeType, name, &transform);
        shape.plug(*shapeAttributes<Geometry>.input).set(made.placedAt(MMatrix()));
        delivery = {shape.toMObject(), (parent ? shape : transform).toMObject()};
    });
    return delivery;
}

} // namespace host
