/*
 * Notes during a step where touched bodies should go, and moves them afterwards.
 */
#include "physics/physx/VoContactReport.h"

#include <cmath>

void VoContactReport::onContactNotify(NxContactPair& pair, NxU32)
{
    const int pushedIndex = pair.actors[1]->userData ? 1 : 0;
    NxActor& pushed = *pair.actors[pushedIndex];
    const NxActor& other = *pair.actors[1 - pushedIndex];
    if (!pushed.userData)
        return;

    const NxVec3 position = pushed.getGlobalPosition();
    NxVec3 away = position - other.getGlobalPosition();
    away.normalize();
    // The other body's speed along the line between them is added as a distance: from x = 1, with
    // the other at 0 moving at 3, the target is 4.
    m_shoves.push_back({&pushed, position + away * std::abs(away.dot(other.getLinearVelocity()))});
}

void VoContactReport::shove()
{
    for (const Shove& shove : m_shoves)
        shove.pushed->moveGlobalPosition(shove.target);
    m_shoves.clear();
}
