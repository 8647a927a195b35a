#pragma once

/// The frame in which a force is given, and where on the body it acts. With any other value it does not act.
enum class ForceOption : short {
    LocalAtCentre = 1,
    LocalAtLocalPoint,
    LocalAtWorldPoint,
    WorldAtCentre,
    WorldAtLocalPoint,
    WorldAtWorldPoint,
};

/// The frame in which a torque is given.
enum class TorqueOption : short { Local = 1, World };

/// What the vector of a force or a torque stands for.
enum class ForceMode : short { Force, Impulse, VelocityChange, SmoothImpulse, SmoothVelocityChange, Acceleration };
