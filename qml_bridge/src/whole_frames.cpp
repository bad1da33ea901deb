#include "whole_frames.h"

#include <private/qquickwindow_p.h>
#include <private/qsgabstractsoftwarerenderer_p.h>

#include <QCoreApplication>
#include <QEvent>
#include <QQuickWindow>
#include <QVariant>

#include "scene_graph_backend.h"

namespace QB {

namespace {

constexpr const char* kFollowed = "velkorWholeFrames";

}  // namespace

WholeFrames::WholeFrames(QObject* parent) : QObject(parent) {
  if (auto* application = QCoreApplication::instance()) application->installEventFilter(this);
}

void WholeFrames::install() {
  if (!drawsInSoftware()) return;
  if (auto* application = QCoreApplication::instance()) new WholeFrames(application);
}

void WholeFrames::follow(QQuickWindow* window) {
  if (window == nullptr || window->property(kFollowed).toBool()) return;
  window->setProperty(kFollowed, true);
  // Before the renderer works out what changed: all of it has. Another
  // renderer (a window made before the software one was chosen) is left as
  // it is.
  QObject::connect(
      window, &QQuickWindow::beforeRendering, window,
      [window] {
        auto* renderer =
            dynamic_cast<QSGAbstractSoftwareRenderer*>(QQuickWindowPrivate::get(window)->renderer);
        if (renderer != nullptr) renderer->markDirty();
      },
      Qt::DirectConnection);
}

bool WholeFrames::eventFilter(QObject* watched, QEvent* event) {
  // A window is exposed before its first frame.
  if (event->type() == QEvent::Expose) follow(qobject_cast<QQuickWindow*>(watched));
  return QObject::eventFilter(watched, event);
}

}  // namespace QB
