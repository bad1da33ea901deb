#include "first_frame.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>
#include <memory>

namespace QB {
namespace {

constexpr int kLongestWaitMs = 3000;

QQuickWindow* firstWindow(const QQmlApplicationEngine& engine) {
  for (QObject* root : engine.rootObjects()) {
    if (auto* window = qobject_cast<QQuickWindow*>(root)) return window;
  }
  return nullptr;
}

// The task and whether it ran, shared by the frame connection and the timer.
struct Pending {
  std::function<void()> task;
  QMetaObject::Connection frame;
  void run() {
    QObject::disconnect(frame);
    if (!task) return;
    std::function<void()> once = std::move(task);
    task = nullptr;
    once();
  }
};

}  // namespace

void afterFirstFrame(QQmlApplicationEngine& engine, std::function<void()> task) {
  QCoreApplication* application = QCoreApplication::instance();
  auto pending = std::make_shared<Pending>(Pending{std::move(task), {}});
  QQuickWindow* window = firstWindow(engine);
  if (window == nullptr || application == nullptr) {
    if (application == nullptr) {
      pending->run();
    } else {
      QMetaObject::invokeMethod(
          application, [pending] { pending->run(); }, Qt::QueuedConnection);
    }
    return;
  }
  // frameSwapped may come from the render thread: the task runs on the
  // application's thread, after the frame's own receivers.
  pending->frame = QObject::connect(
      window, &QQuickWindow::frameSwapped, application, [pending] { pending->run(); },
      Qt::QueuedConnection);
  QTimer::singleShot(kLongestWaitMs, application, [pending] { pending->run(); });
}

}  // namespace QB
