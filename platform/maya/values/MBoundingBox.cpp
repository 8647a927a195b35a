#include <maya/MBoundingBox.h>
#include <maya/MMatrix.h>

#include <algorithm>

MBoundingBox::MBoundingBox(const MPoint& corner1, const MPoint& corner2)
{
    expand(corner1);
    expand(corner2);
}

void MBoundingBox::expand(const MPoint& point)
{
    for (unsigned int axis = 0; axis < 3; ++axis) {
        m_min[axis] = m_empty ? point[axis] : std::min(m_min[axis], point[axis]);
        m_max[axis] = m_empty ? point[axis] : std::max(m_max[axis], point[axis]);
    }
    m_empty = false;
}

void MBoundingBox::expand(const MBoundingBox& box)
{
    if (box.m_empty)
        return;
    expand(box.m_min);
    expand(box.m_max);
}

bool MBoundingBox::contains(const MPoint& point) const
{
    const auto within = [&](unsigned int axis) { return m_min[axis] <= point[axis] && point[axis] <= m_max[axis]; };
    return !m_empty && within(0) && within(1) && within(2);
}
