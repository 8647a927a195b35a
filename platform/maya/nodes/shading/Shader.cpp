/*
 * Turns a shading network into functions of (u, v). mapOf follows a plug to the shader that feeds
 * it and asks for its outputMap; that calls color() or transparency(), which may call mapOf for
 * further inputs. The walk ends at plugs that no shader feeds, as uniform colours, or at a shader
 * already being visited.
 */
#include "nodes/shading/Shader.h"

#include "nodes/Install.h"

namespace host {

ColorMap uniformColor(const MVector& color)
{
    return [color](double, double) { return color; };
}

ColorMap Shader::mapOf(const Plug& plug)
{
    const Plug source = plug.source();
    Shader* shader = source ? source.node().as<Shader>() : nullptr;
    // The source's own map is still being made further up the call chain, so going on would
    // recurse without end. Black stands in for the looped input.
    if (shader && shader->m_depth > 0)
        return uniformColor(MVector::zero);
    const ColorMap map = shader ? shader->outputMap(source.attribute()) : nullptr;
    return map ? map : uniformColor(plug.vector());
}

ColorMap Shader::outputMap(const Attribute& output)
{
    if (output.name != "outColor" && output.name != "outTransparency")
        return nullptr;
    // Counts down in a destructor so that an exception does it too. A count left above 0 would
    // make mapOf take this shader for a loop and show black from then on.
    struct Visit {
        int& depth;
        ~Visit() { --depth; }
    } visit{++m_depth};
    return output.name == "outColor" ? color() : transparency();
}

void Shader::compute(const Plug& plug)
{
    const Attribute& output = plug.attribute().root();
    if (const ColorMap map = outputMap(output))
        m_node->plug(output).writeVector(map(0.5, 0.5));
}

void addShaderOutputs(NodeType& type)
{
    // Copied before the outputs are added, or they would be listed as affecting themselves. The
    // loop below skips the base's attributes by position: if the base has 3, it starts at index 3.
    const std::vector<Ref<Attribute>> inputs = type.attributes().roots();
    const Attribute& color = type.add(attribute::color("outColor", "oc")).asOutput();
    const Attribute& transparency = type.add(attribute::color("outTransparency", "ot")).asOutput();
    for (std::size_t position = type.base->attributes().roots().size(); position < inputs.size(); ++position)
        type.affects({*inputs[position]}, {color, transparency});
}

void installShaders()
{
    installMaterials();
    installTextures();
}

} // namespace host
