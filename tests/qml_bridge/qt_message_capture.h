#pragma once

// Collects the messages Qt's message logging receives while alive (the
// bridge's own warnings go there), then restores the earlier handler.

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace velkor::test {

class QtMessageCapture {
 public:
  QtMessageCapture() : previous_(qInstallMessageHandler(&QtMessageCapture::collect)) {
    messages().clear();
  }
  ~QtMessageCapture() { qInstallMessageHandler(previous_); }
  QtMessageCapture(const QtMessageCapture&) = delete;
  QtMessageCapture& operator=(const QtMessageCapture&) = delete;

  [[nodiscard]] bool contains(const QString& text) const {
    for (const QString& message : messages()) {
      if (message.contains(text)) return true;
    }
    return false;
  }
  [[nodiscard]] QString all() const { return messages().join(QLatin1Char('\n')); }

 private:
  static QStringList& messages() {
    static QStringList list;
    return list;
  }
  static void collect(QtMsgType, const QMessageLogContext&, const QString& message) {
    messages().push_back(message);
  }

  QtMessageHandler previous_;
};

}  // namespace velkor::test
