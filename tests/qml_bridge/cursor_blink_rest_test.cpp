// Text cursors stop blinking when nobody types or clicks, and blink again at
// the next key press, before the key reaches its item.
#include "cursor_blink_rest.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QStyleHints>
#include <QWindow>

#include "qml_fixture.h"

namespace velkor::test {
namespace {

using namespace std::chrono_literals;

TEST(CursorBlinkRest, RestsLitAfterTheQuietSpellAndBlinksAgainAtTheNextKey) {
  auto* hints = QGuiApplication::styleHints();
  const int blink = hints->cursorFlashTime();
  ASSERT_GT(blink, 0);
  QWindow window;
  int flashTimeAtKey = -1;
  struct KeyWatch : QObject {
    int* seen;
    explicit KeyWatch(int* s) : seen(s) {}
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::KeyPress)
        *seen = QGuiApplication::styleHints()->cursorFlashTime();
      return false;
    }
  } watch(&flashTimeAtKey);
  window.installEventFilter(&watch);
  {
    QB::CursorBlinkRest rest(100ms);
    EXPECT_FALSE(rest.resting());
    ASSERT_TRUE(waitUntil([&] { return rest.resting(); }));
    EXPECT_EQ(hints->cursorFlashTime(), 0);

    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QCoreApplication::sendEvent(&window, &key);
    EXPECT_EQ(flashTimeAtKey, blink);
    EXPECT_FALSE(rest.resting());
    ASSERT_TRUE(waitUntil([&] { return rest.resting(); }));
    EXPECT_EQ(hints->cursorFlashTime(), 0);
  }
  // Gone while resting: the blink is given back.
  EXPECT_EQ(hints->cursorFlashTime(), blink);
}

}  // namespace
}  // namespace velkor::test
