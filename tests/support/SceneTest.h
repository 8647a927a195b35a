#pragma once

#include "support/Scene.h"

#include <gtest/gtest.h>

namespace support {

/// The fixture of every test that needs a scene. What the scene printed is shown only when the test fails.
class SceneTest : public testing::Test, public Scene {
protected:
    ~SceneTest() override
    {
        // GoogleTest's own report of the failure is among what was held back.
        if (HasFailure())
            showOutputAtEnd();
    }
};

/// The same, with the plug-in loaded.
class PluginTest : public SceneTest {
protected:
    PluginTest() { loadPlugin(); }
};

/// For vectors and points: `EXPECT_TRUE(isNear(vector("xform -q -t a"), {1, 2, 3}))`.
inline testing::AssertionResult isNear(const MVector& actual, const MVector& expected, double tolerance = 1e-6)
{
    if ((actual - expected).length() <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << '(' << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ')';
}

inline testing::AssertionResult contains(const std::string& text, const std::string& part)
{
    if (text.find(part) != std::string::npos)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << '"' << text << "\" does not hold \"" << part << '"';
}

} // namespace support
