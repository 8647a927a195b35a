/*
 * Creates typed, enum, compound, generic, matrix and message attributes and extends those that
 * grow after creation. The create methods hand createAttribute a function that builds the
 * attribute, so requirements are checked while it runs. Enum fields, compound children and
 * accepted generic types start empty and are added one call at a time to the attribute in
 * m_object.
 */
#include "graph/api/AttributeCreation.h"

#include <maya/MFnCompoundAttribute.h>
#include <maya/MFnEnumAttribute.h>
#include <maya/MFnGenericAttribute.h>
#include <maya/MFnMatrixAttribute.h>
#include <maya/MFnMessageAttribute.h>
#include <maya/MFnTypedAttribute.h>

using namespace host;

namespace {

// Stores a default only if the attribute accepts it. A null object stands for no data, but a
// non-null object that holds no Data is refused instead of being read as null. Even the null value
// must pass accepts.
void setDefaultData(Attribute& attribute, const MObject& object)
{
    const Value data = Ref<Data>(objectAs<Data>(object));
    require((data.data() || object.isNull()) && attribute.accepts(data));
    attribute.defaultValue = data;
}

} // namespace

MObject MFnTypedAttribute::create(const MString& fullName, const MString& briefName, const MTypeId& id,
                                  MObject defaultData, MStatus* status)
{
    return createAttribute(*this, fullName, briefName, status, [&](const char* name, const char* shortName) {
        const auto typed = makeRef<Attribute>(AttributeKind::Typed, name, shortName);
        // The id is in place before setDefaultData runs, because accepts is asked about the
        // attribute as it stands at that moment.
        typed->pluginDataTypes = {id};
        setDefaultData(*typed, defaultData);
        return typed;
    });
}

MObject MFnTypedAttribute::create(const MString& fullName, const MString& briefName, MFnData::Type dataType,
                                  MObject defaultData, MStatus* status)
{
    return createAttribute(*this, fullName, briefName, status, [&](const char* name, const char* shortName) {
        // Both bounds are excluded, so kPlugin itself is refused here; plug-in data is declared by
        // its id through the other overload.
        require(dataType > MFnData::kPlugin && dataType < MFnData::kLast);
        const auto typed = attribute::typed(name, shortName, dataType);
        setDefaultData(*typed, defaultData);
        return typed;
    });
}

MObject MFnEnumAttribute::create(const MString& fullName, const MString& briefName, short defaultValue, MStatus* status)
{
    return createAttribute(*this, fullName, briefName, status, [&](const char* name, const char* shortName) {
        // The default is given before any field exists; addField supplies the labels later.
        return attribute::choice(name, shortName, {}, defaultValue);
    });
}

MStatus MFnEnumAttribute::addField(const MString& label, short index)
{
    return tell<Attribute>(m_object, [&](Attribute& attribute) {
        // The number is stored beside its label, so fields may be added in any order and leave
        // gaps, such as 0 and then 5.
        attribute.fields.push_back({label.asChar(), index});
    });
}

MObject MFnCompoundAttribute::create(const MString& fullName, const MString& briefName, MStatus* status)
{
    return createAttribute(*this, fullName, briefName, status, [&](const char* name, const char* shortName) {
        return attribute::compound(name, shortName, {});
    });
}

MStatus MFnCompoundAttribute::addChild(const MObject& child)
{
    return tell<Attribute>(m_object, [&](Attribute& attribute) {
        // The type check comes first so that objectAs is used on an attribute. Tuples are closed
        // because their children were fixed when they were created.
        require(child.hasFn(MFn::kAttribute) && !attribute.isTuple);
        attribute.addChild(objectAs<Attribute>(child));
    });
}

MObject MFnGenericAttribute::create(const MString& fullName, const MString& briefName, MStatus* status)
{
    return createAttribute(*this, fullName, briefName, status, [&](const char* name, const char* shortName) {
        return attribute::generic(name, shortName, {});
    });
}

MStatus MFnGenericAttribute::addAccept(MFnData::Type dataType)
{
    // Built-in types and plug-in ids are kept in separate lists, and each call widens what the
    // attribute lists without replacing earlier entries.
    return tell<Attribute>(m_object, [&](Attribute& attribute) { attribute.dataTypes.push_back(dataType); });
}

MStatus MFnGenericAttribute::addAccept(const MTypeId& id)
{
    return tell<Attribute>(m_object, [&](Attribute& attribute) { attribute.pluginDataTypes.push_back(id); });
}

MObject MFnMatrixAttribute::create(const MString& fullName, const MString& briefName, Type matrixType, MStatus* status)
{
    return createAttribute(*this, fullName, briefName, status, [&](const char* name, const char* shortName) {
        // Any other matrix type is refused rather than quietly created as a double matrix.
        require(matrixType == kDouble);
        return attribute::matrix(name, shortName);
    });
}

MObject MFnMessageAttribute::create(const MString& fullName, const MString& briefName, MStatus* status)
{
    return createAttribute(*this, fullName, briefName, status, attribute::message);
}
