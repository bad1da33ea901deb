#pragma once

class QQmlApplicationEngine;
class QQuickWindow;

namespace Velkor {

// The application's main window: the engine's first root object when it is
// a window named exactly "mainWindow"; null otherwise or for a null engine.
[[nodiscard]] QQuickWindow* findMainWindow(QQmlApplicationEngine* engine);

}  // namespace Velkor
