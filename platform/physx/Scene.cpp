/*
 * Runs a scene on top of a Bullet world: it makes actors and materials, advances time in sub-steps
 * of fixed length and tells the user which actors have begun to touch. A frame is a simulate
 * followed by a fetchResults; until the second, another simulate does nothing. New touches are
 * queued after each sub-step, and fetchResults hands them out while `reporting` makes createActor
 * and releaseActor refuse.
 */
#include "Scene.h"

#include "Conversions.h"
#include "Faults.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace physx {

void WireFrames::drawLine(const btVector3& from, const btVector3& to, const btVector3& colour)
{
    const auto byte = [&](int channel) { return static_cast<NxU32>(colour[channel] * 255); };
    lines.push_back({toNx(from), toNx(to), byte(0) << 16 | byte(1) << 8 | byte(2)});
}

Scene::Scene(const NxPhysicsSDK& sdk, const NxSceneDesc& desc) : sdk(sdk), desc(desc), world(sdk)
{
    setGravity(desc.gravity);
    // Has to come before the ground plane and other actors, since getMaterialFromIndex answers an
    // unknown index with material 0.
    createMaterial({});
    if (desc.groundPlane) {
        NxPlaneShapeDesc plane;
        NxActorDesc ground;
        ground.shapes.pushBack(&plane);
        createActor(ground);
    }
}

bool Scene::saveToDesc(NxSceneDesc& copy) const
{
    copy = desc;
    return true;
}

NxActor* Scene::createActor(const NxActorDesc& actorDesc)
{
    const auto missing = [](const NxShapeDesc* shape) { return shape == nullptr; };
    if (reporting || faults().actor || actorDesc.shapes.size() == 0 || std::ranges::any_of(actorDesc.shapes, missing))
        return nullptr;
    const NxMaterialIndex material = (*actorDesc.shapes.begin())->materialIndex;
    // Indices are compared as given, before an unknown one falls back to 0: in a scene with one
    // material, shapes with 7 and 9 are refused although both would get material 0.
    if (std::ranges::any_of(actorDesc.shapes, [&](const auto* shape) { return shape->materialIndex != material; }))
        return nullptr;
    auto actor = Actor::create(actorDesc, *getMaterialFromIndex(material), *this, world);
    return actor ? actors.emplace_back(std::move(actor)).get() : nullptr;
}

void Scene::releaseActor(NxActor& actor)
{
    if (reporting)
        return;
    const auto involvesActor = [&](const ActorPair& pair) { return pair.first == &actor || pair.second == &actor; };
    // The pairs go before the actor is destroyed. One left behind would hand the contact report a
    // dead pointer, or make a new actor at the same address seem to be touching already.
    std::erase_if(touching, involvesActor);
    std::erase_if(unreported, involvesActor);
    std::erase_if(actors, [&](const auto& owned) { return owned.get() == &actor; });
}

NxMaterial* Scene::createMaterial(const NxMaterialDesc& materialDesc)
{
    if (!materialDesc.isValid() || materials.size() > std::numeric_limits<NxMaterialIndex>::max())
        return nullptr;
    return &materials.emplace_back(static_cast<NxMaterialIndex>(materials.size()), materialDesc);
}

Material* Scene::getMaterialFromIndex(NxMaterialIndex index)
{
    return &materials[index < materials.size() ? index : 0];
}

void Scene::setActorGroupPairFlags(NxActorGroup first, NxActorGroup second, NxU32 flags)
{
    // Stored both ways round because noteNewTouches looks the groups up in the order in which
    // Bullet lists the two bodies.
    groupPairFlags[{first, second}] = groupPairFlags[{second, first}] = flags;
}

void Scene::setGravity(const NxVec3& gravity)
{
    if (!gravity.isFinite())
        return;
    desc.gravity = gravity;
    world.setGravity(toBullet(gravity));
}

void Scene::setTiming(NxReal maxTimestep, NxU32 maxIter, NxTimeStepMethod method)
{
    if (!(maxTimestep > 0) || maxIter == 0)
        return;
    desc.maxTimestep = maxTimestep;
    desc.maxIter = maxIter;
    desc.timeStepMethod = method;
}

