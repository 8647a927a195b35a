/*
 * Changes the settings of the attributes a row stands for: one after a declaration, several after
 * `children()`. Flags and limits go straight to the Maya attribute through a function set, while
 * tags and failure texts are only stored in the entries, for the table to read when it adds them
 * to the node. Each setter returns the same row, so calls can be chained, and a row without
 * entries passes through all of them unchanged.
 */
#include "core/node/AttributeTable.h"

#include <maya/MFnAttribute.h>
#include <maya/MFnNumericAttribute.h>
#include <maya/MFnUnitAttribute.h>

using Row = AttributeTable::Row;

template <class Setter>
Row& Row::set(const Setter& setter)
{
    for (Entry* entry : m_entries) {
        MFnAttribute fn(entry->attribute);
        setter(fn);
    }
    return *this;
}

// The unit and numeric function sets have limit setters of the same names, but their common base
// does not declare them. The setter is therefore a generic lambda, compiled once for each of the
// two.
template <class Setter>
Row& Row::limit(const Setter& setter)
{
    for (Entry* entry : m_entries) {
        // Only `time` and `angle` mark their entries as having a unit; all others are taken as
        // numeric.
        if (entry->hasUnit)
            setter(MFnUnitAttribute(entry->attribute));
        else
            setter(MFnNumericAttribute(entry->attribute));
    }
    return *this;
}

Row& Row::min(double value)
{
    return limit([value](auto&& fn) { fn.setMin(value); });
}

Row& Row::max(double value)
{
    return limit([value](auto&& fn) { fn.setMax(value); });
}

Row& Row::softMin(double value)
{
    return limit([value](auto&& fn) { fn.setSoftMin(value); });
}

Row& Row::softMax(double value)
{
    return limit([value](auto&& fn) { fn.setSoftMax(value); });
}

Row& Row::keyable()
{
    return set([](MFnAttribute& fn) { fn.setKeyable(true); });
}

Row& Row::hidden()
{
    return set([](MFnAttribute& fn) { fn.setHidden(true); });
}

Row& Row::notStorable()
{
    return set([](MFnAttribute& fn) { fn.setStorable(false); });
}

Row& Row::notReadable()
{
    return set([](MFnAttribute& fn) { fn.setReadable(false); });
}

Row& Row::notWritable()
{
    return set([](MFnAttribute& fn) { fn.setWritable(false); });
}

Row& Row::notCached()
{
    return set([](MFnAttribute& fn) { fn.setCached(false); });
}

Row& Row::usedAsColor()
{
    return set([](MFnAttribute& fn) { fn.setUsedAsColor(true); });
}

Row& Row::array()
{
    return set([](MFnAttribute& fn) { fn.setArray(true); });
}

Row& Row::usesBuilder()
{
    return set([](MFnAttribute& fn) { fn.setUsesArrayDataBuilder(true); });
}

Row& Row::deleteOnDisconnect()
{
    return set([](MFnAttribute& fn) { fn.setDisconnectBehavior(MFnAttribute::kDelete); });
}

// The tag is read at the moment the attribute is added, so it must be set before the next
// `affects` or `status`. Children are not added by themselves, so theirs is not printed.
Row& Row::tag(const MString& text)
{
    for (Entry* entry : m_entries)
        entry->tag = text;
    return *this;
}

Row& Row::errorClass(const MString& className)
{
    for (Entry* entry : m_entries)
        entry->errorClass = className;
    return *this;
}

Row& Row::errorName(const MString& name)
{
    for (Entry* entry : m_entries)
        entry->errorName = name;
    return *this;
}

Row& Row::errorText(const MString& text)
{
    for (Entry* entry : m_entries)
        entry->errorText = text;
    return *this;
}

// Looks at the first entry only. The children come in the order in which they were given to the
// parent; an attribute without any gives an empty row.
Row Row::children() const
{
    return Row(m_entries.empty() ? m_entries : m_entries.front()->children);
}

// Counts from 0, so on a row from `axes` index 1 is Y. An index past the end gives an empty row,
// on which setters have no effect.
Row Row::child(unsigned index) const
{
    const Row all = children();
    return Row(index < all.m_entries.size() ? std::vector{all.m_entries[index]} : std::vector<Entry*>());
}
