#pragma once

#include "graph/Node.h"

#include <maya/MVector.h>

#include <functional>

namespace host {

/// A colour for every point of texture space.
using ColorMap = std::function<MVector(double u, double v)>;

ColorMap uniformColor(const MVector& color);

/// A material or a texture. Its maps hold the attribute values of the moment they are made, so sampling one touches
/// no plug. There are no lights: a material shows its plain colour.
class Shader : public Behaviour {
public:
    /// What a colour plug shows: the map of the shader that feeds it, or else its own value everywhere.
    static ColorMap mapOf(const Plug& plug);

    void created(Node& node) override { m_node = &node; }
    /// An output plug holds the sample at the middle of texture space.
    void compute(const Plug& plug) override;

    /// The map of "outColor" or "outTransparency"; empty for any other attribute.
    ColorMap outputMap(const Attribute& output);

protected:
    virtual ColorMap color() = 0;
    virtual ColorMap transparency() { return uniformColor(MVector::zero); }

    Plug plug(std::string_view name) const { return m_node->plug(name); }
    double number(std::string_view name) const { return plug(name).value().number(); }
    ColorMap input(std::string_view name) const { return mapOf(plug(name)); }

private:
    Node* m_node = nullptr;
    /// How many of its maps are being made; more than one means that the network loops.
    int m_depth = 0;
};

/// Adds a shader's outputs to a type, affected by all the attributes that it has beyond its base's.
void addShaderOutputs(NodeType& type);

void installMaterials();
void installTextures();

} // namespace host
