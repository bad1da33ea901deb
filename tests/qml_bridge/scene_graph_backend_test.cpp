// Which OpenGL renderers count as software rasterisers, for which the app
// draws with Qt Quick's software renderer instead.
#include "scene_graph_backend.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QString>
#include <QStringList>
#include <string>
#include <utility>

#include "process_helpers.h"

namespace velkor::test {
namespace {

TEST(SceneGraphBackend, SoftwareRasterisersAreToldFromGraphicsCards) {
  const struct {
    const char* renderer;
    bool software;
  } cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Software Rasterizer", true},
      {"Mesa DRI swrast", true},
      {"SWR (LLVM 6.0, 256 bits)", true},
      {"Google SwiftShader", true},
      {"GDI Generic", true},
      {"zink (llvmpipe (LLVM 15.0.6, 256 bits))", true},
      // Graphics cards, some of whose names mention LLVM too.
      {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", false},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"NVIDIA GeForce GTX 1080/PCIe/SSE2", false},
      {"virgl (Intel(R) UHD Graphics 620)", false},
      {"SWRX 9000", false},
      // No context could be made: nothing is known, so nothing changes.
      {"", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(QB::isSoftwareRasteriser(QString::fromUtf8(c.renderer)), c.software) << c.renderer;
  }
}

TEST(SceneGraphBackend, AnXServerWithoutDirectRenderingGivesOnlySoftwareOpenGL) {
  const struct {
    QStringList extensions;
    bool onlySoftware;
  } cases[] = {
      // Xvfb, Xvnc: GLX, but no direct rendering.
      {{"GLX", "MIT-SHM", "RANDR", "RENDER", "XFIXES"}, true},
      {{}, true},
      // Xorg or Xwayland on a graphics card, and NVIDIA's own GLX.
      {{"GLX", "DRI3", "Present"}, false},
      {{"GLX", "DRI2"}, false},
      {{"GLX", "NV-GLX", "NV-CONTROL"}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(QB::xServerOffersOnlySoftwareOpenGL(c.extensions), c.onlySoftware)
        << c.extensions.join(QLatin1Char(' ')).toStdString();
  }
}

// The environment a child process starts from: the backend each variable
// names, or none.
void chooseInEnvironment(const char* device, const char* backend) {
  for (const auto& [name, value] :
       {std::pair{"QMLSCENE_DEVICE", device}, std::pair{"QT_QUICK_BACKEND", backend}}) {
    if (value == nullptr) {
      qunsetenv(name);
    } else {
      qputenv(name, value);
    }
  }
}

// In a fresh process: what the check says before any window, against what
// Qt chose once a window made the scene graph pick its backend.
void theCheckAgreesWithQtChild(const char* device, const char* backend, bool software) {
  chooseInEnvironment(device, backend);
  int argc = 1;
  char name[] = "scene_graph_backend_test";
  char* argv[] = {name, nullptr};
  const QGuiApplication app(argc, argv);
  childCheck(QB::drawsInSoftware() == software, "the check before the first window");
  QQuickWindow window;
  const bool chosen = window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
  childCheck(chosen == software,
             "Qt chose " + QQuickWindow::sceneGraphBackend().toStdString() + " instead");
  childCheck(QB::drawsInSoftware() == software, "the check once a window exists");
  childDone();
}

TEST(SceneGraphBackend, TheRendererChosenInTheEnvironmentIsTheSoftwareOneAsQtReadsIt) {
  EXPECT_EXIT(theCheckAgreesWithQtChild(nullptr, "software", true), testing::ExitedWithCode(0), "");
  EXPECT_EXIT(theCheckAgreesWithQtChild(nullptr, "softwarecontext", true),
              testing::ExitedWithCode(0), "");
  EXPECT_EXIT(theCheckAgreesWithQtChild("softwarecontext", nullptr, true),
              testing::ExitedWithCode(0), "");
  // The older variable is read first.
  EXPECT_EXIT(theCheckAgreesWithQtChild("software", "openvg", true), testing::ExitedWithCode(0),
              "");
}

void theCheckReadsCodeThenTheEnvironmentChild() {
  const struct {
    const char* device;
    const char* backend;
    bool software;
  } cases[] = {
      {nullptr, nullptr, false},
      {nullptr, "software", true},
      {nullptr, "softwarecontext", true},
      {"software", nullptr, true},
      {nullptr, "openvg", false},
      {"", "software", true},
      // The older variable is read first.
      {"openvg", "software", false},
      {"softwarecontext", "openvg", true},
  };
  for (const auto& c : cases) {
    chooseInEnvironment(c.device, c.backend);
    childCheck(QB::drawsInSoftware() == c.software,
               std::string(c.device ? c.device : "-") + " " + (c.backend ? c.backend : "-"));
  }
  // A choice in code is Qt's first.
  chooseInEnvironment(nullptr, nullptr);
  QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
  childCheck(QB::drawsInSoftware(), "the choice in code");
  childDone();
}

TEST(SceneGraphBackend, TheCheckReadsTheChoiceInCodeThenTheEnvironment) {
  EXPECT_EXIT(theCheckReadsCodeThenTheEnvironmentChild(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace velkor::test
