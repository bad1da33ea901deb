#pragma once

// Shared helpers of the bridge tests: a real offscreen QML engine, waiting on
// the event loop with a time limit, and capturing log lines.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "logging/logger.h"
#include "qml_bridge/qb.h"

namespace velkor::test {

// Runs the event loop (deferred deletions included, as a running loop would)
// until `done` holds or `timeoutMs` passes; answers `done()`.
inline bool waitUntil(const std::function<bool()>& done, int timeoutMs = 30000) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > timeoutMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  return true;
}

// Gives every event already posted one turn of the loop.
inline void drainEvents() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// A QML engine with a root context; creates components from QML text.
class QmlHarness {
 public:
  QmlHarness() = default;

  void setContextObject(const char* name, QbObject* object) {
    engine.rootContext()->setContextProperty(QString::fromUtf8(name),
                                             reinterpret_cast<QObject*>(object));
  }

  // Creates the component's root object; fails the test (answers null) on
  // QML errors.
  QObject* create(const QByteArray& qml) {
    QQmlComponent component(&engine);
    component.setData(qml, QUrl(QStringLiteral("qrc:/test.qml")));
    QObject* root = component.create();
    lastErrors = component.errorString();
    if (root != nullptr) roots.emplace_back(root);
    return root;
  }

  // Evaluates a JS expression against the first created root object.
  QVariant evaluate(QObject* root, const char* function, QVariant argument = {}) {
    QVariant result;
    if (argument.isValid()) {
      QMetaObject::invokeMethod(root, function, Q_RETURN_ARG(QVariant, result),
                                Q_ARG(QVariant, argument));
    } else {
      QMetaObject::invokeMethod(root, function, Q_RETURN_ARG(QVariant, result));
    }
    return result;
  }

  QQmlEngine engine;
  QString lastErrors;
  std::vector<std::unique_ptr<QObject>> roots;
};

// Collects every log line while alive.
class LogCapture {
 public:
  LogCapture() {
    logging::setLineForwarder([this](logging::LogLevel, const std::string& line) {
      std::lock_guard lock(mutex_);
      lines_.push_back(line);
    });
  }
  ~LogCapture() { logging::setLineForwarder(nullptr); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  [[nodiscard]] bool contains(const std::string& a, const std::string& b = {}) const {
    return count(a, b) > 0;
  }
  // Lines that hold both texts.
  [[nodiscard]] int count(const std::string& a, const std::string& b = {}) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const auto& line : lines_) {
      if (line.find(a) != std::string::npos && line.find(b) != std::string::npos) ++n;
    }
    return n;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
};

}  // namespace velkor::test
