#include "native/font_registry.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QTextLayout>
#include <chrono>
#include <future>

namespace {

QString fontFolder() {
  return QString::fromLocal8Bit(qgetenv("VELKOR_BUILD_DIR")) +
         QStringLiteral("/bin/VelkorQ/assets/fonts/");
}

// Text shaped on this thread, as the GUI thread does while the worker runs.
void layOutText() {
  QTextLayout layout(QStringLiteral("Velkor 0x1234 ✓"), QFont(QStringLiteral("Inter"), 15));
  layout.beginLayout();
  layout.createLine().setLineWidth(200);
  layout.endLayout();
}

// One process, one early set: registered by the worker while this thread
// keeps using the font database, then answered from what it found.
TEST(FontRegistryTest, EarlyFacesRegisterBesideTextLayoutAndAnswerTheirFamily) {
  const QStringList early{QStringLiteral("Inter/Inter-Regular.otf"),
                          QStringLiteral("Inter/Inter-Medium.otf"),
                          QStringLiteral("Inter/Inter-Bold.otf")};
  font_registry::registerEarly(fontFolder(), early);
  // A second start is ignored.
  font_registry::registerEarly(fontFolder(), {QStringLiteral("Inter/Inter-Thin.otf")});
  std::future<void> waited = std::async(std::launch::async, [] { font_registry::waitForEarly(); });
  while (waited.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) layOutText();

  for (const QString& face : early) {
    EXPECT_EQ(font_registry::familyOf(fontFolder(), face), QStringLiteral("Inter"))
        << face.toStdString();
  }
  const QStringList styles = QFontDatabase().styles(QStringLiteral("Inter"));
  EXPECT_TRUE(styles.contains(QStringLiteral("Medium"))) << styles.join(',').toStdString();
  EXPECT_TRUE(styles.contains(QStringLiteral("Bold"))) << styles.join(',').toStdString();
  layOutText();
}

TEST(FontRegistryTest, OtherFilesRegisterWhenAskedAndMissingOrBadOnesHaveNoFamily) {
  const struct {
    const char* file;
    const char* family;
  } cases[] = {
      {"RobotoMono/RobotoMono-Regular.ttf", "JetBrains Mono"},
      {"Inter/Inter-Missing.otf", ""},
      {"../../qmldir", ""},
  };
  for (const auto& c : cases) {
    const QString file = QString::fromLatin1(c.file);
    EXPECT_EQ(font_registry::familyOf(fontFolder(), file), QString::fromLatin1(c.family)) << c.file;
    // Asked again: the same answer, from what was found the first time.
    EXPECT_EQ(font_registry::familyOf(fontFolder(), file), QString::fromLatin1(c.family)) << c.file;
  }
}

}  // namespace
