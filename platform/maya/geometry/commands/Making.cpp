/*
 * Reads and checks the numbers, degrees and directions that the geometry commands share. A bad
 * value ends in refuse(), which does not return, so callers get only values within the stated
 * limits.
 */
#include "geometry/commands/Making.h"

#include <maya/MDistance.h>
#include <maya/MQuaternion.h>

namespace host::mel {
namespace {

/// Keeps a slip of the finger from using up the memory.
constexpr int MostDivisions = 2000;

[[noreturn]] void refuse(std::string_view flag, const std::string& demand)
{
    fail("The value of -" + std::string(flag) + " must " + demand + ".");
}

int within(std::string_view flag, int number, int least, int most)
{
    // Both limits are allowed, and a fallback is checked like a given value.
    if (number < least || number > most)
        refuse(flag, "lie between " + std::to_string(least) + " and " + std::to_string(most));
    return number;
}

} // namespace

double positiveNumber(const Arguments& arguments, std::string_view flag, double fallback)
{
    const double number = arguments.number(flag, fallback);
    // Written as a negation so that NaN is refused too; infinity needs the second test.
    if (!(number > 0) || !std::isfinite(number))
        refuse(flag, "be positive");
    return number;
}

double positiveLength(const Arguments& arguments, std::string_view flag, double fallback)
{
    // The fallback is in centimetres already and skips both conversion and check. The 0 is never
    // used, since the flag is known to be there.
    return arguments.has(flag) ? MDistance::uiToInternal(positiveNumber(arguments, flag, 0)) : fallback;
}

int divisions(const Arguments& arguments, std::string_view flag, int fallback, int least)
{
    return within(flag, arguments.integer(flag, fallback), least, MostDivisions);
}

int degreeFrom(const Arguments& arguments, std::string_view flag)
{
    return within(flag, arguments.integer(flag, 3), 1, Basis::MaxDegree);
}

MMatrix turnedTo(const Arguments& arguments, std::string_view flag, const MVector& own, const Vector& fallback)
{
    const MVector wanted(arguments.vector(flag, fallback).data());
    // A zero vector has no direction to turn to, so it is stopped before the quaternion is made.
    if (!(wanted.length() > 0))
        refuse(flag, "not be zero");

    // A quarter turn comes out a rounding error away from 0 and 1, which would lift a plane off its world plane.
    MMatrix turn = MQuaternion(own, wanted).asMatrix();
    for (auto& row : turn.matrix) {
        for (double& element : row) {
            if (std::abs(element - std::round(element)) < 1e-15)
                element = std::round(element) + 0.0;
        }
    }
    return turn;
}

} // namespace host::mel
