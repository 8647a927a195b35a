#pragma once

/// Draws the id by which fields know a Slab's, Sweep's or VoRigidBody's bodies: 0, 1, 2 and so on from the time the
/// module loads, whatever scenes come and go.
inline int nextRigidBodyId()
{
    static int next = 0;
    return next++;
}
