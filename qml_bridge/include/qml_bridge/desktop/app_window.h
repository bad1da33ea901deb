#pragma once

namespace velkor::qml {

// The application's main window (the QML engine's first root object, a
// window named "mainWindow"). `engine` is the Qt engine behind the logic's
// engine handle; null or an engine without such a window does nothing.

// Shows the main window, raises it and asks for the focus.
void app_makeItActive(void* engine);
// Whether the main window is the active window.
[[nodiscard]] bool app_isActive(void* engine);

}  // namespace velkor::qml
