#pragma once

#include "core/geometry/Curve.h"
#include "core/node/SurfaceBinder.h"
#include "sweep/node/SweepAttributes.h"
#include "sweep/rail/VoRail.h"

#include <maya/MDataBlock.h>
#include <maya/MObject.h>
#include <maya/MPlug.h>

#include <optional>

/// The models of the curves and surfaces that come into a Sweep node.
class SweepGeometry : private SweepAttributes {
public:
    /// Makes models of what is connected now; a layer connected later waits for the next call.
    /// False when that is not enough for a sweep.
    bool bind(const MObject& node, MDataBlock& block);

    /// Reads this frame's geometry into the models that `bind` made. False when something needed has gone, or when a
    /// curve no longer has the CV count and degree that it had then.
    bool refreshInputs(const MObject& node, MDataBlock& block);

    /// After one of the two has succeeded.
    SweepModels models();

private:
    class InputCurve {
    public:
        bool bind(const MPlug& plug, MDataBlock& block);
        bool refresh(const MPlug& plug, MDataBlock& block);

        std::optional<Curve> model;

    private:
        int m_cvCount = 0;
        int m_degree = 0;
    };

    InputCurve m_rail;
    InputCurve m_profile;
    /// A sweep reads the deform, the pressure and the secondary layer. It makes a model of every input, connected or
    /// not, and so says when one holds no surface.
    SurfaceBinder m_surfaces{SourceCG, TargetCG, SecondaryLayer + 1, MissingSurface::Reported};
};
