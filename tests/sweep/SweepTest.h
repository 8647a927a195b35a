#pragma once

#include "core/math/ShuffledRandom.h"
#include "exchange/BakeData.h"
#include "exchange/DebrisData.h"
#include "support/SceneTest.h"
#include "support/Values.h"

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

using support::isNear;
using testing::ElementsAre;
using testing::ElementsAreArray;

using Polygon = std::vector<int>;

/// A mesh in plain arrays.
struct PlainMesh {
    std::vector<MPoint> points;
    std::vector<Polygon> faces;
    /// Per face and corner, as (u, v, 0).
    std::vector<std::vector<MVector>> uvs;

    /// Every edge is run through once in each direction.
    bool isWatertight() const;
    double volume() const;
    bool isFinite() const;
};

/// The mesh of one debris record, about its pivot.
PlainMesh meshOf(const DebrisData& debris, int piece);

/// The numbers that a generator gives after seeding.
class Draws {
public:
    explicit Draws(int seed) { random.seed(seed); }

    double next() { return random.next(); }
    /// Three draws, each spread over `range` about zero.
    MVector centred(double range) { return {range * (0.5 - next()), range * (0.5 - next()), range * (0.5 - next())}; }

private:
    ShuffledRandom random;
};

/// A beam of unit square section that lies along +Z on a flat floor, with sections at z = 0, 1, ... 5, wired by hand
/// to the node "sweep". The floor's u is z and its v is x. There are four copies of it: source, deform, pressure and
/// secondary. The beam is in one piece until a test cuts it.
class SweepTest : public support::PluginTest {
protected:
    static constexpr int sectionCount = 6;
    static constexpr int seed = 7;
    /// The corners of the profile, counter-clockwise.
    static constexpr MVector square[4] = {{0.5, 0.5, 0}, {-0.5, 0.5, 0}, {-0.5, -0.5, 0}, {0.5, -0.5, 0}};

    SweepTest();

    void configure(const std::map<std::string, double>& attributes);
    /// `sections` are blank-separated.
    void cutAfter(const std::string& sections);
    /// Connects a new curve, given by the flags of `curve`, to `InProfile` or `InCurve`; returns its transform.
    std::string useCurve(const std::string& input, const std::string& flags);
    /// Sets the height of a layer at each section.
    void lift(const std::string& layer, const std::vector<double>& heights);
    void liftAll(const std::string& layer, double height) { lift(layer, std::vector<double>(sectionCount, height)); }

    /// Evaluates the node at a frame; frame 1 is the start. Returns what broke off.
    DebrisData frame(double time);
    PlainMesh mesh();
    const BakeData& bake() { return *pluginData<BakeData>("sweep.BakeInfo"); }
    std::vector<MPoint> railPoints();

    /// Which pieces a frame released, each named by twice the z at which it lay: the sum of its first and last section.
    static std::vector<int> releasedOf(const DebrisData& debris);
};
