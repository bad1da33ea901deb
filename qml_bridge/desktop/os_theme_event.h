#pragma once

#include <QObject>
#include <QPointer>

class QQmlApplicationEngine;

namespace Velkor {

// Application-wide event filter that tells the main window about a change of
// the system palette by calling its QML function "changeThemeFromOutside";
// the palette event is consumed. Created and deleted by the entry; the engine
// is not owned and may go first.
class OSThemeEvent : public QObject {
  Q_OBJECT

 public:
  explicit OSThemeEvent(QQmlApplicationEngine* engine, QObject* parent = nullptr);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QQmlApplicationEngine> engine_;
};

}  // namespace Velkor
