#pragma once

#include <QQuickWindow>

// The application's top-level window (QML `VelkorWindow`). On macOS it hides
// the system title bar so the screens draw up to the top edge; on Linux the
// desktop keeps its own decorations and the title-bar calls do nothing.
// Created by the QML engine, GUI thread only.
class VelkorWindow : public QQuickWindow {
  Q_OBJECT
  Q_PROPERTY(bool isFullScreen READ isFullScreen NOTIFY isFullScreenChanged)

 public:
  explicit VelkorWindow(QWindow* parent = nullptr);

  [[nodiscard]] bool isFullScreen() const { return isFullScreen_; }

  Q_INVOKABLE void toggleFullScreen();
  // Centres the window on its screen (integer halves, inclusive edges).
  Q_INVOKABLE void updatePosition();

 signals:
  void isFullScreenChanged();

 private:
  void onWindowStateChanged(Qt::WindowState state);
  void removeTitleBar();
  void showTitleBar();

  bool isFullScreen_ = false;
};
