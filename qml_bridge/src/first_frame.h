#pragma once

#include <functional>

class QQmlApplicationEngine;

namespace QB {

// Runs `task` once on the GUI thread after the first window among the
// engine's root objects has shown its first frame: work the app does not need
// for its first screen waits until that screen is up. Without such a window
// the task runs on the next turn of the event loop; a window that does not
// draw within a few seconds (started hidden) lets it run then.
void afterFirstFrame(QQmlApplicationEngine& engine, std::function<void()> task);

}  // namespace QB
