/*
 * Creates Maya attributes as they are declared and gives them to the node later. Every declaration
 * ends in `declare`, which creates the attribute at once, hands it to the caller and records it in
 * an entry that the returned row points to. Parents are declared after their children and linked
 * to them by `adopt`. `affects` and `status` both begin with `addToNode`, which adds whatever has
 * been declared since the last time. `m_result` holds the first failure, after which nothing more
 * is added or related.
 */
#include "core/node/AttributeTable.h"

#include <maya/MFnAttribute.h>
#include <maya/MFnCompoundAttribute.h>
#include <maya/MFnEnumAttribute.h>
#include <maya/MFnGenericAttribute.h>
#include <maya/MFnMatrixAttribute.h>
#include <maya/MFnMessageAttribute.h>
#include <maya/MFnNumericAttribute.h>
#include <maya/MFnTypedAttribute.h>
#include <maya/MFnUnitAttribute.h>
#include <maya/MPxNode.h>
#include <maya/MTime.h>

#include <algorithm>

using Row = AttributeTable::Row;

// The creator writes its status into the entry, so a failure stays silent here and is reported by
// `addToNode`. Rows and child lists keep pointers to entries; they stay valid because a deque does
// not move its elements when it grows at the end, as a vector would.
template <class Create>
Row AttributeTable::declare(MObject& attribute, Name longName, const Create& create)
{
    Entry& entry = m_entries.emplace_back();
    entry.errorClass = m_className;
    entry.errorName = longName;
    // The caller's object is what later lines pass to `compound` or `affects`; the copy in the
    // entry is what `adopt` compares with.
    entry.attribute = attribute = create(&entry.created);
    return Row({&entry});
}

// The default travels as a double for every type. That loses nothing for the integer types, and a
// flag arrives as 0 or 1.
Row AttributeTable::numeric(MObject& attribute, Name longName, Name shortName, MFnNumericData::Type type, double value)
{
    return declare(attribute, longName,
                   [&](MStatus* s) { return MFnNumericAttribute().create(longName, shortName, type, value, s); });
}

Row AttributeTable::flag(MObject& attribute, Name longName, Name shortName, bool value)
{
    return numeric(attribute, longName, shortName, MFnNumericData::kBoolean, value);
}

Row AttributeTable::shortInteger(MObject& attribute, Name longName, Name shortName, short value)
{
    return numeric(attribute, longName, shortName, MFnNumericData::kShort, value);
}

Row AttributeTable::integer(MObject& attribute, Name longName, Name shortName, int value)
{
    return numeric(attribute, longName, shortName, MFnNumericData::kLong, value);
}

Row AttributeTable::single(MObject& attribute, Name longName, Name shortName, double value)
{
    return numeric(attribute, longName, shortName, MFnNumericData::kFloat, value);
}

Row AttributeTable::number(MObject& attribute, Name longName, Name shortName, double value)
{
    return numeric(attribute, longName, shortName, MFnNumericData::kDouble, value);
}

Row AttributeTable::choice(MObject& attribute, Name longName, Name shortName, int value, const Fields& fields)
{
    // Lives beyond the creation, because `create` leaves it attached to the new attribute and the
    // fields are added through it.
    MFnEnumAttribute fn;
    Row row = declare(attribute, longName, [&](MStatus* s) { return fn.create(longName, shortName, short(value), s); });
    // One below the first value, so that a leading field without a value gets 0. A given value
    // restarts the count: "A", {"B", 5}, "C" become 0, 5 and 6.
    int fieldValue = -1;
    for (const Field& field : fields) {
        fieldValue = field.value.value_or(fieldValue + 1);
        fn.addField(field.label, short(fieldValue));
    }
    return row;
}

Row AttributeTable::time(MObject& attribute, Name longName, Name shortName, double filmFrames)
{
    // Film runs at 24 frames a second whatever the scene's time unit is, so a default of 12 is
    // half a second.
    const MTime value(filmFrames, MTime::kFilm);
    return withUnit(declare(attribute, longName,
                            [&](MStatus* s) { return MFnUnitAttribute().create(longName, shortName, value, s); }));
}

