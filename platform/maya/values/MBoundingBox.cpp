/*
 * Grows an axis-aligned box point by point, so the constructor's two corners may come in any
 * order.
 */
#include <maya/MBoundingBox.h>

#include <algorithm>

MBoundingBox::MBoundingBox(const MPoint& corner1, const MPoint& corner2)
{
    expand(corner1);
    expand(corner2);
}

void MBoundingBox::expand(const MPoint& point)
{
    for (unsigned int axis = 0; axis < 3; ++axis) {
        // In an empty box the point becomes both limits, whatever they held before.
        m_min[axis] = m_empty ? point[axis] : std::min(m_min[axis], point[axis]);
        m_max[axis] = m_empty ? point[axis] : std::max(m_max[axis], point[axis]);
    }
    m_empty = false;
}