/// How many whole sub-steps are due. Time beyond the limit on their number is lost.
int Scene::takeSubSteps(NxReal elapsedTime)
{
    // Without it, a time that is a whole number of sub-steps but for rounding would lose one.
    constexpr double tolerance = 1e-4;
    if (elapsedTime > 0 && std::isfinite(elapsedTime))
        unsimulatedTime += elapsedTime;
    // An infinite sub-step is never due, as a very long one is not yet; taking off none keeps the time a number.
    const double due = std::floor(unsimulatedTime / desc.maxTimestep + tolerance);
    if (!(due > 0))
        return 0;
    // All the due time is taken off, even what the limit then cuts. With sub-steps of 0.02 and a
    // limit of 2, a time of 0.07 makes three due: 0.06 goes, two are run and 0.01 is carried over.
    // The tolerance can leave a remainder just below zero, which the next call makes up.
    unsimulatedTime -= due * desc.maxTimestep;
    return static_cast<int>(std::min({due, double(desc.maxIter), double(std::numeric_limits<int>::max())}));
}

void Scene::simulate(NxReal elapsedTime)
{
    // The results of one call must be fetched before the next begins.
    if (std::exchange(simulating, true))
        return;
    // The parameters hold squared speeds, such as 0.0225 for 0.15. Reading them here lets a change
    // reach existing actors at the next call.
    const NxReal linearSleep = std::sqrt(sdk.getParameter(NX_DEFAULT_SLEEP_LIN_VEL_SQUARED));
    const NxReal angularSleep = std::sqrt(sdk.getParameter(NX_DEFAULT_SLEEP_ANG_VEL_SQUARED));
    for (const auto& actor : actors)
        actor->setSleepSpeeds(linearSleep, angularSleep);

    for (int stepsLeft = takeSubSteps(elapsedTime); stepsLeft > 0; --stepsLeft) {
        for (const auto& actor : actors)
            actor->beginSubStep(desc.maxTimestep, stepsLeft);
        // With 0 as its limit on sub-steps, Bullet takes one step of the given length and carries
        // no time over; takeSubSteps has done that already.
        world.stepSimulation(desc.maxTimestep, 0);
        noteNewTouches();
    }
    for (const auto& actor : actors)
        actor->dropForces();
}

void Scene::noteNewTouches()
{
    std::set<ActorPair> touchingNow;
    btDispatcher& contacts = *world.getDispatcher();
    for (int i = 0; i < contacts.getNumManifolds(); ++i) {
        const btPersistentManifold& contact = *contacts.getManifoldByIndexInternal(i);
        const ActorPair pair(&Actor::of(*contact.getBody0()), &Actor::of(*contact.getBody1()));
        const auto flags = groupPairFlags.find({pair.first->getGroup(), pair.second->getGroup()});
        if (contact.getNumContacts() == 0 || flags == groupPairFlags.end() ||
            !(flags->second & NX_NOTIFY_ON_START_TOUCH))
            continue;
        // The same two actors may be listed in either order, so the key is sorted by address,
        // while the report gets the manifold's order. Two actors with several manifolds are queued
        // once.
        const ActorPair key = std::minmax(pair.first, pair.second);
        if (touchingNow.insert(key).second && !touching.contains(key))
            unreported.push_back(pair);
    }
    touching = std::move(touchingNow);
}

bool Scene::fetchResults(NxSimulationStatus, bool, NxU32* errorState)
{
    simulating = false;
    reporting = true;
    while (!unreported.empty()) {
        NxContactPair pair{{unreported.front().first, unreported.front().second}};
        unreported.pop_front();
        if (desc.userContactReport)
            desc.userContactReport->onContactNotify(pair, NX_NOTIFY_ON_START_TOUCH);
    }
    reporting = false;
    if (errorState)
        *errorState = 0;
    return true;
}

const NxDebugRenderable* Scene::getDebugRenderable()
{
    wireFrames.clear();
    if (sdk.getParameter(NX_VISUALIZATION_SCALE) != 0 && sdk.getParameter(NX_VISUALIZE_COLLISION_SHAPES) != 0) {
        for (const auto& actor : actors)
            for (const auto& shape : actor->shapes)
                shape->drawWireFrame(wireFrames, actor->isSimulated() ? btVector3(1, 1, 0) : btVector3(0, 1, 1));
    }
    return &wireFrames;
}

NxU32 Scene::countShapes(bool dynamic) const
{
    NxU32 count = 0;
    for (const auto& actor : actors)
        count += actor->isDynamic() == dynamic ? actor->getNbShapes() : 0;
    return count;
}

} // namespace physx
