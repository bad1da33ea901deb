// Which OpenGL renderers count as software rasterisers, for which the app
// draws with Qt Quick's software renderer instead.
#include "scene_graph_backend.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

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

}  // namespace
}  // namespace velkor::test
