#pragma once

#include "dynamics/ParticleArrays.h"

#include <cstdint>
#include <map>
#include <optional>

namespace host {

struct ParticleAttributes {
    const Attribute* currentTime = nullptr;
    const Attribute* startFrame = nullptr;
    const Attribute* position0 = nullptr;
    const Attribute* maxCount = nullptr;
    const Attribute* inputForce = nullptr;
    const Attribute* newParticles = nullptr;

    // The state, which a read brings up to date
    const Attribute* position = nullptr;
    const Attribute* velocity = nullptr;
    const Attribute* mass = nullptr;
    const Attribute* count = nullptr;
    const Attribute* worldPosition = nullptr;
    const Attribute* fieldData = nullptr;

    // What emitters are told; reading it never steps
    const Attribute* deltaTime = nullptr;
    const Attribute* isFull = nullptr;
    const Attribute* inheritFactor = nullptr;
    const Attribute* seed = nullptr;
};

const ParticleAttributes& particleAttributes();

/// A particle system in world space, stepped by semi-implicit Euler once for each advance of its time.
///
/// A change of time only makes the step due; the first read of the state takes it. That read may come from a plug-in
/// node that supplies forces, in the very compute that the shape started by asking for them. Such a solver publishes
/// its force before it reads, so the step can be taken inside its read, and the outcome is the same whichever of the
/// two was pulled first.
class ParticleShape final : public Behaviour {
public:
    void created(Node& node) override;
    void attributeAdded(Attribute& attribute) override;
    void dirtied(const Attribute& attribute) override;
    void compute(const Plug& plug) override;

    /// Takes the step if it is due.
    void update();

private:
    Plug plug(const Attribute* attribute) const { return m_node->plug(*attribute); }
    MTime now() const;
    bool restartsAt(const MTime& time) const;
    MTime stepLengthAt(const MTime& time) const;
    std::size_t roomBeyond(std::size_t count) const;
    bool isFull() const;

    void restartForRebuildingSolver();
    void pullSolverForces() const;
    void step();
    void restart();
    void move(double seconds);
    std::vector<MVector> totalForces(const ParticleArrays& particles) const;
    void addEmitted();
    void takeSnapshot();
    void publish(const Attribute& attribute) const;

    Node* m_node = nullptr;
    bool m_due = true;
    bool m_stepping = false;
    std::optional<MTime> m_steppedTo;
    MTime m_stepLength;
    std::uint64_t m_lastSolverCompute = 0;

    /// By element of `newParticles`. An emitter that does not compute still shows its last output.
    std::map<int, Ref<ArrayAttrsData>> m_lastEmitted;

    /// What `fieldData` shows: copies made after the step, which readers are free to edit.
    struct Snapshot {
        Ref<VectorArrayData> positions;
        Ref<VectorArrayData> velocities;
        Ref<DoubleArrayData> masses;
    } m_snapshot;
};

} // namespace host
