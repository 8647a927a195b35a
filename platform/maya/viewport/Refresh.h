#pragma once

namespace host {

/// MEL's `refresh`: pulls every visible shape and its transforms once, in DAG order. Draws nothing.
void refreshScene();

} // namespace host