Row AttributeTable::angle(MObject& attribute, Name longName, Name shortName)
{
    return withUnit(declare(attribute, longName, [&](MStatus* s) {
        return MFnUnitAttribute().create(longName, shortName, MFnUnitAttribute::kAngle, 0.0, s);
    }));
}

Row AttributeTable::float3(MObject& attribute, Name longName, Name shortName, const MVector& value)
{
    Row row = numeric(attribute, longName, shortName, MFnNumericData::k3Float, 0);
    // Creation takes a single number for the default, so the three components are set afterwards.
    // The casts select the float overload, to match the attribute's type.
    MFnNumericAttribute{attribute}.setDefault(float(value.x), float(value.y), float(value.z));
    return row;
}

Row AttributeTable::double3(MObject& attribute, Name longName, Name shortName, const MVector& value)
{
    Row row = numeric(attribute, longName, shortName, MFnNumericData::k3Double, 0);
    MFnNumericAttribute{attribute}.setDefault(value.x, value.y, value.z);
    return row;
}

Row AttributeTable::color(MObject& attribute, Name longName, Name shortName)
{
    MFnNumericAttribute fn;
    Row row = declare(attribute, longName, [&](MStatus* s) { return fn.createColor(longName, shortName, s); });
    fn.setDefault(0.0f, 0.0f, 0.0f);
    // `usedAsColor` returns a reference to the local row; returning by value copies it before the
    // local ends.
    return row.usedAsColor();
}

Row AttributeTable::text(MObject& attribute, Name longName, Name shortName)
{
    return data(attribute, longName, shortName, MFnData::kString);
}

Row AttributeTable::matrix(MObject& attribute, Name longName, Name shortName)
{
    return declare(attribute, longName, [&](MStatus* s) {
        return MFnMatrixAttribute().create(longName, shortName, MFnMatrixAttribute::kDouble, s);
    });
}

Row AttributeTable::message(MObject& attribute, Name longName, Name shortName)
{
    return declare(attribute, longName,
                   [&](MStatus* s) { return MFnMessageAttribute().create(longName, shortName, s); });
}

// The null object means that the attribute has no default data.
Row AttributeTable::data(MObject& attribute, Name longName, Name shortName, MFnData::Type type)
{
    return declare(attribute, longName, [&](MStatus* s) {
        return MFnTypedAttribute().create(longName, shortName, type, MObject::kNullObj, s);
    });
}

Row AttributeTable::data(MObject& attribute, Name longName, Name shortName, const MTypeId& pluginType)
{
    return declare(attribute, longName, [&](MStatus* s) {
        return MFnTypedAttribute().create(longName, shortName, pluginType, MObject::kNullObj, s);
    });
}

Row AttributeTable::generic(MObject& attribute, Name longName, Name shortName,
                            const std::vector<MFnData::Type>& accepted)
{
    MFnGenericAttribute fn;
    Row row = declare(attribute, longName, [&](MStatus* s) { return fn.create(longName, shortName, s); });
    for (const MFnData::Type type : accepted)
        fn.addAccept(type);
    return row;
}

// The children must have been declared already, as both Maya and `adopt` find them by their
// objects. No `affects` or `status` may come between them and the parent, or they would be added
// to the node on their own first.
Row AttributeTable::compound(MObject& attribute, Name longName, Name shortName, const std::vector<MObject>& children)
{
    MFnCompoundAttribute fn;
    Row row = declare(attribute, longName, [&](MStatus* s) { return fn.create(longName, shortName, s); });
    for (const MObject& child : children)
        fn.addChild(child);
    return adopt(row, children);
}

// Unlike a compound, a numeric parent takes its children at creation, so there is no `addChild`
// step.
Row AttributeTable::triple(MObject& attribute, Name longName, Name shortName, const MObject& x, const MObject& y,
                           const MObject& z)
{
    const auto create = [&](MStatus* s) { return MFnNumericAttribute().create(longName, shortName, x, y, z, s); };
    return adopt(declare(attribute, longName, create), {x, y, z});
}

