/*
 * Implements the file, checker, noise and ramp textures and declares their node types. A color()
 * call reads the plugs and returns a lambda holding what it read; the lambda brings coordinates
 * into the unit square through wrapped, and cellOf picks a texel or square from them. Nested maps,
 * such as a checker's two colours, receive the original u and v and do their own repeating.
 */
#include "mel/Script.h"
#include "nodes/shading/Bitmap.h"
#include "nodes/shading/Shader.h"

#include <stb_perlin.h>

#include <algorithm>
#include <cmath>

namespace host {
namespace {

/// Textures repeat beyond the unit square, whose far edges still belong to it.
double wrapped(double coordinate)
{
    // Infinity and NaN have no fractional part to use, and a NaN would make the integer cast in
    // cellOf undefined.
    if (!std::isfinite(coordinate))
        return 0;
    // Exactly 1 stays 1, so the far edge shows the last cell and not the first. Otherwise the
    // whole part is dropped: 1.25 gives 0.25, -0.25 gives 0.75 and 2 gives 0.
    return coordinate == 1 ? 1 : coordinate - std::floor(coordinate);
}

unsigned cellOf(double coordinate, unsigned cells)
{
    // The cap is for a wrapped value of 1: with 4 cells, 1 * 4 = 4 becomes 3, while 0.6 gives 2.
    // There must be at least one cell, as 0 - 1 would wrap around to a huge limit.
    return std::min(static_cast<unsigned>(wrapped(coordinate) * cells), cells - 1);
}

/// An image, unfiltered. A relative name lies in the workspace; without a readable file it shows `defaultColor`.
class FileTexture final : public Shader {
    ColorMap color() override
    {
        if (!load())
            return input("defaultColor");
        // The lambda shares ownership of the picture, so a map made earlier keeps working after
        // load() has switched to another file.
        return [bitmap = m_bitmap](double u, double v) {
            const unsigned char* rgba = texel(*bitmap, u, v);
            return MVector(rgba[0], rgba[1], rgba[2]) / 255;
        };
    }

    ColorMap transparency() override
    {
        if (!load())
            return uniformColor(MVector::zero);
        // Transparency is the inverse of alpha: 255 gives 0 and 0 gives 1, the same in all three
        // channels.
        return [bitmap = m_bitmap](double u, double v) { return MVector::one * (1 - texel(*bitmap, u, v)[3] / 255.0); };
    }

    static const unsigned char* texel(const Bitmap& bitmap, double u, double v)
    {
        // Rows count from the bottom, matching v. In a picture 4 wide and 2 high, (0.6, 0.75) is
        // column 2 of row 1, so index 6 and byte 24.
        const std::size_t index = std::size_t{cellOf(v, bitmap.height)} * bitmap.width + cellOf(u, bitmap.width);
        return &bitmap.rgba[index * Bitmap::Channels];
    }

    bool load()
    {
        const std::filesystem::path workspace = mel::execute("workspace -q -fn").toString();
        // The path operator drops the workspace when the name on the right is absolute.
        const std::filesystem::path file = workspace / plug("fileTextureName").value().text();
        // A loaded picture is kept while the path stays the same, even if the file changes on
        // disk. A failed read is not remembered, so the next call tries again and finds a file
        // that has appeared since.
        if (!m_bitmap || file != m_file) {
            std::optional<Bitmap> bitmap = readBitmap(file.string());
            m_bitmap = bitmap ? std::make_shared<const Bitmap>(std::move(*bitmap)) : nullptr;
            m_file = file;
        }
        return m_bitmap != nullptr;
    }

    std::filesystem::path m_file;
    std::shared_ptr<const Bitmap> m_bitmap;
};

/// Two by two squares, with `color1` at the origin.
class Checker final : public Shader {
    ColorMap color() override
    {
        return [first = input("color1"), second = input("color2")](double u, double v) {
            // Equal cell numbers select the first colour: (0.1, 0.1) and (0.9, 0.9) show color1,
            // (0.9, 0.1) shows color2.
            return (cellOf(u, 2) == cellOf(v, 2) ? first : second)(u, v);
        };
    }
};

/// Grey Perlin noise about 0.5, which changes smoothly with `time`.
class Noise final : public Shader {
    ColorMap color() override
    {
        return [frequency = number("frequency"), amplitude = number("amplitude"), threshold = number("threshold"),
                time = number("time")](double u, double v) {
            const double noise =
                stb_perlin_noise3(lattice(u * frequency), lattice(v * frequency), lattice(time), 0, 0, 0);
            // Noise runs from about -1 to 1 and is brought to about 0 to 1 before scaling. With
            // amplitude 1 and threshold 0, a noise of 0 gives 0.5; the clamp holds larger settings
            // within 0 to 1.
            return MVector::one * std::clamp(threshold + amplitude * (0.5 + 0.5 * noise), 0.0, 1.0);
        };
    }

