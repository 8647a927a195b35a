/*
 * Reads and changes the settings of the attribute held in m_object. Queries go through ask and
 * changes through tell, which take the object and the work to do on the Attribute behind it. Plain
 * on-off settings share flagOf, setFlag and setOwnFlag, which take a pointer to the member
 * concerned. Setters come in two kinds: those that also reach the children of a tuple, and those
 * that touch this attribute alone.
 */
#include "graph/Plugins.h"
#include "graph/api/Bound.h"

#include <maya/MFnAttribute.h>

using namespace host;

namespace {

using Flag = bool Attribute::*;

bool flagOf(const MObject& object, Flag flag, MStatus* status)
{
    return ask<Attribute>(object, status, [&](const Attribute& attribute) { return attribute.*flag; });
}

// For settings that belong to the attribute itself, such as the use of an array data builder: the
// children of a tuple keep their own value.
MStatus setOwnFlag(const MObject& object, Flag flag, bool state)
{
    return tell<Attribute>(object, [&](Attribute& attribute) { attribute.*flag = state; });
}

/// The numbers of a vector or a colour take the setting too.
MStatus setFlag(const MObject& object, Flag flag, bool state)
{
    return tell<Attribute>(object, [&](Attribute& attribute) {
        attribute.*flag = state;
        // The copy goes one level down, so for a tuple of three numbers four flags are written. It
        // is needed because a getter asked about a child reads the child's own flag, not the
        // parent's. The children of a compound that is not a tuple keep their settings.
        if (attribute.isTuple)
            for (const Ref<Attribute>& child : attribute.children)
                (*child).*flag = state;
    });
}

} // namespace

MString MFnAttribute::name() const
{
    return ask<Attribute>(m_object, nullptr, [](const Attribute& attribute) { return attribute.name.c_str(); });
}

MString MFnAttribute::shortName() const
{
    return ask<Attribute>(m_object, nullptr, [](const Attribute& attribute) { return attribute.shortName.c_str(); });
}

MObject MFnAttribute::parent(MStatus* status) const
{
    return ask<Attribute>(m_object, status, [](const Attribute& attribute) { return toMObject(attribute.parent); });
}

bool MFnAttribute::isReadable(MStatus* status) const
{
    return flagOf(m_object, &Attribute::readable, status);
}

bool MFnAttribute::isWritable(MStatus* status) const
{
    return flagOf(m_object, &Attribute::writable, status);
}

bool MFnAttribute::isStorable(MStatus* status) const
{
    return flagOf(m_object, &Attribute::storable, status);
}

bool MFnAttribute::isKeyable(MStatus* status) const
{
    return flagOf(m_object, &Attribute::keyable, status);
}

bool MFnAttribute::isHidden(MStatus* status) const
{
    return flagOf(m_object, &Attribute::hidden, status);
}

bool MFnAttribute::isArray(MStatus* status) const
{
    return flagOf(m_object, &Attribute::array, status);
}

bool MFnAttribute::usesArrayDataBuilder(MStatus* status) const
{
    return flagOf(m_object, &Attribute::usesArrayDataBuilder, status);
}

MFnAttribute::DisconnectBehavior MFnAttribute::disconnectBehavior(MStatus* status) const
{
    return ask<Attribute>(m_object, status, [](const Attribute& attribute) { return attribute.disconnectBehavior; });
}

MStatus MFnAttribute::setReadable(bool state)
{
    return setFlag(m_object, &Attribute::readable, state);
}

MStatus MFnAttribute::setWritable(bool state)
{
    return setFlag(m_object, &Attribute::writable, state);
}

MStatus MFnAttribute::setStorable(bool state)
{
    return setFlag(m_object, &Attribute::storable, state);
}

MStatus MFnAttribute::setCached(bool state)
{
    return setFlag(m_object, &Attribute::cached, state);
}

MStatus MFnAttribute::setKeyable(bool state)
{
    return setFlag(m_object, &Attribute::keyable, state);
}

MStatus MFnAttribute::setHidden(bool state)
{
    return setFlag(m_object, &Attribute::hidden, state);
}

// Written to this attribute alone and not through setFlag, so the numbers of a tuple do not become
// arrays with it. The check comes before the write, so a refused call leaves the flag as it was.
MStatus MFnAttribute::setArray(bool state)
{
    return tell<Attribute>(m_object, [&](Attribute& attribute) {
        // Nodes may have storage for an attribute that is in use.
        require(!attribute.index || typeBeingInitialized());
        attribute.array = state;
    });
}

MStatus MFnAttribute::setUsedAsColor(bool)
{
    // Only a colour picker would make use of it, and the host shows none.
    return tell<Attribute>(m_object, [](Attribute&) {});
}

MStatus MFnAttribute::setUsesArrayDataBuilder(bool state)
{
    return setOwnFlag(m_object, &Attribute::usesArrayDataBuilder, state);
}

MStatus MFnAttribute::setDisconnectBehavior(DisconnectBehavior behavior)
{
    return tell<Attribute>(m_object, [&](Attribute& attribute) { attribute.disconnectBehavior = behavior; });
}
