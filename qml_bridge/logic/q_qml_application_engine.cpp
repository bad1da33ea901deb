/*
 * Owns a Qt QML engine handle and forwards configuration and loading to the bridge. Import paths,
 * context properties and the network factory belong before load(), so that the QML finds them when
 * it is first evaluated. Moving transfers the handle and leaves the source null, after which its
 * load and property calls do nothing.
 */
#include "qml_bridge/logic/q_qml_application_engine.h"

#include <utility>

#include "flat_text.h"
#include "qml_bridge/logic/q_network_access_manager_factory.h"
#include "qml_bridge/logic/q_url.h"
#include "qml_bridge/logic/q_variant.h"

namespace velkor::qml {

QQmlApplicationEngine::QQmlApplicationEngine() : vptr_(qb_qqmlapplicationengine_create()) {}

QQmlApplicationEngine::QQmlApplicationEngine(QQmlApplicationEngine&& other) noexcept
    : vptr_(std::exchange(other.vptr_, nullptr)) {}

QQmlApplicationEngine& QQmlApplicationEngine::operator=(QQmlApplicationEngine&& other) noexcept {
  // Without this check a self-move would delete the engine it is meant to keep.
  if (this != &other) {
    dispose();
    vptr_ = std::exchange(other.vptr_, nullptr);
  }
  return *this;
}

void QQmlApplicationEngine::load(const QUrl& url) {
  // An engine or URL that was moved from has a null handle; nothing is loaded then, and the caller
  // gets no error.
  if (vptr_ == nullptr || url.vptr() == nullptr) return;
  qb_qqmlapplicationengine_load_url(vptr_, url.vptr());
}

void QQmlApplicationEngine::loadWithFirstRoot(const QUrl& url, std::string_view property) {
  if (vptr_ == nullptr || url.vptr() == nullptr) return;
  qb_qqmlapplicationengine_load_url_with_first_root(vptr_, url.vptr(),
                                                    detail::cText(property).c_str());
}

void QQmlApplicationEngine::addImportPath(std::string_view path) {
  if (vptr_ == nullptr) return;
  qb_qqmlapplicationengine_add_import_path(vptr_, detail::cText(path).c_str());
}

void QQmlApplicationEngine::setNetworkAccessManagerFactory(
    const QNetworkAccessManagerFactory& factory) {
  if (vptr_ == nullptr) return;
  // The factory wrapper still holds its handle after this call, since just the pointer is passed
  // on.
  qb_qqmlapplicationengine_setNetworkAccessManagerFactory(vptr_, factory.vptr());
}

void QQmlApplicationEngine::setRootContextProperty(std::string_view name, const QVariant& value) {
  if (vptr_ == nullptr) return;
  qb_qqmlcontext_setcontextproperty(qb_qqmlapplicationengine_context(vptr_),
                                    detail::cText(name).c_str(), value.vptr());
}

void QQmlApplicationEngine::setTranslationPackage(std::string_view path, bool retranslate) {
  qb_qguiapplication_load_translation(vptr_, detail::cText(path).c_str(), retranslate);
}

void QQmlApplicationEngine::dispose() noexcept {
  if (vptr_ == nullptr) return;
  qb_qqmlapplicationengine_delete(vptr_);
  // The cleared handle turns a second dispose() into a no-op.
  vptr_ = nullptr;
}

QQmlApplicationEngine newQQmlApplicationEngine() { return QQmlApplicationEngine(); }

}  // namespace velkor::qml
