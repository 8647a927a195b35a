#pragma once

#include <LinearMath/btIDebugDraw.h>

/// Draws a Bullet world's debug view into the current OpenGL context, in engine units. It draws no text.
class GLDebugDrawer final : public btIDebugDraw {
public:
    using btIDebugDraw::drawBox;
    using btIDebugDraw::drawSphere;
    using btIDebugDraw::drawTriangle;

    void drawLine(const btVector3& from, const btVector3& to, const btVector3& fromColor,
                  const btVector3& toColor) override;
    void drawLine(const btVector3& from, const btVector3& to, const btVector3& color) override;
    void drawSphere(const btVector3& centre, btScalar radius, const btVector3& color) override;
    void drawTriangle(const btVector3& a, const btVector3& b, const btVector3& c, const btVector3& color,
                      btScalar alpha) override;
    void drawContactPoint(const btVector3& pointOnB, const btVector3& normalOnB, btScalar distance, int lifeTime,
                          const btVector3& color) override;
    void draw3dText(const btVector3& location, const char* text) override;
    void reportErrorWarning(const char* text) override;

    /// Only sets the colour; Bullet draws its boxes as lines.
    void drawBox(const btVector3& boxMin, const btVector3& boxMax, const btVector3& color, btScalar alpha);

    void setDebugMode(int mode) override { m_debugMode = mode; }
    int getDebugMode() const override { return m_debugMode; }

private:
    int m_debugMode = DBG_NoDebug;
};
