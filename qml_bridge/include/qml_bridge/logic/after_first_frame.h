#pragma once

#include <functional>

#include "qml_bridge/logic/q_qml_application_engine.h"

namespace velkor::qml {

// Runs `task` once on the GUI thread after the engine's first window has
// drawn its first frame: work the first screen does not need waits until
// the screen is up. Call it after the engine has loaded its entry file.
void afterFirstFrame(const QQmlApplicationEngine& engine, std::function<void()> task);

}  // namespace velkor::qml
