/*
 * Implements the data function sets for meshes, surfaces and curves, and the object groups that
 * such data carries. A group is an id with an optional component, and is looked up by that id on
 * each call. Components are copied on the way in and on the way out, so a caller's later edits to
 * its own component do not reach the data.
 */
#include "geometry/GeometryData.h"
#include "graph/Status.h"

#include <maya/MFnMeshData.h>
#include <maya/MFnNurbsCurveData.h>
#include <maya/MFnNurbsSurfaceData.h>

#include <algorithm>

using namespace host;

namespace {

// The result points into the group vector, so it must not be kept across an addObjectGroup, which
// may move the entries.
GeometryData::Group* findGroup(const MObject& object, unsigned int id)
{
    GeometryData* data = objectAs<GeometryData>(object);
    if (!data)
        return nullptr;
    const auto found = std::ranges::find(data->groups, id, &GeometryData::Group::id);
    return found == data->groups.end() ? nullptr : &*found;
}

} // namespace

MFnGeometryData::MFnGeometryData(const MObject& object, MStatus* status)
{
    bind(object, status);
}

MStatus MFnGeometryData::addObjectGroup(unsigned int id)
{
    GeometryData* data = objectAs<GeometryData>(m_object);
    // Adding an id that is already there changes nothing and still succeeds, which keeps ids
    // unique for findGroup.
    if (data && !hasObjectGroup(id))
        data->groups.push_back({id, nullptr});
    return statusOf(data != nullptr);
}

bool MFnGeometryData::hasObjectGroup(unsigned int id, MStatus* status) const
{
    // The status tells whether an object is bound, not whether the group was found.
    return report(status, !m_object.isNull()) && findGroup(m_object, id);
}

MObject MFnGeometryData::objectGroupComponent(unsigned int id, MStatus* status) const
{
    const GeometryData::Group* group = findGroup(m_object, id);
    // A missing group fails, while a group that has no component yet succeeds with a null object.
    if (!report(status, group != nullptr) || !group->component)
        return {};
    return toMObject(makeRef<Component>(*group->component));
}

MStatus MFnGeometryData::setObjectGroupComponent(unsigned int id, MObject& component)
{
    GeometryData::Group* group = findGroup(m_object, id);
    const Component* given = objectAs<Component>(component);
    if (!group || !given)
        return MS::kInvalidParameter;
    group->component = makeRef<Component>(*given);
    return MS::kSuccess;
}

MStatus MFnGeometryData::addObjectGroupComponent(unsigned int id, MObject& component)
{
    GeometryData::Group* group = findGroup(m_object, id);
    // A first component is simply set. A missing group takes this path too, and is refused there.
    if (!group || !group->component)
        return setObjectGroupComponent(id, component);
    // Matching types also rule out a null object, so the cast below yields a component.
    if (component.apiType() != group->component->apiType())
        return MS::kInvalidParameter;
    // The union is built in a new component and then swapped in, so another holder of the old one
    // sees no change.
    const Ref<Component> joined = makeRef<Component>(*group->component);
    for (const int element : objectAs<Component>(component)->elements())
        joined->add(element);
    group->component = joined;
    return MS::kSuccess;
}

MFnMeshData::MFnMeshData(const MObject& object, MStatus* status)
{
    bind(object, status);
}

MObject MFnMeshData::create(MStatus* status)
{
    bind(toMObject(makeRef<DataOf<Mesh>>()), status);
    return m_object;
}

MFnNurbsSurfaceData::MFnNurbsSurfaceData(const MObject& object, MStatus* status)
{
    bind(object, status);
}

MObject MFnNurbsSurfaceData::create(MStatus* status)
{
    bind(toMObject(makeRef<DataOf<NurbsSurface>>()), status);
    return m_object;
}

MFnNurbsCurveData::MFnNurbsCurveData(const MObject& object, MStatus* status)
{
    bind(object, status);
}

MObject MFnNurbsCurveData::create(MStatus* status)
{
    bind(toMObject(makeRef<DataOf<NurbsCurve>>()), status);
    return m_object;
}
