/*
 * Builds wedge-shaped secondary debris for a piece, with the wedge's faces and UV layout laid out
 * in tables here. The number of wedges follows from the trigger; if it is positive, one maker sets
 * the topology and heading, then makes the wedges one after another. Each takes its random numbers
 * in a fixed order, refills the points and UVs of the shared mesh and passes through
 * SlabLaunch::release. The tables, the point order in drawShape and the UV order in fillMesh
 * depend on one another and must be changed together.
 */
#include "slab/debris/WedgeDebris.h"

#include "core/math/Conversions.h"

#include <maya/MTransformationMatrix.h>

#include <array>
#include <utility>

namespace {

/// A wedge is two triangles, of points 0 to 2 and 3 to 5, joined by three quads.
using WedgePoints = std::array<MVector, 6>;
// The sizes add up to 18, the number of entries in each of the two index tables below.
constexpr std::array faceSizes{4, 4, 4, 3, 3};
constexpr std::array faceVertices{0, 3, 4, 1, 1, 4, 5, 2, 2, 5, 3, 0, 0, 1, 2, 5, 4, 3};
// The third quad ends in UVs 7 and 3 where its corners are points 3 and 0, which the first quad
// maps to 4 and 0. The fourth column thus closes the strip of quads without running back across
// it.
constexpr std::array faceUVIds{0, 4, 5, 1, 1, 5, 6, 2, 2, 6, 7, 3, 0, 1, 4, 4, 5, 0};

/// The UVs are two rows of four, in surface parameters.
constexpr std::array uSteps{0.0f, 0.01f, 0.02f, 0.03f};
constexpr std::array vSteps{0.0f, 0.01f};

// Truncates for the secondary layer, so a distance of 0.9 with an amount of 1 gives no wedge at
// all.
int wedgeCount(const SlabWedgeSettings& settings, const SlabPiece& piece, WedgeTrigger trigger)
{
    if (trigger == WedgeTrigger::SecondaryLayer)
        return truncateToInt(piece.secondaryDistance.current * settings.amount);
    return trigger == WedgeTrigger::Snap ? settings.snapAmount : settings.crackAmount;
}

void setWedgeTopology(DebrisMeshBuilder& mesh)
{
    mesh.clear();
    mesh.vertexCount = static_cast<int>(WedgePoints().size());
    // The vectors are zero, one per point, so wedges carry no normals of their own, unlike whole
    // pieces.
    mesh.vertexVectors = MVectorArray(mesh.vertexCount, MVector());
    mesh.polygonCount = static_cast<int>(faceSizes.size());
    mesh.polygonCounts = mesh.uvCounts = MIntArray(faceSizes.data(), faceSizes.size());
    mesh.polygonConnects = MIntArray(faceVertices.data(), faceVertices.size());
    mesh.uvIds = MIntArray(faceUVIds.data(), faceUVIds.size());
    // All five faces count as upper-side faces.
    mesh.faceValues = MIntArray(mesh.polygonCount, static_cast<int>(FaceKind::Upper));
}

/// The first pair of points, one from each triangle, that lie farthest apart.
std::pair<MVector, MVector> longAxisOf(const WedgePoints& points)
{
    // Only a strictly longer pair replaces the current one, so ties keep the earlier pair and the
    // result is stable. Both ends come from different triangles, which makes the axis run along
    // the wedge.
    std::pair axis(points[0], points[3]);
    for (int i = 0; i < 3; ++i) {
        for (int j = 3; j < 6; ++j) {
            if ((points[j] - points[i]).length() > (axis.second - axis.first).length())
                axis = {points[i], points[j]};
        }
    }
    return axis;
}

class WedgeMaker {
public:
    WedgeMaker(SlabLaunch& launch, const SlabPiece& piece, WedgeTrigger trigger)
        : m_launch(launch), m_settings(launch.settings.wedges), m_piece(piece), m_trigger(trigger),
          m_direction(findDirection()), m_worldToObject(launch.frame.world.inverse())
    {
        // Set once per batch; makeWedge changes points and UVs but relies on the faces staying as
        // they are.
        setWedgeTopology(launch.mesh);
    }

