#include "scene_graph_backend.h"

#include <xcb/xcb.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "bridge_log.h"

namespace QB {
namespace {

// The X extensions that only a server with a graphics card behind it offers.
constexpr std::array<const char*, 3> kHardwareExtensions{"DRI3", "DRI2", "NV-GLX"};

}  // namespace

bool isSoftwareRasteriser(const QString& renderer) {
  static constexpr std::array<const char*, 6> kSoftware{
      "llvmpipe", "softpipe", "swrast", "software rasterizer", "swiftshader", "gdi generic"};
  const QString name = renderer.toLower();
  for (const char* software : kSoftware) {
    if (name.contains(QLatin1String(software))) return true;
  }
  // OpenSWR names itself "SWR (LLVM ..., 256 bits)".
  return name == QLatin1String("swr") || name.startsWith(QLatin1String("swr "));
}

bool xServerOffersOnlySoftwareOpenGL(const QStringList& extensions) {
  for (const char* hardware : kHardwareExtensions) {
    if (extensions.contains(QLatin1String(hardware))) return false;
  }
  return true;
}

namespace {

bool userChoseBackend() {
  return qEnvironmentVariableIsSet("QT_QUICK_BACKEND") ||
         qEnvironmentVariableIsSet("QMLSCENE_DEVICE");
}

// Mesa's own switch to its software rasteriser, read as Mesa reads it.
bool mesaToldSoftware() {
  const QByteArray value = qgetenv("LIBGL_ALWAYS_SOFTWARE").toLower();
  return value == "1" || value == "true" || value == "y" || value == "yes";
}

// Whether Qt will draw on the X server of $DISPLAY: the platform is xcb, by
// choice or as Qt's default on Linux.
bool onX() {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  return !qEnvironmentVariableIsEmpty("DISPLAY") &&
         (platform.isEmpty() || platform.startsWith("xcb"));
}

// Which of the extensions that tell a graphics card apart the X server of
// $DISPLAY has; `reached` is false when it could not be asked (Qt then meets
// the failure itself).
QStringList hardwareExtensionsOfDisplay(bool& reached) {
  reached = false;
  QStringList found;
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection) == 0) {
    reached = true;
    const auto& names = kHardwareExtensions;
    std::array<xcb_query_extension_cookie_t, kHardwareExtensions.size()> cookies{};
    for (std::size_t i = 0; i < names.size(); ++i) {
      cookies[i] = xcb_query_extension(connection,
                                       static_cast<std::uint16_t>(std::strlen(names[i])), names[i]);
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
      xcb_query_extension_reply_t* reply =
          xcb_query_extension_reply(connection, cookies[i], nullptr);
      if (reply == nullptr) {
        reached = false;
      } else if (reply->present != 0) {
        found.append(QString::fromLatin1(names[i]));
      }
      std::free(reply);
    }
  }
  xcb_disconnect(connection);
  return found;
}

void useSoftwareRenderer(std::string_view why) {
  QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
  // Drawn on the GUI thread: the threaded software loop gains nothing here
  // and can hold a closing window up at the teardown.
  qputenv("QSG_RENDER_LOOP", "basic");
  bridgeLog().info(
      "OpenGL is only a software rasteriser: Qt Quick draws with its software renderer",
      {{"reason", std::string(why)}});
}

// The renderer of the context every window's context shares with; empty when
// there is none or it cannot be made current.
QString sharedContextRenderer() {
  QOpenGLContext* shared = QOpenGLContext::globalShareContext();
  if (shared == nullptr || !shared->isValid()) return {};
  QOffscreenSurface surface;
  surface.setFormat(shared->format());
  surface.create();
  if (!surface.isValid() || !shared->makeCurrent(&surface)) return {};
  const auto* name = reinterpret_cast<const char*>(shared->functions()->glGetString(GL_RENDERER));
  QString renderer = name == nullptr ? QString() : QString::fromLatin1(name);
  shared->doneCurrent();
  return renderer;
}

// Before the application: at a device pixel ratio that is not whole the
// software renderer leaves the window's last row or column unpainted, so the
// screen's factor is rounded (an X server at 100 dpi would scale by 1.0417).
// A scale the user set (QT_SCALE_FACTOR) still applies on top.
void useWholeScreenScale() {
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

}  // namespace

bool drawsInSoftware() {
  QString chosen = QQuickWindow::sceneGraphBackend();
  if (chosen.isEmpty()) chosen = qEnvironmentVariable("QMLSCENE_DEVICE");
  if (chosen.isEmpty()) chosen = qEnvironmentVariable("QT_QUICK_BACKEND");
  return chosen == QLatin1String("software") || chosen == QLatin1String("softwarecontext");
}

bool chooseSoftwareRendererForDisplay() {
  if (userChoseBackend() || !onX()) return false;
  if (mesaToldSoftware()) {
    useSoftwareRenderer("LIBGL_ALWAYS_SOFTWARE");
    useWholeScreenScale();
    return true;
  }
  bool reached = false;
  const QStringList found = hardwareExtensionsOfDisplay(reached);
  if (!reached || !xServerOffersOnlySoftwareOpenGL(found)) return false;
  useSoftwareRenderer("the X server offers no direct rendering");
  useWholeScreenScale();
  return true;
}

void chooseSceneGraphBackend() {
  if (userChoseBackend() || drawsInSoftware()) return;
  const QString renderer = sharedContextRenderer();
  if (isSoftwareRasteriser(renderer)) useSoftwareRenderer(renderer.toStdString());
}

}  // namespace QB
