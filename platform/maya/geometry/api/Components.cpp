/*
 * Implements the function sets that build and read index components and lists of them. A create
 * call makes a fresh object and binds the function set to it, and later calls work on that bound
 * object. Reads on an unbound set give a zero, an empty array or a null object, and adding to one
 * fails.
 */
#include "geometry/Component.h"
#include "graph/Status.h"

#include <maya/MFnComponentListData.h>
#include <maya/MFnSingleIndexedComponent.h>

#include <algorithm>

using namespace host;

namespace {

/// A component function set binds to nothing but components.
Component* componentOf(const MObject& bound)
{
    return static_cast<Component*>(Object::of(bound));
}

} // namespace

MFnComponent::MFnComponent(const MObject& object, MStatus* status)
{
    bind(object, status);
}

MFn::Type MFnComponent::componentType(MStatus* status) const
{
    report(status, !m_object.isNull());
    return m_object.apiType();
}

int MFnComponent::elementCount(MStatus* status) const
{
    const Component* component = componentOf(m_object);
    // An unbound set and an empty component both give 0; the status tells them apart.
    return report(status, component != nullptr) ? static_cast<int>(component->elements().size()) : 0;
}

bool MFnComponent::isEmpty(MStatus* status) const
{
    return elementCount(status) == 0;
}

MFnSingleIndexedComponent::MFnSingleIndexedComponent(const MObject& object, MStatus* status)
{
    bind(object, status);
}

MObject MFnSingleIndexedComponent::create(MFn::Type componentType, MStatus* status)
{
    const bool isKnown = componentType == MFn::kMeshPolygonComponent || componentType == MFn::kMeshEdgeComponent ||
                         componentType == MFn::kMeshVertComponent;
    // An unsupported type reaches bind as a null object, so one call serves both outcomes.
    bind(isKnown ? toMObject(makeRef<Component>(componentType)) : MObject(), status);
    return m_object;
}

MStatus MFnSingleIndexedComponent::addElement(int element)
{
    Component* component = componentOf(m_object);
    if (!component || element < 0)
        return MS::kFailure;
    component->add(element);
    return MS::kSuccess;
}

MStatus MFnSingleIndexedComponent::addElements(MIntArray& elements)
{
    Component* component = componentOf(m_object);
    // The whole array is checked before the first element goes in, so {3, -1} fails without adding
    // 3.
    if (!component || std::ranges::any_of(itemsOf(elements), [](int element) { return element < 0; }))
        return MS::kFailure;
    for (const int element : itemsOf(elements))
        component->add(element);
    return MS::kSuccess;
}

int MFnSingleIndexedComponent::element(int index, MStatus* status) const
{
    // An unbound set counts 0 elements, so the range test also keeps the null component from being
    // dereferenced.
    return report(status, index >= 0 && index < elementCount()) ? componentOf(m_object)->elements()[index] : 0;
}

MStatus MFnSingleIndexedComponent::getElements(MIntArray& elements) const
{
    const Component* component = componentOf(m_object);
    // The caller's array is replaced even on failure, so no old elements are left in it.
    itemsOf(elements) = component ? component->elements() : std::vector<int>();
    return statusOf(component != nullptr);
}

MFnComponentListData::MFnComponentListData(const MObject& object, MStatus* status)
{
    bind(object, status);
}

MObject MFnComponentListData::create(MStatus* status)
{
    bind(toMObject(makeRef<ComponentListData>()), status);
    return m_object;
}

MStatus MFnComponentListData::add(MObject& component)
{
    ComponentListData* list = objectAs<ComponentListData>(m_object);
    Component* added = objectAs<Component>(component);
    if (!list || !added)
        return MS::kFailure;
    // The entry is made from the pointer to the caller's component; no copy is taken here, unlike
    // in the object groups of geometry data.
    list->content.emplace_back(added);
    return MS::kSuccess;
}

unsigned int MFnComponentListData::length(MStatus* status) const
{
    const ComponentListData* list = objectAs<ComponentListData>(m_object);
    return report(status, list != nullptr) ? static_cast<unsigned int>(list->content.size()) : 0;
}

MObject MFnComponentListData::operator[](unsigned int index) const
{
    // The length is 0 when no list is bound, so the unchecked dereference runs only with a list in
    // hand.
    return index < length() ? toMObject(objectAs<ComponentListData>(m_object)->content[index]) : MObject();
}