    // Draws come first and in this order: 16 for the shape, 1 for the origin, 4 or none for the
    // position, 4 for the velocity and 3 for the spin.
    void makeWedge(const std::vector<int>& outlinePoints)
    {
        const WedgePoints points = drawShape();
        const SlabUV origin = drawOrigin(outlinePoints);
        const MVector position = drawPosition(origin);
        const MVector velocity = drawVelocity();
        const MVector spin = m_launch.drawSpread(m_settings.launch.randomRotation);
        fillMesh(points, position, origin);

        const auto [a, b] = longAxisOf(points);
        const MVector middle = (a + b) / 2.0;
        ReleasedPiece debris;
        debris.debrisType = DebrisType::Secondary;
        debris.rigidFlag = m_settings.rigid;
        debris.startVelocity = velocity;
        debris.springAxis = (b - a) * m_launch.frame.world;
        debris.endPoints = {a + position, b + position};
        debris.startPosition = (debris.endPoints[0] + debris.endPoints[1]) / 2.0;
        for (const MVector& end : {a, b}) {
            debris.particlePositions.append(end + position);
            // `middle - end` has opposite signs for the two ends, so the spin turns them about
            // their middle while their mean velocity stays `velocity`.
            debris.particleVelocities.append(velocity + ((middle - end) ^ spin));
        }
        m_launch.release(debris, m_piece.uvCenter);
    }

private:
    MVector findDirection() const
    {
        const SlabLayers& layers = m_launch.layers;
        // Matters only when the trajectory option is a pressure one, since headingAt otherwise
        // uses the deform layer.
        const Surface* pressureLayer = m_trigger == WedgeTrigger::SecondaryLayer ? layers.secondary : layers.pressure;
        const MVector heading =
            headingAt(m_piece.uvCenter, m_launch.settings.debris.trajectoryOption, layers, pressureLayer).direction;
        // A heading below the limit gives way to the deform layer's normal, so drawTrajectory does
        // not normalise a vector near zero.
        return heading.length() < shortestHeading ? normalAt(*layers.deform, m_piece.uvCenter) : heading;
    }

    WedgePoints drawShape()
    {
        constexpr std::array xSigns{1, 1, -1};
        constexpr std::array ySigns{1, -1, 0};
        WedgePoints points;
        for (int i = 0; i < 6; ++i) {
            // The first three points lie on the negative side of z and the others on the positive
            // side, each up to half the length away. With a length of 4 and draws of 0.5, the
            // triangles' points lie at -1 and 1.
            points[i].z = (i < 3 ? -1 : 1) * m_launch.draw() * (m_settings.length * 0.5);
            points[i].x = xSigns[i % 3] * m_launch.draw() * m_settings.width;
            // Not random: a width of 2 puts the three corners of each triangle at y = 2, -2 and 0.
            // Only z and x use draws, two for each point.
            points[i].y = ySigns[i % 3] * m_settings.width;
        }

        // Interpolates between the limits: 0.5 to 1.5 with a draw of 0.25 gives 0.75. Equal limits
        // still use up the draw.
        const double scale = m_launch.draw() * (m_settings.scaleMax - m_settings.scaleMin) + m_settings.scaleMin;
        const double radians[3] = {m_launch.draw(), m_launch.draw(), m_launch.draw()};
        MTransformationMatrix orientation;
        orientation.setRotation(radians, MTransformationMatrix::kXYZ);
        const MMatrix rotation = orientation.asMatrix();
        for (MVector& point : points)
            point = point * scale * rotation;
        return points;
    }

    SlabUV drawOrigin(const std::vector<int>& outlinePoints)
    {
        const auto drawIndex = [&](std::size_t count) { return truncateToInt(count * m_launch.draw()); };
        // A given list is indexed first and its entry then selects the outline point; without one
        // the draw selects from the whole outline.
        const int point =
            outlinePoints.empty() ? drawIndex(m_piece.outline.size()) : outlinePoints[drawIndex(outlinePoints.size())];
        return m_piece.outline[point].uv;
    }

