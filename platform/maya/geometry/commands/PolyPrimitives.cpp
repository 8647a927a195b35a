/*
 * Runs `polyCube`, `polyPlane` and `polySphere`. Each run function reads its sizes and
 * subdivisions with their defaults, builds the mesh and passes it to `addUpright`, which adds the
 * turn and a stem for `addPrimitive`. No flag here gives a position, so the matrix comes from the
 * axis alone.
 */
#include "geometry/commands/Making.h"
#include "geometry/mesh/Primitives.h"

namespace host::mel {
namespace {

constexpr Flag WidthFlag{"w", "width", "f"};
constexpr Flag HeightFlag{"h", "height", "f"};
constexpr Flag SubdivisionsXFlag{"sx", "subdivisionsX", "i"};
constexpr Flag SubdivisionsYFlag{"sy", "subdivisionsY", "i"};
constexpr Flag DepthFlag{"d", "depth", "f"};
constexpr Flag RadiusFlag{"r", "radius", "f"};
constexpr Flag SubdivisionsZFlag{"sz", "subdivisionsZ", "i"};

Value addUpright(const Arguments& arguments, const std::string& stem, Mesh mesh)
{
    // The meshes count as built with y up, so the turn starts from the y axis; with the default
    // axis of (0, 1, 0) there is nothing to turn.
    return addPrimitive(arguments, stem, std::move(mesh), turnedTo(arguments, "axis", MVector::yAxis, {0, 1, 0}));
}

Value runPolyCube(const Arguments& arguments)
{
    // Width, height and depth go to x, y and z, and `cuts` below follows the same order, so the
    // two must stay in step.
    const MVector size{positiveLength(arguments, "width", 1), positiveLength(arguments, "height", 1),
                       positiveLength(arguments, "depth", 1)};
    const std::array cuts{divisions(arguments, "subdivisionsX", 1), divisions(arguments, "subdivisionsY", 1),
                          divisions(arguments, "subdivisionsZ", 1)};
    return addUpright(arguments, "pCube", makePolyCube(size, cuts));
}

Value runPolyPlane(const Arguments& arguments)
{
    return addUpright(arguments, "pPlane",
                      makePolyPlane(positiveLength(arguments, "width", 1), positiveLength(arguments, "height", 1),
                                    divisions(arguments, "subdivisionsX", 10),
                                    divisions(arguments, "subdivisionsY", 10)));
}

Value runPolySphere(const Arguments& arguments)
{
    // The 3 is the least number of subdivisions each way, where the cube and the plane leave that
    // limit to `divisions`.
    return addUpright(arguments, "pSphere",
                      makePolySphere(positiveLength(arguments, "radius", 1),
                                     divisions(arguments, "subdivisionsX", 20, 3),
                                     divisions(arguments, "subdivisionsY", 20, 3)));
}

const Command polyCube("polyCube",
                       {NameFlag, HistoryFlag, AxisFlag, WidthFlag, HeightFlag, DepthFlag, SubdivisionsXFlag,
                        SubdivisionsYFlag, SubdivisionsZFlag},
                       runPolyCube);
const Command polyPlane("polyPlane",
                        {NameFlag, HistoryFlag, AxisFlag, WidthFlag, HeightFlag, SubdivisionsXFlag, SubdivisionsYFlag},
                        runPolyPlane);
const Command polySphere("polySphere",
                         {NameFlag, HistoryFlag, AxisFlag, RadiusFlag, SubdivisionsXFlag, SubdivisionsYFlag},
                         runPolySphere);

} // namespace
} // namespace host::mel
