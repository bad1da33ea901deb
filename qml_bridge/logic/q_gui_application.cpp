/*
 * Wraps the process-wide Qt application and the setup calls around it. The application itself has
 * no handle here: the flat functions act on the single instance, and deleted_ records whether this
 * wrapper still has to delete it. Moving the wrapper passes that duty on, so at most one of them
 * ends the application.
 */
#include "qml_bridge/logic/q_gui_application.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <utility>

#include "flat_text.h"
#include "qml_bridge/logic/q_object.h"
#include "qml_bridge/qb.h"

namespace velkor::qml {

void enableHDPI(std::string_view scaleFilePath) {
  qb_qguiapplication_enable_hdpi(detail::cText(scaleFilePath).c_str());
}

void tryEnableThreadedRenderer() { qb_qguiapplication_try_enable_threaded_renderer(); }

void initializeOpenGL() { qb_qguiapplication_initialize_opengl(); }

void installSelfSignedCertificate(std::string_view pem) {
  qb_add_self_signed_certificate(detail::cText(pem).c_str());
}

// `pem` runs later, on the bridge's thread, and so does `onFailure`; whatever they capture must be
// alive and usable there. The heap record keeps both until the bridge calls the second lambda,
// which deletes it.
void installSelfSignedCertificateFrom(std::function<std::string()> pem,
                                      std::function<void(const std::string&)> onFailure) {
  struct Producer {
    std::function<std::string()> pem;
    std::function<void(const std::string&)> onFailure;
  };
  auto* producer = new Producer{std::move(pem), std::move(onFailure)};
  qb_add_self_signed_certificate_from(
      [](void* context) -> char* {
        auto* owned = static_cast<Producer*>(context);
        std::string why;
        try {
          // strdup makes a copy that outlives the std::string, which is gone at the end of this
          // statement.
          return strdup(owned->pem().c_str());
        } catch (const std::exception& failure) {
          why = failure.what();
        } catch (...) {
          why = "unknown failure";
        }
        // Nothing may leave through the bridge's thread.
        try {
          // An empty onFailure is allowed, and the failure then passes without a report.
          if (owned->onFailure) owned->onFailure(why);
        } catch (...) {
          std::fputs("installSelfSignedCertificateFrom: the failure report failed\n", stderr);
        }
        // Reached only after a failure; null stands for no certificate.
        return nullptr;
      },
      [](void* context) { delete static_cast<Producer*>(context); }, producer);
}

void registerResource(std::string_view bundlePath) {
  qb_qresource_register(detail::cText(bundlePath).c_str());
}

QGuiApplication::QGuiApplication() { qb_qguiapplication_create(); }

// Marking the source as deleted makes its later dispose do nothing.
QGuiApplication::QGuiApplication(QGuiApplication&& other) noexcept
    : deleted_(std::exchange(other.deleted_, true)) {}

QGuiApplication& QGuiApplication::operator=(QGuiApplication&& other) noexcept {
  if (this != &other) {
    // The application held so far ends before the other's duty is taken over; the self-check above
    // keeps a self-move from ending it.
    dispose();
    deleted_ = std::exchange(other.deleted_, true);
  }
  return *this;
}

int QGuiApplication::exec() { return qb_qguiapplication_exec(); }

std::string QGuiApplication::applicationDirPath() {
  return detail::takeText(qb_qguiapplication_application_dir_path());
}

void QGuiApplication::installEventFilter(const QObject& filter) {
  qb_qguiapplication_installEventFilter(filter.vptr());
}

void QGuiApplication::icon(std::string_view imagePath) {
  qb_qguiapplication_icon(detail::cText(imagePath).c_str());
}

// Repeated calls are harmless, as the flag lets the delete through once.
void QGuiApplication::dispose() noexcept {
  if (deleted_) return;
  qb_qguiapplication_delete();
  deleted_ = true;
}

// The result is constructed directly in the caller's object, so no move takes place.
QGuiApplication newQGuiApplication() { return QGuiApplication(); }

}  // namespace velkor::qml
