#pragma once

namespace host {

void installParticles();
/// The base of plug-in emitters.
void installEmitters();
void installFields();
void installFluids();

} // namespace host
