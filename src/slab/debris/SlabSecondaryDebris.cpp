/*
 * Sheds small wedges from a piece when a secondary layer, a snap or a crack calls for them. One
 * maker serves a whole batch: it finds the heading and sets the mesh topology once, and then each
 * wedge draws its own shape, origin, position, velocity and spin. Only points and UVs are refilled
 * between wedges before SlabLaunch::release adds the result. The sequence of draws is fixed, since
 * it runs on the generator shared with other debris.
 */
#include "slab/debris/SlabSecondaryDebris.h"

#include "core/math/Conversions.h"
#include "core/secondary/SecondaryDebrisMesh.h"

#include <maya/MTransformationMatrix.h>

namespace {

// The secondary layer's count grows with its distance and is truncated: a distance of 2.5 and an
// amount of 3 give 7 wedges. The other triggers have fixed counts.
int countOf(const SecondaryDebrisSettings& settings, const SlabPiece& piece, SecondaryTrigger trigger)
{
    if (trigger == SecondaryTrigger::SecondaryLayer)
        return truncateToInt(piece.secondaryDistance.current * settings.amount);
    return trigger == SecondaryTrigger::Snap ? settings.snapAmount : settings.crackAmount;
}

class SecondaryDebrisMaker {
public:
    SecondaryDebrisMaker(SlabLaunch& launch, const SlabPiece& piece, SecondaryTrigger trigger)
        : m_launch(launch), m_settings(launch.settings.secondaryDebris), m_piece(piece), m_trigger(trigger),
          m_direction(findDirection()), m_worldToObject(launch.frame.world.inverse())
    {
        launch.mesh.clear();
        setSecondaryDebrisTopology(launch.mesh);
    }

    // `outlinePoints` holds indices into the piece's outline. The first five steps below use up
    // the random numbers, so their order must stay.
    void make(const std::vector<int>& outlinePoints)
    {
        const SecondaryDebrisPoints points = drawShape();
        const SlabUV origin = drawOrigin(outlinePoints);
        const MVector position = drawPosition(origin);
        const MVector velocity = drawVelocity();
        const MVector spin = m_launch.drawSpread(m_settings.launch.randomRotation);
        fillMesh(points, position, origin);

        const auto [first, second] = farthestPairAcross(points);
        const MVector& a = points[first];
        const MVector& b = points[second];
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
            debris.particleVelocities.append(velocity + ((middle - end) ^ spin));
        }
        // The record keeps the centre of the shedding piece, although the wedge's texture is taken
        // at its own origin.
        m_launch.release(debris, m_piece.uvCenter);
    }

private:
    MVector findDirection() const
    {
        const SlabLayers& layers = m_launch.layers;
        // Secondary-layer debris follows that layer under the pressure options; the deform options
        // ignore this choice.
        const Surface* pressureLayer =
            m_trigger == SecondaryTrigger::SecondaryLayer ? layers.secondary : layers.pressure;
        const MVector heading =
            headingAt(m_piece.uvCenter, m_launch.settings.debris.trajectoryOption, layers, pressureLayer).direction;
        // Unlike for whole pieces, the fallback is the deform layer's normal, whichever layer gave
        // the heading.
        return heading.length() < shortestHeading ? normalAt(*layers.deform, m_piece.uvCenter) : heading;
    }

    SecondaryDebrisPoints drawShape()
    {
        SecondaryDebrisPoints points = drawSecondaryDebrisShape(m_settings.length, m_settings.width, m_launch.random);

        const double scale = m_launch.draw() * (m_settings.scaleMax - m_settings.scaleMin) + m_settings.scaleMin;
        // Braces guarantee that the draws are evaluated from left to right. They serve as radians
        // directly, so each angle lies between 0 and 1 radian, about 57 degrees.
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
        // Truncation gives each index an equal share of the draws: of 5 points, a draw of 0.7
        // picks index 3. One number is used whether or not a list is given, and the piece's
        // outline must not be empty.
        const auto drawIndex = [&](std::size_t count) { return truncateToInt(count * m_launch.draw()); };
        const int point =
            outlinePoints.empty() ? drawIndex(m_piece.outline.size()) : outlinePoints[drawIndex(outlinePoints.size())];
        return m_piece.outline[point].uv;
    }

