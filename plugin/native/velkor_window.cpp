/*
 * Keeps a full-screen flag in step with the window's reported state and centres the window on
 * request. toggleFullScreen() only asks for a state; onWindowStateChanged() then sets the flag and
 * notifies QML.
 */
#include "native/velkor_window.h"

#include <QScreen>

VelkorWindow::VelkorWindow(QWindow* parent) : QQuickWindow(parent) {
  removeTitleBar();
  connect(this, &QWindow::windowStateChanged, this, &VelkorWindow::onWindowStateChanged,
          Qt::DirectConnection);
}

void VelkorWindow::toggleFullScreen() {
  // The flag follows the state change, not the request.
  if (isFullScreen_) {
    showNormal();
  } else {
    showFullScreen();
  }
}

void VelkorWindow::updatePosition() {
  const QScreen* const target = screen();
  if (target == nullptr) {
    return;
  }
  const QRect area = target->geometry();
  const QRect own = geometry();
  // QRect::right() is left + width - 1, so on a 1920 x 1080 screen at the origin an 800 x 600
  // window goes to 559, 239.
  const int x = (area.left() + area.right()) / 2 - own.width() / 2;
  const int y = (area.top() + area.bottom()) / 2 - own.height() / 2;
  if (QPoint(x, y) != position()) {
    setPosition(x, y);
  }
}

void VelkorWindow::onWindowStateChanged(Qt::WindowState state) {
  if (state == Qt::WindowFullScreen) {
    isFullScreen_ = true;
    emit isFullScreenChanged();
    showTitleBar();
  } else if (state == Qt::WindowNoState) {
    removeTitleBar();
    isFullScreen_ = false;
    emit isFullScreenChanged();
  }
}

// The title bar belongs to the window manager on Linux.
void VelkorWindow::removeTitleBar() {}

void VelkorWindow::showTitleBar() {}
