/*
 * Lets a plug-in create data objects and read or edit their content through function sets. The
 * numeric array sets share the templates below, which differ by the data class alone, while the
 * named arrays and plug-in data go through bind and ask. An array handed out by array(),
 * vectorArray() or doubleArray() is an alias, so edits made through it reach the data object
 * itself. A set bound to nothing answers with a failed status and an empty result.
 */
#include "graph/Plugins.h"
#include "graph/api/Bound.h"

#include <maya/MFnArrayAttrsData.h>
#include <maya/MFnDoubleArrayData.h>
#include <maya/MFnIntArrayData.h>
#include <maya/MFnPluginData.h>
#include <maya/MFnVectorArrayData.h>

using namespace host;

namespace {

/// An array that edits the elements of one within the data, and keeps the data alive.
template <class Array>
Array aliasOf(Array& elements, const MObject& data)
{
    // The shared pointer owns nothing, as the elements are part of the data object. Its deleter is
    // there for the captured object, which is held until the last array that shares the pointer is
    // gone.
    return Array(
        std::shared_ptr<std::remove_reference_t<decltype(itemsOf(elements))>>(&itemsOf(elements), [data](auto*) {}));
}

template <class D>
MObject createData(MFnBase& functionSet, const decltype(D::content)& content, MStatus* status)
{
    // The set is bound to the new data object, so calls that follow on the same set work on it.
    report(status, functionSet.setObject(toMObject(makeRef<D>(content))));
    return functionSet.object();
}

/// The function set has checked the object's type when it was bound.
template <class D>
D* bound(const MObject& object)
{
    // Nothing is checked at run time here: D must be the data class that the calling function set
    // binds to. Callers test for a null object before they follow the pointer.
    return static_cast<D*>(Object::of(object));
}

template <class D>
unsigned lengthOf(const MObject& object, MStatus* status)
{
    return report(status, !object.isNull()) ? bound<D>(object)->content.length() : 0;
}

/// Beyond the end there is a zero that forgets what is written to it.
template <class D>
auto& elementOf(const MObject& object, unsigned index)
{
    // There is one such element for each data class. In an array of three, writing 5 to index 7
    // lands here, and the next access beyond the end sets it back to zero before returning it.
    static std::remove_reference_t<decltype(D().content[0])> outside;
    return index < lengthOf<D>(object, nullptr) ? bound<D>(object)->content[index] : outside = decltype(outside)();
}

template <class D>
auto arrayOf(const MObject& object, MStatus* status)
{
    // An unbound set gives a separate empty array, and edits to that reach no data.
    return report(status, !object.isNull()) ? aliasOf(bound<D>(object)->content, object) : decltype(D::content)();
}

} // namespace

MObject MFnIntArrayData::create(MStatus* status)
{
    return create(MIntArray(), status);
}

MObject MFnIntArrayData::create(const MIntArray& elements, MStatus* status)
{
    return createData<IntArrayData>(*this, elements, status);
}

unsigned int MFnIntArrayData::length(MStatus* status) const
{
    return lengthOf<IntArrayData>(m_object, status);
}

int MFnIntArrayData::operator[](unsigned int index) const
{
    return elementOf<IntArrayData>(m_object, index);
}

int& MFnIntArrayData::operator[](unsigned int index)
{
    return elementOf<IntArrayData>(m_object, index);
}

MStatus MFnIntArrayData::copyTo(MIntArray& elements) const
{
    // With nothing bound, the assignment is not run and the caller's array keeps its content.
    return tell<IntArrayData>(m_object, [&](const IntArrayData& data) { elements = data.content; });
}

MIntArray MFnIntArrayData::array(MStatus* status)
{
    return arrayOf<IntArrayData>(m_object, status);
}

MObject MFnDoubleArrayData::create(MStatus* status)
{
    return create(MDoubleArray(), status);
}

MObject MFnDoubleArrayData::create(const MDoubleArray& elements, MStatus* status)
{
    return createData<DoubleArrayData>(*this, elements, status);
}

unsigned int MFnDoubleArrayData::length(MStatus* status) const
{
    return lengthOf<DoubleArrayData>(m_object, status);
}

