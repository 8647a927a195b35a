/*
 * Declares the material node types and ties them to the plugs that their colour and transparency
 * maps are made from. Both behaviours rely on Shader::input, which follows a connection to another
 * shader or falls back to the plug's own value.
 */
#include "nodes/shading/Shader.h"

namespace host {
namespace {

class Lambert final : public Shader {
    ColorMap color() override { return input("color"); }
    ColorMap transparency() override { return input("transparency"); }
};

/// Its outputs are set or connected directly.
class SurfaceShader final : public Shader {
    // Reads the very plug that others connect from, so a texture connected into outColor passes
    // straight through to whatever asks for this node's map.
    ColorMap color() override { return input("outColor"); }
    ColorMap transparency() override { return input("outTransparency"); }
};

} // namespace

void installMaterials()
{
    NodeType& lambert = nodeTypes().declare("lambert", "node", MFn::kLambert);
    lambert.add(attribute::color("color", "c", {0.5, 0.5, 0.5})).asKeyable();
    lambert.add(attribute::color("transparency", "it")).asKeyable();
    // Has to come after the inputs are added: it makes the attributes present at that moment
    // affect the outputs, and one added later would not be among them.
    addShaderOutputs(lambert);
    lambert.behavesAs<Lambert>();

    // These differ from it only in highlights, which need lights.
    nodeTypes().declare("reflect", "lambert", MFn::kReflect).isAbstract = true;
    nodeTypes().declare("blinn", "reflect", MFn::kBlinn);
    nodeTypes().declare("phong", "reflect", MFn::kPhong);
    nodeTypes().declare("phongE", "reflect", MFn::kPhongExplorer);
    nodeTypes().declare("anisotropic", "reflect", MFn::kAnisotropy);

    NodeType& surface = nodeTypes().declare("surfaceShader", "node", MFn::kSurfaceShader);
    // Added by hand as keyable attributes, without addShaderOutputs, because here they are inputs
    // and outputs in one and nothing else affects them.
    surface.add(attribute::color("outColor", "oc")).asKeyable();
    surface.add(attribute::color("outTransparency", "ot")).asKeyable();
    surface.behavesAs<SurfaceShader>();
}

} // namespace host
