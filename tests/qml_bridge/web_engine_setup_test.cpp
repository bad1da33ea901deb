// The web view shares the screens' OpenGL context, except where they draw in
// software, however that renderer was chosen.
#include "web_engine_setup.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "process_helpers.h"

namespace velkor::test {
namespace {

void theWebViewSharesAContextUnlessTheScreensDrawInSoftwareChild(const char* backend, bool shares) {
  qunsetenv("QMLSCENE_DEVICE");
  if (backend == nullptr) {
    qunsetenv("QT_QUICK_BACKEND");
  } else {
    qputenv("QT_QUICK_BACKEND", backend);
  }
  QB::initialiseWebEngine();
  childCheck(QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts) == shares,
             shares ? "no shared context" : "a shared context");
  childDone();
}

TEST(WebEngineSetup, TheWebViewSharesAContextUnlessTheScreensDrawInSoftware) {
  EXPECT_EXIT(theWebViewSharesAContextUnlessTheScreensDrawInSoftwareChild(nullptr, true),
              testing::ExitedWithCode(0), "");
  for (const char* software : {"software", "softwarecontext"}) {
    EXPECT_EXIT(theWebViewSharesAContextUnlessTheScreensDrawInSoftwareChild(software, false),
                testing::ExitedWithCode(0), "")
        << software;
  }
}

}  // namespace
}  // namespace velkor::test
