#pragma once

#include "graph/Node.h"

#include <maya/MMatrix.h>

namespace host::mel {

/// The space that a command's numbers are given in. The parent's is that of a transform's own channels.
enum class Space { Parent, Object, World };

struct Placing {
    Space space = Space::Parent;
    bool isRelative = false;
};

/// Reads and undoably changes where a transform stands, in centimetres and radians.
class Placement {
public:
    /// A shape stands for its transform. Any other node without a transform's channels is an Error.
    explicit Placement(Node& node);

    MVector translation(Space space) const;
    MVector rotation(Space space) const;
    MVector scale(Space space) const;
    MVector pivot(Space space) const;
    MMatrix matrix(Space space) const;

    void translate(const MVector& vector, Placing placing) const;
    void rotate(const MVector& angles, Placing placing) const;
    void rescale(const MVector& factors, Placing placing) const;
    /// Nothing moves.
    void setPivot(const MVector& point, Space space) const;
    void setMatrix(const MMatrix& matrix, Placing placing) const;

private:
    void setChannels(const Attribute& attribute, const MVector& vector) const;
    MVector channels(const Attribute& attribute) const { return m_node.plug(attribute).vector(); }

    Node& m_node;
};

} // namespace host::mel
