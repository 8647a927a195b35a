#pragma once

namespace host {

void installAnimCurves();
/// Materials and textures.
void installShaders();
/// Sets, shading engines, group ids, and the default ones of every scene. Needs the shaders.
void installSets();
/// The locator and the base of plug-in locators.
void installLocators();
void installTrim();

} // namespace host