// The axes attribute is itself the parent's object, so it is passed on as such. With the long name
// "Offset", the stem "of" and `Axis::Angle`, the children are the angles OffsetX (ofx), OffsetY
// (ofy) and OffsetZ (ofz).
Row AttributeTable::axes(AxesAttribute& attribute, Name longName, Name shortName, Name childStem, Axis kind)
{
    const auto axis = [&](MObject& child, const char* longSuffix, const char* shortSuffix) {
        if (kind == Axis::Angle)
            angle(child, longName + longSuffix, childStem + shortSuffix);
        else if (kind == Axis::Float)
            single(child, longName + longSuffix, childStem + shortSuffix, 0);
        else
            number(child, longName + longSuffix, childStem + shortSuffix, 0);
    };
    // The children come first because `triple` needs their objects.
    axis(attribute.x, "X", "x");
    axis(attribute.y, "Y", "y");
    axis(attribute.z, "Z", "z");
    return triple(attribute, longName, shortName, attribute.x, attribute.y, attribute.z);
}

Row AttributeTable::ramp(RampAttribute& attribute, Name longName, Name shortName,
                         const std::array<MString, 3>& childShortNames)
{
    single(attribute.position, longName + "_Position", childShortNames[0], 0).keyable();
    single(attribute.value, longName + "_FloatValue", childShortNames[1], 0).keyable();
    // The fields carry no values, so they count from 0 for "None" to 3 for "Smooth", and the
    // default is "None".
    choice(attribute.interp, longName + "_interp", childShortNames[2], 0, {"None", "Linear", "Spline", "Smooth"});
    // The row of a compound holds the parent alone, so `array` makes the whole ramp repeatable and
    // leaves its children single.
    return compound(attribute, longName, shortName, {attribute.position, attribute.value, attribute.interp}).array();
}

// Makes `Row::limit` use the unit function set for this entry. The row must hold an entry, as one
// fresh from `declare` does.
Row AttributeTable::withUnit(Row row)
{
    row.m_entries.front()->hasUnit = true;
    return row;
}

// Marks the children so that `addToNode` passes over them, since Maya adds them together with
// their parent, and lists them for `Row::children`.
Row AttributeTable::adopt(Row parent, const std::vector<MObject>& children)
{
    for (const MObject& child : children) {
        const auto entry = std::ranges::find_if(m_entries, [&](const Entry& e) { return e.attribute == child; });
        // An object that this table did not declare has no entry and is left out of the list,
        // which shifts the indices: of a, foreign, b, `child(1)` is b.
        if (entry == m_entries.end())
            continue;
        entry->isChild = true;
        parent.m_entries.front()->children.push_back(&*entry);
    }
    return parent;
}

void AttributeTable::affects(const std::vector<MObject>& inputs, const std::vector<MObject>& outputs,
                             const char* failureText)
{
    // Maya relates only attributes that the node already has, so everything declared so far is
    // added first.
    addToNode();
    for (const MObject& input : inputs) {
        for (const MObject& output : outputs) {
            // Tested for each pair, so that an earlier failure, or one reported for the pair
            // before, ends both loops. With a null text the outcome never reaches `m_result`, and
            // the next pair is tried.
            if (!m_result)
                return;
            const MStatus outcome = MPxNode::attributeAffects(input, output);
            if (failureText)
                check(outcome, failureText);
        }
    }
}

MStatus AttributeTable::status()
{
    addToNode();
    return m_result;
}

// Both loops begin at `m_added`, so a repeated call deals only with entries declared since the
// last one. After a failure neither loop runs again.
void AttributeTable::addToNode()
{
    // Nothing is added unless everything could be created.
    for (std::size_t i = m_added; i < m_entries.size() && m_result; ++i) {
        const Entry& entry = m_entries[i];
        const MString usualText = "ERROR creating " + entry.errorClass + " data attribute (" + entry.errorName + ")";
        check(entry.created, entry.errorText.length() > 0 ? entry.errorText : usualText);
    }
    // The count also moves past children. For x, y, z and their parent it goes from 0 to 4 with a
    // single call to `addAttribute`.
    for (; m_added < m_entries.size() && m_result; ++m_added)
        if (const Entry& entry = m_entries[m_added]; !entry.isChild)
            check(MPxNode::addAttribute(entry.attribute), entry.tag);
}

// Overwrites `m_result`, so it may be called only while that is still a success; each caller tests
// this first, which is what preserves the first failure.
void AttributeTable::check(const MStatus& outcome, const MString& failureText)
{
    m_result = outcome;
    if (!m_result)
        m_result.perror(failureText);
}
