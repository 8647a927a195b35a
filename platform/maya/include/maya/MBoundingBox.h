#pragma once

#include <maya/MPoint.h>

/// An axis-aligned box. An empty one reads as a point at the origin, and takes the first point it is expanded by.
class MBoundingBox {
public:
    MBoundingBox() = default;
    MBoundingBox(const MPoint& corner1, const MPoint& corner2);

    void clear() { *this = {}; }
    void expand(const MPoint& point);

    MPoint min() const { return m_min; }
    MPoint max() const { return m_max; }
    MPoint center() const { return m_min + (m_max - m_min) / 2; }
    double width() const { return m_max.x - m_min.x; }
    double height() const { return m_max.y - m_min.y; }
    double depth() const { return m_max.z - m_min.z; }

private:
    MPoint m_min;
    MPoint m_max;
    bool m_empty = true;
};
