#pragma once

#include "geometry/nurbs/NurbsCurve.h"
#include "geometry/nurbs/NurbsSurface.h"

/// NURBS about the origin, with z as their axis.
namespace host {

/// Part or all of a circle, anticlockwise about z from the x axis. A whole one is periodic.
struct ArcSettings {
    double radius = 1;
    double startAngle = 0; ///< Radians
    double sweep = 0;      ///< Radians; above 0 and at most a whole turn
    int degree = 3;        ///< 1 or 3
    int sections = 8;      ///< At least 3 for a whole turn

    bool isWholeTurn() const;
};

/// The curve meets the circle at every knot; its parameter runs from 0 to the number of sections.
NurbsCurve makeArc(const ArcSettings& arc);

/// Clamped and evenly parameterised from 0 to 1, with u along x and v along y.
NurbsSurface makePlane(double width, double length, int degree, int spansU, int spansV);

/// An open tube that faces outwards: u runs along the axis from 0 to the number of spans, v around it.
NurbsSurface makeCylinder(const ArcSettings& profile, double height, int spans);

} // namespace host
