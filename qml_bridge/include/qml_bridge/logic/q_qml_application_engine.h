#pragma once

#include <string_view>

#include "qml_bridge/qb.h"

namespace velkor::qml {

class QNetworkAccessManagerFactory;
class QUrl;
class QVariant;

// The logic's handle on the application's QML engine (the global singleton
// keeps the one engine). vptr() is the Qt engine itself: pass it where the
// desktop integration takes `void* engine`. Move-only; the engine is deleted
// on dispose() or destruction.
class QQmlApplicationEngine {
 public:
  QQmlApplicationEngine();
  QQmlApplicationEngine(const QQmlApplicationEngine&) = delete;
  QQmlApplicationEngine& operator=(const QQmlApplicationEngine&) = delete;
  QQmlApplicationEngine(QQmlApplicationEngine&& other) noexcept;
  QQmlApplicationEngine& operator=(QQmlApplicationEngine&& other) noexcept;
  ~QQmlApplicationEngine() { dispose(); }

  // Loads a QML file. When it creates no object, the event loop ends with
  // code 1 (QGuiApplication::exec answers it).
  void load(const QUrl& url);
  // As load; the new object's property `property` starts as the first loaded
  // object, so a second root can reach the first.
  void loadWithFirstRoot(const QUrl& url, std::string_view property);
  void addImportPath(std::string_view path);
  // The factory must outlive the engine (it does: factories are never freed).
  void setNetworkAccessManagerFactory(const QNetworkAccessManagerFactory& factory);
  // Sets the root context property `name` to a copy of `value`. A variant
  // holding a bridged object makes QML reference it; its owner must keep it
  // alive while the engine can see it.
  void setRootContextProperty(std::string_view name, const QVariant& value);
  // Replaces the application's translation with the file at `path`; with
  // `retranslate`, translated bindings of this engine are re-evaluated.
  void setTranslationPackage(std::string_view path, bool retranslate);

  // Deletes the engine; a second call does nothing. Stands for `delete`.
  void dispose() noexcept;
  [[nodiscard]] QbQmlApplicationEngine* vptr() const noexcept { return vptr_; }

 private:
  QbQmlApplicationEngine* vptr_ = nullptr;
};

[[nodiscard]] QQmlApplicationEngine newQQmlApplicationEngine();

}  // namespace velkor::qml
