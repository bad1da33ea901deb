#pragma once

#include <QObject>
#include <QPointer>

class QQmlApplicationEngine;

namespace Velkor {

// Application-wide event filter that brings the main window back in its
// normal state when the already active application is activated again (a
// click on its launcher icon). Created and deleted by the entry; the engine
// is not owned and may go first.
class DockShowAppEvent : public QObject {
  Q_OBJECT

 public:
  explicit DockShowAppEvent(QQmlApplicationEngine* engine, QObject* parent = nullptr);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Anything but active, so that the first activation is not a re-activation.
  Qt::ApplicationState previousState_ = Qt::ApplicationInactive;
  QPointer<QQmlApplicationEngine> engine_;
};

}  // namespace Velkor