    /// In world space: above the deform layer, or scattered along the way back from there to the source surface.
    MVector drawPosition(SlabUV origin)
    {
        const MMatrix& toWorld = m_launch.frame.damageWorld;
        const MVector normal = normalAt(*m_launch.layers.deform, origin) * toWorld;
        const auto upperLayerOn = [&](const Surface& surface) {
            // Uses the deform layer's normal for the source surface too, so both positions are
            // lifted by the same vector.
            return MVector(pointAt(surface, origin) * toWorld) + normal * m_launch.settings.solid.normalOffset;
        };
        const MVector deformed = upperLayerOn(*m_launch.layers.deform);
        if (m_settings.placeAlongNormal)
            return deformed + normal * m_settings.randomPosition;

        // The braces fix the order of the three draws as x, y, z; the way back takes the fourth.
        const MVector scatter = MVector{m_launch.draw(), m_launch.draw(), m_launch.draw()} * m_settings.randomPosition;
        const double wayBack = m_launch.draw() * m_settings.randomPosition;
        return deformed + (upperLayerOn(*m_launch.layers.source) - deformed) * wayBack + scatter;
    }

    MVector drawVelocity()
    {
        const MVector trajectory = m_launch.drawTrajectory(m_direction, m_settings.launch);
        // The secondary layer gives the distance it gained in this step. For a snap or a crack,
        // the length of the jittered trajectory, inherited motion included, takes its place.
        const double distance =
            m_trigger == WedgeTrigger::SecondaryLayer ? m_piece.secondaryDistance.gain() : trajectory.length();
        // The settings' direction is added after the random variation but before damping and the
        // change to units per second, so it acts as a distance per step.
        const MVector step =
            trajectory.normal() * m_launch.drawStepLength(distance, m_settings.launch) + m_settings.direction;
        return step * m_settings.launch.damping * m_launch.frame.framesPerSecond * m_launch.frame.inverseTimeStep;
    }

    void fillMesh(const WedgePoints& points, const MVector& position, SlabUV origin)
    {
        DebrisMeshBuilder& mesh = m_launch.mesh;
        // Cleared for each wedge because the appends below would otherwise add to the last wedge's
        // points.
        mesh.points.clear();
        mesh.refPoints.clear();
        for (const MVector& point : points) {
            mesh.points.append(MPoint(point));
            mesh.refPoints.append(MPoint(point + position) * m_worldToObject);
        }

        mesh.uValues.clear();
        mesh.vValues.clear();
        // Rows outside and columns inside give index row * 4 + column, as faceUVIds expects: index
        // 6 is the second row's third entry, at u + 0.02 and v + 0.01.
        for (const float vStep : vSteps) {
            for (const float uStep : uSteps) {
                mesh.uValues.append(static_cast<float>(origin.u) + uStep);
                mesh.vValues.append(static_cast<float>(origin.v) + vStep);
            }
        }
        // Runs after the UVs are filled with fresh surface parameters, since it converts them in
        // place.
        m_launch.placeTexture();
    }

    SlabLaunch& m_launch;
    const SlabWedgeSettings& m_settings;
    const SlabPiece& m_piece;
    // Must stay above m_direction, whose initialiser calls findDirection and reads the trigger.
    WedgeTrigger m_trigger = WedgeTrigger::Snap;
    MVector m_direction;
    MMatrix m_worldToObject;
};

} // namespace

void makeSecondaryDebris(SlabLaunch& launch, const SlabPiece& piece, WedgeTrigger trigger,
                         const std::vector<int>& outlinePoints)
{
    const int count = wedgeCount(launch.settings.wedges, piece, trigger);
    if (count <= 0)
        return;
    // Built once for all wedges of this call, so they share one heading and differ by their draws.
    WedgeMaker maker(launch, piece, trigger);
    for (int i = 0; i < count; ++i)
        maker.makeWedge(outlinePoints);
}
