// The controls style module is loaded only when a style is chosen: this
// program does not link it, as the app does not.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QQuickStyle>

#include "qml_bridge/qb.h"

namespace velkor::test {
namespace {

bool styleModuleLoaded() {
  void* handle = dlopen("libvelkor_style.so", RTLD_NOW | RTLD_NOLOAD);
  if (handle != nullptr) dlclose(handle);
  return handle != nullptr;
}

TEST(StyleModule, LoadsWhenAStyleIsChosenAndSetsIt) {
  ASSERT_FALSE(styleModuleLoaded());
  qb_qquickstyle_set_fallback_style("Fusion");
  EXPECT_TRUE(styleModuleLoaded());
  qb_qquickstyle_set_style("Material");
  EXPECT_EQ(QQuickStyle::name(), QStringLiteral("Material"));
}

}  // namespace
}  // namespace velkor::test
