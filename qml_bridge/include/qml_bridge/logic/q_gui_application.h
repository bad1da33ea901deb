#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace velkor::qml {

class QObject;

// Settings that must be made before the application exists (the attributes
// and variables are read when it is created).

// High-DPI scaling; the scale file's whole content, when it opens, becomes
// QT_SCALE_FACTOR.
void enableHDPI(std::string_view scaleFilePath);
// The threaded render loop, except on macOS.
void tryEnableThreadedRenderer();
// Shared OpenGL contexts between windows.
void initializeOpenGL();
// Trusts the certificates of a PEM text (besides the system's) for every TLS
// connection the process opens afterwards.
void installSelfSignedCertificate(std::string_view pem);
// The same with the PEM text `pem()` answers, made on the thread that builds
// the trust list; when it throws, only the system's certificates are added and
// `onFailure` hears why (on that thread).
void installSelfSignedCertificateFrom(std::function<std::string()> pem,
                                      std::function<void(const std::string&)> onFailure);

// Registers a compiled resource bundle, so that its entries are reachable
// under "qrc:/". A bundle that does not register shows up as a failed load.
void registerResource(std::string_view bundlePath);

// The logic's handle on the one GUI application of the process. It holds no
// pointer: every operation acts on the application instance. Owned by the
// entry, released last. Move-only; a moved-from handle is released.
class QGuiApplication {
 public:
  // Creates the application (with its environment, message handler and
  // meta-types). Create it before any other object of the bridge.
  QGuiApplication();
  QGuiApplication(const QGuiApplication&) = delete;
  QGuiApplication& operator=(const QGuiApplication&) = delete;
  QGuiApplication(QGuiApplication&& other) noexcept;
  QGuiApplication& operator=(QGuiApplication&& other) noexcept;
  ~QGuiApplication() { dispose(); }

  // Runs the event loop until the application quits or exits and answers
  // the exit code: 1 after the entry QML file failed to load.
  [[nodiscard]] int exec();
  // The folder of the executable.
  [[nodiscard]] static std::string applicationDirPath();
  // Installs the Qt object behind a logic handle (an event filter of the
  // desktop integration) as an event filter on the application.
  void installEventFilter(const QObject& filter);
  // Sets the window icon from an image file.
  void icon(std::string_view imagePath);

  // Deletes the application once; later calls do nothing. Stands for `delete`.
  void dispose() noexcept;
  [[nodiscard]] bool isDeleted() const noexcept { return deleted_; }

 private:
  bool deleted_ = false;
};

[[nodiscard]] QGuiApplication newQGuiApplication();

}  // namespace velkor::qml
