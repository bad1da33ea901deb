#include "scene_graph_backend.h"

#include <QByteArray>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <array>

#include "bridge_log.h"

namespace QB {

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

namespace {

// The renderer of the context every window's context shares with (the web
// view needs one, so the application made it already); empty when there is
// none or it cannot be made current.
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

}  // namespace

void chooseSceneGraphBackend() {
  if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND") ||
      qEnvironmentVariableIsSet("QMLSCENE_DEVICE")) {
    return;
  }
  const QString renderer = sharedContextRenderer();
  if (!isSoftwareRasteriser(renderer)) return;
  QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
  bridgeLog().info("OpenGL is a software rasteriser: Qt Quick draws with its software renderer",
                   {{"renderer", renderer.toStdString()}});
}

}  // namespace QB