    /// The noise repeats after 256 cells anyway, and cannot take coordinates beyond the range of an int.
    static float lattice(double coordinate) { return static_cast<float>(wrapped(coordinate / 256) * 256); }
};

/// Colours at positions along v, along u, or outwards from the middle.
class Ramp final : public Shader {
public:
    // These are the numbers held by the type attribute. positionOf treats a number that is not
    // listed here like AlongV.
    enum Shape { AlongV = 0, AlongU = 1, Circular = 4 };

private:
    struct Entry {
        double position = 0;
        ColorMap color;
    };

    ColorMap color() override
    {
        std::vector<Entry> entries;
        for (const Plug& entry : plug("colorEntryList").elements())
            entries.push_back({entry.child(0).value().number(), mapOf(entry.child(1))});
        // A ramp without entries runs from black to white.
        if (entries.empty())
            entries = {{0, uniformColor(MVector::zero)}, {1, uniformColor(MVector::one)}};
        // colorAt searches by halving and needs ascending positions. The stable sort keeps entries
        // at equal positions in element order, so the later one wins at that position.
        std::ranges::stable_sort(entries, {}, &Entry::position);

        return [entries, shape = plug("type").value().integer(), blends = number("interpolation") != 0](double u,
                                                                                                        double v) {
            return colorAt(entries, positionOf(shape, wrapped(u), wrapped(v)), blends, u, v);
        };
    }

    /// The colour of the entry at or below the position, blended towards the next one above if asked.
    static MVector colorAt(const std::vector<Entry>& entries, double position, bool blends, double u, double v)
    {
        // Finds the first entry strictly above the position, so the one before it is at or below.
        // A position lower than all entries takes the first entry's colour, and one past the last
        // takes the last entry's.
        const auto above = std::ranges::upper_bound(entries, position, {}, &Entry::position);
        if (above == entries.begin())
            return above->color(u, v);
        const Entry& below = *(above - 1);
        if (above == entries.end() || !blends)
            return below.color(u, v);
        // The divisor cannot be 0, as the upper entry lies strictly above the position and the
        // lower one does not. Between entries at 0 and 1, position 0.25 mixes 0.75 of the lower
        // with 0.25 of the upper.
        const double share = (position - below.position) / (above->position - below.position);
        return below.color(u, v) * (1 - share) + above->color(u, v) * share;
    }

    static double positionOf(int shape, double u, double v)
    {
        // Divided by the distance to a corner, so the middle is 0 and the corners are 1; the
        // midpoint of an edge comes to about 0.71.
        if (shape == Circular)
            return std::hypot(u - 0.5, v - 0.5) / std::hypot(0.5, 0.5);
        return shape == AlongU ? u : v;
    }
};

template <class Texture>
void declareTexture(const char* name, MFn::Type apiType, std::initializer_list<Ref<Attribute>> attributes)
{
    NodeType& type = nodeTypes().declare(name, "texture2d", apiType);
    for (const Ref<Attribute>& attribute : attributes)
        type.add(attribute);
    // Follows the loop because the outputs are affected by the attributes that the type has by
    // then.
    addShaderOutputs(type);
    type.behavesAs<Texture>();
}

} // namespace

void installTextures()
{
    using namespace attribute;
    // Declared before the textures, which name it as their base.
    nodeTypes().declare("texture2d", "node", MFn::kTexture2d).isAbstract = true;

    declareTexture<FileTexture>(
        "file", MFn::kFileTexture,
        {typed("fileTextureName", "ftn", MFnData::kString), color("defaultColor", "dc", {0.5, 0.5, 0.5})});
    declareTexture<Checker>("checker", MFn::kChecker, {color("color1", "c1", {1, 1, 1}), color("color2", "c2")});
    declareTexture<Noise>(
        "noise", MFn::kNoise,
        {real("frequency", "fq", 8), real("amplitude", "a", 1), real("threshold", "th"), real("time", "ti")});

    const Ref<Attribute> shape = choice("type", "t", {"V Ramp", "U Ramp"});
    // Added with an explicit number because 4 does not follow on from the two choices before it.
    shape->fields.push_back({"Circular Ramp", Ramp::Circular});
    // The order of the children matters: Ramp::color reads the position as child 0 and the colour
    // as child 1.
    const Ref<Attribute> entries = compound("colorEntryList", "cel", {real("position", "ep"), color("color", "ec")});
    entries->asArray();
    declareTexture<Ramp>("ramp", MFn::kRamp, {shape, choice("interpolation", "in", {"None", "Linear"}, 1), entries});
}

} // namespace host
