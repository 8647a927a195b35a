#include "values/Axes.h"

#include <algorithm>
#include <array>

namespace host {
namespace {

using Rows = std::array<MVector, 3>;

/// What is left of a row below this share of its length is rounding, not a direction.
constexpr double Flat = 1e-12;

/// Gram-Schmidt. A row that adds no direction to those before it gives a zero axis.
Rows orthonormalised(const Rows& rows)
{
    Rows axes;
    for (int i = 0; i < 3; ++i) {
        MVector rest = rows[i];
        for (int j = 0; j < i; ++j)
            rest -= axes[j] * (rest * axes[j]);
        if (rest.length() > Flat * rows[i].length())
            axes[i] = rest.normal();
    }
    return axes;
}

/// Fills zero axes so that the three are right-handed, as near to the world's axes as is simple.
void completeFrame(Rows& axes)
{
    const auto isMissing = [&](int i) { return axes[i % 3] == MVector::zero; };
    if (isMissing(0) && isMissing(1) && isMissing(2))
        axes[0] = MVector::xAxis;
    for (int i = 0; i < 3; ++i) {
        if (!isMissing(i) && isMissing(i + 1) && isMissing(i + 2)) {
            MVector wanted;
            wanted[(i + 1) % 3] = 1;
            const MVector across = axes[i] ^ wanted;
            axes[(i + 2) % 3] = across.length() > 1e-6 ? across.normal() : perpendicularTo(axes[i]);
        }
    }
    for (int i = 0; i < 2; ++i) {
        if (isMissing(i))
            axes[i] = axes[i + 1] ^ axes[(i + 2) % 3];
    }
    axes[2] = axes[0] ^ axes[1];
}

} // namespace

MVector perpendicularTo(const MVector& direction)
{
    const bool leansToX = std::abs(direction.x) > std::max(std::abs(direction.y), std::abs(direction.z));
    return (direction ^ (leansToX ? MVector::yAxis : MVector::xAxis)).normal();
}

// Imath's extractScalingAndShear gives up on a zero scale, which a flattened or hidden object has.
LinearParts splitLinearPart(const MMatrix& matrix)
{
    const Rows rows{MVector(matrix[0]), MVector(matrix[1]), MVector(matrix[2])};
    Rows axes = orthonormalised(rows);
    completeFrame(axes);

    LinearParts parts;
    for (int i = 0; i < 3; ++i) {
        parts.scale[i] = rows[i] * axes[i];
        axes[i].get(parts.rotation[i]);
    }
    const auto shear = [&](int row, int axis) {
        return std::abs(parts.scale[row]) > Flat * rows[row].length() ? rows[row] * axes[axis] / parts.scale[row] : 0.0;
    };
    parts.shear = {shear(1, 0), shear(2, 0), shear(2, 1)};
    return parts;
}

} // namespace host
