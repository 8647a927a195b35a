/*
 * Reads and writes the value in one slot of a data block. Reads convert what the slot holds to the
 * type asked for, and an empty handle or one whose slot is gone reads as an empty value. Accessors
 * that return a reference, apart from the matrices, fill a copy first, so writing to that
 * reference does not change the slot's value. The setters check that a slot is a leaf and accepts
 * the value before they write.
 */
#include "graph/Dirtying.h"
#include "graph/Evaluation.h"
#include "graph/Plugins.h"
#include "graph/Status.h"
#include "graph/api/Handles.h"

#include <maya/MDataHandle.h>

using namespace host;

namespace {

const Value& valueOf(const MObject& reference)
{
    // An empty value rather than a null pointer, so the accessors need no check of their own.
    static const Value nothing{};
    const Slot* slot = liveSlot(reference);
    return slot ? slot->value : nothing;
}

bool isTriple(const Slot* slot)
{
    // An array that happens to have three elements is no triple.
    return slot && !slot->isArray() && slot->members.size() == 3;
}

/// Where a value is copied to be returned by reference. An empty handle gets a scratch copy that nothing reads.
Slot::Copies& copiesOf(const MObject& reference)
{
    static Slot::Copies scratch;
    Slot* slot = liveSlot(reference);
    if (!slot)
        return scratch = {};
    return slot->copies();
}

Slot::Copies& tripleOf(const MObject& reference)
{
    static Slot::Copies zero;
    Slot* slot = liveSlot(reference);
    // Set back to zero on each such call, since an earlier caller may have written to it.
    if (!isTriple(slot))
        return zero = {};

    Slot::Copies& triple = copiesOf(reference);
    // Fills the double and float forms together from the children. A reference kept from an
    // earlier call therefore changes with the next one on the same slot.
    for (unsigned axis = 0; axis < 3; ++axis) {
        triple.vector[axis] = triple.doubles[axis] = slot->members[axis]->value.number();
        triple.floatVector[axis] = triple.floats[axis] = static_cast<float>(triple.doubles[axis]);
    }
    return triple;
}

MObject dataOfType(const MObject& reference, MFnData::Type type)
{
    const Data* data = valueOf(reference).data();
    return data && data->dataType() == type ? data->toMObject() : MObject();
}

Slot* findChild(Slot* compound, const Attribute* child)
{
    if (!compound || !child || !child->parent)
        return nullptr;
    // Climbs from the child until it meets this compound, then comes back down by position. For C
    // in B in A, with the handle on A, the inner call finds B's slot and the line below picks C
    // from it. A child from elsewhere runs out of parents and gives null.
    if (child->parent != compound->attribute.get())
        compound = findChild(compound, child->parent);
    // The members of an array are elements, so a child's position would pick the wrong thing
    // there.
    return compound && !compound->isArray() ? compound->members[child->position].get() : nullptr;
}

bool write(Slot* slot, const Value& value)
{
    if (!slot || !slot->isLeaf() || !slot->attribute->accepts(value))
        return false;
    writeValue(*slot, value);
    return true;
}

} // namespace

bool MDataHandle::isNumeric() const
{
    return valueOf(m_slot).isNumeric();
}

MFnData::Type MDataHandle::type() const
{
    if (const Data* held = valueOf(m_slot).data())
        return held->dataType();
    // Times count as numeric too; a slot without data or number is invalid.
    return isNumeric() ? MFnData::kNumeric : MFnData::kInvalid;
}

MTypeId MDataHandle::typeId() const
{
    const Data* held = valueOf(m_slot).data();
    return held ? held->typeId() : MTypeId();
}

bool& MDataHandle::asBool() const
{
    static bool scratch = false;
    Slot* slot = liveSlot(m_slot);
    bool& copy = slot ? slot->flagCopy : scratch;
    return copy = valueOf(m_slot).flag();
}

short& MDataHandle::asShort() const
{
    static short scratch = 0;
    Slot* slot = liveSlot(m_slot);
    short& copy = slot ? slot->shortCopy : scratch;
    // The number is first held to the range of int, then cut to 16 bits, so 70000 reads as 4464.
    return copy = static_cast<short>(asInt());
}

int MDataHandle::asInt() const
{
    return valueOf(m_slot).integer();
}

int MDataHandle::asLong() const
{
    return asInt();
}

float MDataHandle::asFloat() const
{
    return static_cast<float>(asDouble());
}

