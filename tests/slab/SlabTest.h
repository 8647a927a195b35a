#pragma once

#include "core/geometry/FaceKind.h"
#include "exchange/BakeData.h"
#include "exchange/DebrisData.h"
#include "support/SceneTest.h"

#include <maya/MFnNurbsSurface.h>
#include <maya/MPoint.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

using support::contains;
using support::isNear;

/// Points and the faces over them.
struct Solid {
    std::vector<MPoint> points;
    std::vector<std::vector<int>> faces;

    /// Every edge is run along as often in one direction as in the other.
    bool isClosed() const;
    /// Positive when the faces look outwards.
    double volume() const;
    bool isFinite() const;
    bool hasPoint(const MPoint& point, double tolerance = 1e-5) const;
};

/// The mesh of one released piece.
Solid solidOf(const DebrisData& debris, int piece);

/// A Slab node "slab" whose surfaces "source" and "deform" are flat squares with x = 12 u and y = 12 v, facing +z.
/// It is cut into two pieces, left and right of x = 6, each of 2 x 2 cells.
class SlabTest : public support::PluginTest {
protected:
    using Settings = std::map<std::string, double>;
    using Warp = std::function<MPoint(MPoint)>;

    /// Control vertices (u * count in V + v), knots, degrees and forms.
    struct Nurbs {
        std::vector<MPoint> cvs;
        std::vector<double> knotsU{0, 0, 0, 1, 1, 1};
        std::vector<double> knotsV{0, 0, 0, 1, 1, 1};
        unsigned degreeU = 3;
        unsigned degreeV = 3;
        MFnNurbsSurface::Form formU = MFnNurbsSurface::kOpen;
        MFnNurbsSurface::Form formV = MFnNurbsSurface::kOpen;
    };

    SlabTest();

    static Nurbs square();
    /// Starts again with a new slab on another surface.
    void buildOn(const Nurbs& surface);
    /// "pressure", "secondary" or "cracks".
    void addLayer(const std::string& name);

    void setSlab(const Settings& settings);
    void setText(const std::string& attribute, const std::string& value);
    /// Puts a layer's control vertices where the function takes those of the surface at rest.
    void warp(const std::string& layer, const Warp& function);
    void lift(const std::string& layer, double height);

    /// Writes a grey image, row 0 at the bottom, and gives its path.
    std::string writeImage(int width, int height, const std::function<int(int, int)>& brightness);
    /// Connects a file texture of that image to a map attribute, and gives the texture's name.
    std::string connectMap(const std::string& attribute, const std::string& image);

    /// Evaluates the slab at the start frame, or at the frame after the last one.
    void restart();
    void step(double frames = 1);

    Solid mesh();
    const DebrisData& debris() { return *pluginData<DebrisData>("slab.NewDebris"); }
    const BakeData& bake() { return *pluginData<BakeData>("slab.BakeInfo"); }
    int visibleFaces(FaceKind kind);

private:
    void addSurface(const std::string& name, const std::string& input);

    Nurbs rest;
    double frame = 1;
    int images = 0;
};