    /// In world space: above the deform layer, or scattered along the way back from there to the source surface.
    MVector drawPosition(SlabUV origin)
    {
        const MMatrix& toWorld = m_launch.frame.damageWorld;
        // The normal is not made a unit vector again after the transform, so a scale in the matrix
        // also scales the offsets along it.
        const MVector normal = normalAt(*m_launch.layers.deform, origin) * toWorld;
        const auto upperLayerOn = [&](const Surface& surface) {
            return MVector(pointAt(surface, origin) * toWorld) + normal * m_launch.settings.solid.normalOffset;
        };
        const MVector deformed = upperLayerOn(*m_launch.layers.deform);
        // Here randomPosition is a fixed distance, and the four draws below are not made.
        if (m_settings.placeAlongNormal)
            return deformed + normal * m_settings.randomPosition;

        const MVector scatter = MVector{m_launch.draw(), m_launch.draw(), m_launch.draw()} * m_settings.randomPosition;
        // A fraction of the way, not a distance: randomPosition 0.5 and a draw of 0.4 go back 0.2
        // of it. Both ends carry the same normal offset, which cancels in the difference. A
        // randomPosition above 1 can pass the source surface.
        const double wayBack = m_launch.draw() * m_settings.randomPosition;
        return deformed + (upperLayerOn(*m_launch.layers.source) - deformed) * wayBack + scatter;
    }

    MVector drawVelocity()
    {
        // Must be drawn before the step length, which may depend on the trajectory's length.
        const MVector trajectory = m_launch.drawTrajectory(m_direction, m_settings.launch);
        const double distance =
            m_trigger == SecondaryTrigger::SecondaryLayer ? m_piece.secondaryDistance.gain() : trajectory.length();
        const MVector step =
            trajectory.normal() * m_launch.drawStepLength(distance, m_settings.launch) + m_settings.direction;
        return step * m_settings.launch.damping * m_launch.frame.framesPerSecond * m_launch.frame.inverseTimeStep;
    }

    void fillMesh(const SecondaryDebrisPoints& points, const MVector& position, SlabUV origin)
    {
        DebrisMeshBuilder& mesh = m_launch.mesh;
        mesh.points.clear();
        mesh.refPoints.clear();
        for (const MVector& point : points) {
            mesh.points.append(MPoint(point));
            // `position` is in world space, so the inverse matrix takes the placed point back to
            // object space; the mesh's own points stay around the wedge's origin.
            mesh.refPoints.append(MPoint(point + position) * m_worldToObject);
        }

        mesh.uValues.clear();
        mesh.vValues.clear();
        appendSecondaryDebrisUVs(mesh, static_cast<float>(origin.u), static_cast<float>(origin.v));
        m_launch.placeTexture();
    }

    // The order of these members matters: findDirection runs while m_direction is initialised and
    // reads the launch, piece and trigger above it.
    SlabLaunch& m_launch;
    const SecondaryDebrisSettings& m_settings;
    const SlabPiece& m_piece;
    SecondaryTrigger m_trigger = SecondaryTrigger::Snap;
    MVector m_direction;
    MMatrix m_worldToObject;
};

} // namespace

void makeSecondaryDebris(SlabLaunch& launch, const SlabPiece& piece, SecondaryTrigger trigger,
                         const std::vector<int>& outlinePoints)
{
    const int count = countOf(launch.settings.secondaryDebris, piece, trigger);
    // Leaves before a maker is built, so the shared mesh is not cleared and no random number is
    // used.
    if (count <= 0)
        return;
    SecondaryDebrisMaker maker(launch, piece, trigger);
    for (int i = 0; i < count; ++i)
        maker.make(outlinePoints);
}
