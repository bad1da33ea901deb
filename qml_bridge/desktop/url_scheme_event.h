#pragma once

#include <QObject>
#include <QString>

namespace Velkor {

// Application-wide event filter that re-emits every file-open event (how the
// system hands over a link of the application's scheme) as `urlActivated`.
// The event still reaches its receiver. Created and deleted by the entry.
class UrlSchemeEvent : public QObject {
  Q_OBJECT

 public:
  explicit UrlSchemeEvent(QObject* parent = nullptr);

  bool eventFilter(QObject* watched, QEvent* event) override;

 signals:
  void urlActivated(const QString& url);
};

}  // namespace Velkor
