/*
 * Walks the elements of an array slot and adds new ones through a builder. A handle remembers its
 * current element by logical index and by position, and locate() brings the two together before an
 * element is used. New elements gather in the builder's additions and join the array when set() is
 * called with that builder. Slots are looked up through liveSlot in each call, because the node
 * may go while a handle is still around.
 */
#include "graph/Dirtying.h"
#include "graph/Error.h"
#include "graph/Evaluation.h"
#include "graph/Status.h"
#include "graph/api/Handles.h"

#include <maya/MArrayDataHandle.h>

#include <algorithm>

using namespace host;

namespace {

unsigned countOf(const MObject& reference, MStatus* status)
{
    const Slot* array = liveSlot(reference);
    return report(status, array != nullptr) ? static_cast<unsigned>(array->members.size()) : 0;
}

} // namespace

/// The elements that a builder made. They stay out of the array until the builder is set back on its handle, and go
/// with the builder when it never is.
class MArrayDataBuilder::Additions {
public:
    explicit Additions(const MObject& array) : m_array(array) {}
    Additions(const Additions&) = delete;
    Additions& operator=(const Additions&) = delete;

    // Handles given out by add() may outlast the builder, so the elements are told that they
    // belong nowhere. Those handed over have left the list by then and are spared.
    ~Additions()
    {
        for (const Ref<Slot>& element : m_elements)
            element->orphan();
    }

    const MObject& array() const { return m_array; }

    /// The array's own element where there is one, which is written in place.
    MDataHandle add(int index)
    {
        // Used without a null check: addElement() has made sure that the array is live.
        Slot* array = liveSlot(m_array);
        if (Slot* existing = array->findElement(index))
            return MDataHandle(existing->toMObject());
        // Adding one index twice must give the same element, or the array would later receive two
        // with that index.
        const auto indexOf = [](const Ref<Slot>& element) { return element->logicalIndex; };
        if (const auto made = std::ranges::find(m_elements, index, indexOf); made != m_elements.end())
            return MDataHandle((*made)->toMObject());
        return MDataHandle(m_elements.emplace_back(array->makeElement(index))->toMObject());
    }

    void handOver()
    {
        Slot* array = liveSlot(m_array);
        for (const Ref<Slot>& element : m_elements)
            array->adoptElement(element);
        // Keeps the destructor from orphaning elements that the array now owns, and a second set()
        // from adopting them again.
        m_elements.clear();
    }

private:
    MObject m_array;
    std::vector<Ref<Slot>> m_elements;
};

MArrayDataBuilder::MArrayDataBuilder(const MObject& slot) : m_additions(std::make_shared<Additions>(slot)) {}

MDataHandle MArrayDataBuilder::addElement(unsigned int index, MStatus* status)
{
    // An index above 2147483647 would turn negative as an int, and is refused.
    if (!report(status, liveSlot(m_additions->array()) && static_cast<int>(index) >= 0))
        return {};
    return m_additions->add(static_cast<int>(index));
}

MArrayDataHandle::MArrayDataHandle(const MDataHandle& handle, MStatus* status)
{
    const Slot* slot = liveSlot(handle.m_slot);
    if (report(status, slot && slot->isArray()))
        m_slot = handle.m_slot;
}

bool MArrayDataHandle::locate()
{
    const Slot* array = liveSlot(m_slot);
    if (!array)
        return false;
    const auto& elements = array->members;
    // The logical index leads and the position follows. If element 5 was at position 1 and element
    // 3 has since joined ahead of it, position 1 now shows 3, so the position of 5 is looked up
    // again. A negative index means that the position alone counts.
    if (m_logicalIndex >= 0 && (m_position >= elements.size() || elements[m_position]->logicalIndex != m_logicalIndex))
        m_position = static_cast<unsigned>(array->elementPosition(m_logicalIndex));
    if (m_position >= elements.size())
        return false;
    m_logicalIndex = elements[m_position]->logicalIndex;
    return true;
}

unsigned int MArrayDataHandle::elementCount(MStatus* status)
{
    return countOf(m_slot, status);
}

unsigned int MArrayDataHandle::elementIndex(MStatus* status)
{
    return report(status, locate()) ? m_logicalIndex : 0;
}

MStatus MArrayDataHandle::next()
{
    // A step past the end fails and stays on the last element.
    return locate() ? jumpToArrayElement(m_position + 1) : MS::kFailure;
}

MStatus MArrayDataHandle::jumpToElement(unsigned int logicalIndex)
{
    const Slot* array = liveSlot(m_slot);
    // Checked before anything changes, so a failed jump keeps the current element.
    if (!array || !array->findElement(static_cast<int>(logicalIndex)))
        return MS::kFailure;
    m_logicalIndex = static_cast<int>(logicalIndex);
    return statusOf(locate());
}

MStatus MArrayDataHandle::jumpToArrayElement(unsigned int physicalIndex)
{
    // The count is 0 for an array that is gone, which also guards the lookup below.
    if (physicalIndex >= elementCount())
        return MS::kFailure;
    m_position = physicalIndex;
    m_logicalIndex = liveSlot(m_slot)->members[physicalIndex]->logicalIndex;
    return MS::kSuccess;
}

MDataHandle MArrayDataHandle::inputValue(MStatus* status)
{
    const MDataHandle element = outputValue(status);
    // Runs for a found element alone, so the failure of a missing one is not overwritten.
    if (Slot* slot = liveSlot(element.m_slot))
        report(status, attempt([&] { evaluate(*slot); }));
    return element;
}

MDataHandle MArrayDataHandle::outputValue(MStatus* status)
{
    return report(status, locate()) ? MDataHandle(toMObject(liveSlot(m_slot)->members[m_position])) : MDataHandle();
}

MArrayDataBuilder MArrayDataHandle::builder(MStatus* status)
{
    report(status, liveSlot(m_slot) != nullptr);
    return MArrayDataBuilder(m_slot);
}

MStatus MArrayDataHandle::set(MArrayDataBuilder& builder)
{
    // A builder made for another array is refused. The live check is also what handOver() relies
    // on.
    if (!liveSlot(m_slot) || builder.m_additions->array() != m_slot)
        return MS::kFailure;
    builder.m_additions->handOver();
    return MS::kSuccess;
}

MStatus MArrayDataHandle::setClean()
{
    // Covers the whole array, not just the current element.
    return setAllClean();
}

MStatus MArrayDataHandle::setAllClean()
{
    Slot* array = liveSlot(m_slot);
    if (array)
        markClean(*array);
    return statusOf(array != nullptr);
}
