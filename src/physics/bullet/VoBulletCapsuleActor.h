/*
 * Makes capsule bodies along Bullet's y axis; the height leaves out the caps, so radius 1 and
 * height 2 stand 4 tall.
 */
#pragma once

#include "physics/VoCapsuleActor.h"
#include "physics/bullet/VoBulletActor.h"

class VoBulletCapsuleActor final : public VoBulletActor, public VoCapsuleActor {
public:
    bool create(const ActorDescription& description, float radius, float height) override
    {
        return createBody(description.scene, std::make_unique<btCapsuleShape>(radius, height),
                          massOf(description, volume(radius, height)), description.pose);
    }
};