double MFnDoubleArrayData::operator[](unsigned int index) const
{
    return elementOf<DoubleArrayData>(m_object, index);
}

double& MFnDoubleArrayData::operator[](unsigned int index)
{
    return elementOf<DoubleArrayData>(m_object, index);
}

MStatus MFnDoubleArrayData::copyTo(MDoubleArray& elements) const
{
    return tell<DoubleArrayData>(m_object, [&](const DoubleArrayData& data) { elements = data.content; });
}

MDoubleArray MFnDoubleArrayData::array(MStatus* status)
{
    return arrayOf<DoubleArrayData>(m_object, status);
}

MObject MFnVectorArrayData::create(MStatus* status)
{
    return create(MVectorArray(), status);
}

MObject MFnVectorArrayData::create(const MVectorArray& elements, MStatus* status)
{
    return createData<VectorArrayData>(*this, elements, status);
}

unsigned int MFnVectorArrayData::length(MStatus* status) const
{
    return lengthOf<VectorArrayData>(m_object, status);
}

MVector MFnVectorArrayData::operator[](unsigned int index) const
{
    return elementOf<VectorArrayData>(m_object, index);
}

MVector& MFnVectorArrayData::operator[](unsigned int index)
{
    return elementOf<VectorArrayData>(m_object, index);
}

MStatus MFnVectorArrayData::copyTo(MVectorArray& elements) const
{
    return tell<VectorArrayData>(m_object, [&](const VectorArrayData& data) { elements = data.content; });
}

MVectorArray MFnVectorArrayData::array(MStatus* status)
{
    return arrayOf<VectorArrayData>(m_object, status);
}

MObject MFnArrayAttrsData::create(MStatus* status)
{
    bind(toMObject(makeRef<ArrayAttrsData>()), status);
    return m_object;
}

bool MFnArrayAttrsData::checkArrayExist(MString name, MFnArrayAttrsData::Type& arrayType, MStatus* status)
{
    // A name that neither map holds is no failure: the status succeeds, the type is kInvalid and
    // the result is false.
    arrayType = ask<ArrayAttrsData>(m_object, status, [&](const ArrayAttrsData& data) {
        if (data.vectors.contains(name.asChar()))
            return kVectorArray;
        return data.doubles.contains(name.asChar()) ? kDoubleArray : kInvalid;
    });
    return arrayType != kInvalid;
}

MVectorArray MFnArrayAttrsData::vectorArray(MString name, MStatus* status)
{
    ArrayAttrsData* data = bound<ArrayAttrsData>(m_object);
    // A name belongs to one of the two maps at most, so one that is in use for doubles is refused.
    // Without this, checkArrayExist would report the vectors and hide the doubles.
    if (!report(status, data && !data->doubles.contains(name.asChar())))
        return {};
    // The lookup adds an empty array for a new name. Asking again for that name gives another
    // alias of the same elements, not a second array.
    return aliasOf(data->vectors[name.asChar()], m_object);
}

MDoubleArray MFnArrayAttrsData::doubleArray(MString name, MStatus* status)
{
    ArrayAttrsData* data = bound<ArrayAttrsData>(m_object);
    if (!report(status, data && !data->vectors.contains(name.asChar())))
        return {};
    return aliasOf(data->doubles[name.asChar()], m_object);
}

MObject MFnPluginData::create(const MTypeId& id, MStatus* status)
{
    bind(toMObject(createPluginData(id)), status);
    return m_object;
}

MTypeId MFnPluginData::typeId(MStatus* status) const
{
    return ask<PluginData>(m_object, status, [](const PluginData& data) { return data.typeId(); });
}

MPxData* MFnPluginData::data(MStatus* status)
{
    // The pointer leads into the data object and is null when the bound object is no plug-in data.
    return ask<PluginData>(m_object, status, [](const PluginData& data) { return &data.content(); });
}

const MPxData* MFnPluginData::constData(MStatus* status) const
{
    return ask<PluginData>(m_object, status, [](const PluginData& data) { return &data.content(); });
}