double MDataHandle::asDouble() const
{
    return valueOf(m_slot).number();
}

MTime MDataHandle::asTime() const
{
    return valueOf(m_slot).time();
}

const float3& MDataHandle::asFloat3() const
{
    return tripleOf(m_slot).floats;
}

const double3& MDataHandle::asDouble3() const
{
    return tripleOf(m_slot).doubles;
}

MVector& MDataHandle::asVector() const
{
    return tripleOf(m_slot).vector;
}

const MFloatVector& MDataHandle::asFloatVector() const
{
    return tripleOf(m_slot).floatVector;
}

MString& MDataHandle::asString() const
{
    const StringData* text = valueOf(m_slot).as<StringData>();
    MString& copy = copiesOf(m_slot).text;
    // Assigned even without text, as the copy may still hold an earlier string.
    return copy = text ? text->content : MString();
}

const MMatrix& MDataHandle::asMatrix() const
{
    // Refers to the held matrix itself, so it must not be kept past the next write to the slot.
    return valueOf(m_slot).matrix();
}

MObject MDataHandle::data()
{
    return toMObject(valueOf(m_slot).data());
}

MObject MDataHandle::asMesh() const
{
    return dataOfType(m_slot, MFnData::kMesh);
}

MObject MDataHandle::asNurbsSurface() const
{
    return dataOfType(m_slot, MFnData::kNurbsSurface);
}

MObject MDataHandle::asNurbsCurve() const
{
    return dataOfType(m_slot, MFnData::kNurbsCurve);
}

MPxData* MDataHandle::asPluginData() const
{
    const PluginData* held = valueOf(m_slot).as<PluginData>();
    return held ? &held->content() : nullptr;
}

const MMatrix& MDataHandle::geometryTransformMatrix() const
{
    const Data* held = valueOf(m_slot).data();
    return held ? held->geometryMatrix() : MMatrix::identity;
}

MDataHandle MDataHandle::child(const MObject& attribute) const
{
    return MDataHandle(toMObject(findChild(liveSlot(m_slot), objectAs<Attribute>(attribute))));
}

MDataHandle MDataHandle::child(const MPlug& plug) const
{
    // Just the plug's attribute is used; its node and element play no part.
    return child(plug.attribute());
}

void MDataHandle::set(bool value)
{
    // A refused value is dropped without a word, as there is no status to return.
    write(liveSlot(m_slot), value);
}

void MDataHandle::set(short value)
{
    write(liveSlot(m_slot), value);
}

void MDataHandle::set(int value)
{
    write(liveSlot(m_slot), value);
}

void MDataHandle::set(float value)
{
    write(liveSlot(m_slot), value);
}

void MDataHandle::set(double value)
{
    write(liveSlot(m_slot), value);
}

void MDataHandle::set(float x, float y, float z)
{
    set(MVector(x, y, z));
}

void MDataHandle::set(double x, double y, double z)
{
    set(MVector(x, y, z));
}

void MDataHandle::set(const MVector& value)
{
    // The axes are written one by one, each child checking its own value. Anything but a triple is
    // left alone.
    if (Slot* slot = liveSlot(m_slot); isTriple(slot))
        for (unsigned axis = 0; axis < 3; ++axis)
            write(slot->members[axis].get(), value[axis]);
}

void MDataHandle::set(const MFloatVector& value)
{
    set(value.x, value.y, value.z);
}

void MDataHandle::set(const MTime& value)
{
    write(liveSlot(m_slot), value);
}

MStatus MDataHandle::set(const MObject& data)
{
    const Ref<Data> content = objectAs<Data>(data);
    // A null object is offered as the empty value, while an object that is not data is refused.
    return statusOf((content || data.isNull()) && write(liveSlot(m_slot), content));
}

MStatus MDataHandle::set(MPxData* data)
{
    // What is refused stays the caller's.
    Slot* slot = liveSlot(m_slot);
    // All checks come before the adoption below, which hands the object over to the slot's data.
    if (!data || !slot || !slot->isLeaf() || !slot->attribute->acceptsData(MFnData::kPlugin, data->typeId()))
        return MS::kFailure;
    writeValue(*slot, PluginData::adopt(data));
    return MS::kSuccess;
}

void MDataHandle::setClean()
{
    if (Slot* slot = liveSlot(m_slot))
        markClean(*slot);
}
