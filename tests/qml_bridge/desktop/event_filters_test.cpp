// The application-wide event filters and the main-window functions, with a
// real QML engine on the offscreen platform.
#include <gtest/gtest.h>

#include <QFileOpenEvent>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <memory>

#include "desktop/dock_show_app_event.h"
#include "desktop/main_window_lookup.h"
#include "desktop/os_theme_event.h"
#include "desktop/url_scheme_event.h"
#include "desktop_test_support.h"
#include "qml_bridge/desktop/qb_desktop.h"

namespace velkor::test {
namespace {

// Counts the events of one type that reach it.
class EventCounter : public QObject {
 public:
  // Filters on the application see an event before its receiver does, and one that returns true
  // stops it there. The count is therefore the number of events the filters let through.
  explicit EventCounter(QEvent::Type type) : type_(type) {}
  bool event(QEvent* event) override {
    if (event->type() == type_) {
      ++count;
    }
    return QObject::event(event);
  }
  int count = 0;

 private:
  QEvent::Type type_;
};

// The name is pasted into the QML unescaped, so it must not contain quotes or backslashes. The
// window counts calls of changeThemeFromOutside in themeChanges, which makes the theme filter's
// effect readable as a property.
QByteArray windowQml(const char* objectName) {
  return QByteArray(R"(
import QtQuick 2.15
import QtQuick.Window 2.15
Window {
  objectName: ")") +
         objectName + R"("
  width: 200; height: 100
  property int themeChanges: 0
  function changeThemeFromOutside() { themeChanges += 1 }
})";
}

// An engine whose first root object is the given QML.
std::unique_ptr<QQmlApplicationEngine> engineWith(const QByteArray& qml) {
  // Loading from data finishes before the call returns, so the root object can be used at once. If
  // the QML failed to load, the root list would be empty and value(0) would answer null.
  auto engine = std::make_unique<QQmlApplicationEngine>();
  engine->loadData(qml);
  return engine;
}

void sendStateChange(Qt::ApplicationState state, QObject* receiver) {
  // Sending is synchronous, so the event may live on the stack, and the filters have run by the
  // time this returns.
  QApplicationStateChangeEvent event(state);
  QCoreApplication::sendEvent(receiver, &event);
}

TEST(MainWindowLookup, NeedsAWindowNamedMainWindowFirst) {
  EXPECT_EQ(Velkor::findMainWindow(nullptr), nullptr);
  QQmlApplicationEngine empty;
  EXPECT_EQ(Velkor::findMainWindow(&empty), nullptr);
  auto named = engineWith(windowQml("mainWindow"));
  EXPECT_NE(Velkor::findMainWindow(named.get()), nullptr);
  // Differs from the accepted name by one capital letter: the comparison is case-sensitive.
  auto otherName = engineWith(windowQml("MainWindow"));
  EXPECT_EQ(Velkor::findMainWindow(otherName.get()), nullptr);
  // The right name is not enough; the root object must also be a window.
  auto notAWindow = engineWith("import QtQuick 2.15\nItem { objectName: \"mainWindow\" }");
  EXPECT_EQ(Velkor::findMainWindow(notAWindow.get()), nullptr);
}

TEST(UrlSchemeEvent, FileOpenIsReportedAndStillDelivered) {
  Velkor::UrlSchemeEvent filter;
  qApp->installEventFilter(&filter);
  QSignalSpy activated(&filter, &Velkor::UrlSchemeEvent::urlActivated);
  EventCounter receiver(QEvent::FileOpen);
  QFileOpenEvent open(QUrl(QStringLiteral("velkor-app://u/0x04abc?x=1")));
  QCoreApplication::sendEvent(&receiver, &open);
  // An event of another type must not be reported, so the spy still holds one entry after two
  // events.
  QEvent other(QEvent::User);
  QCoreApplication::sendEvent(&receiver, &other);
  qApp->removeEventFilter(&filter);
  ASSERT_EQ(activated.count(), 1);
  EXPECT_EQ(activated.at(0).at(0).toString(), QStringLiteral("velkor-app://u/0x04abc?x=1"));
  EXPECT_EQ(receiver.count, 1);
}

TEST(DockShowAppEvent, ReactivationBringsTheWindowBack) {
  // An activation is consumed when the state before it was already active, with nothing in
  // between. Three in a row therefore lose the second and the third, which gives 2. A first
  // activation, or one after inactive, passes through, and without a main window the repeated ones
  // do too.
  const struct {
    const char* name;
    const char* objectName;
    std::vector<Qt::ApplicationState> states;
    int consumed;
  } cases[] = {
      {"active twice", "mainWindow", {Qt::ApplicationActive, Qt::ApplicationActive}, 1},
      {"after inactive", "mainWindow", {Qt::ApplicationInactive, Qt::ApplicationActive}, 0},
      {"first activation", "mainWindow", {Qt::ApplicationActive}, 0},
      {"three times",
       "mainWindow",
       {Qt::ApplicationActive, Qt::ApplicationActive, Qt::ApplicationActive},
       2},
      {"no main window", "other", {Qt::ApplicationActive, Qt::ApplicationActive}, 0},
  };
  for (const auto& c : cases) {
    auto engine = engineWith(windowQml(c.objectName));
    auto* window = qobject_cast<QQuickWindow*>(engine->rootObjects().value(0));
    ASSERT_NE(window, nullptr) << c.name;
    // Hidden first, so that a visible window at the end can be credited to the filter.
    window->hide();
    // Each case needs a new filter, because the filter remembers the last state. A reused one
    // would still be active from the case before and would consume the first activation.
    Velkor::DockShowAppEvent filter(engine.get());
    qApp->installEventFilter(&filter);
    EventCounter receiver(QEvent::ApplicationStateChange);
    for (const auto state : c.states) {
      sendStateChange(state, &receiver);
    }
    qApp->removeEventFilter(&filter);
    // Events sent minus events received are those the filter kept: with three sent and one
    // received, two were consumed.
    EXPECT_EQ(static_cast<int>(c.states.size()) - receiver.count, c.consumed) << c.name;
    EXPECT_EQ(window->isVisible(), c.consumed > 0) << c.name;
    if (c.consumed > 0) {
      EXPECT_EQ(window->visibility(), QWindow::Windowed) << c.name;
    }
  }
}

TEST(DockShowAppEvent, EngineGoneFirstIsHarmless) {
  auto engine = engineWith(windowQml("mainWindow"));
  Velkor::DockShowAppEvent filter(engine.get());
  // The filter outlives the engine it was given. The second activation would be consumed if the
  // window still existed; now both must reach the receiver.
  engine.reset();
  EventCounter receiver(QEvent::ApplicationStateChange);
  qApp->installEventFilter(&filter);
  sendStateChange(Qt::ApplicationActive, &receiver);
  sendStateChange(Qt::ApplicationActive, &receiver);
  qApp->removeEventFilter(&filter);
  EXPECT_EQ(receiver.count, 2);
}

// Consuming is tied to the call: a palette event is kept when the main window was told, and passes
// on when there is no such window. Other event types pass without a call.
TEST(OSThemeEvent, PaletteChangesCallTheWindowAndAreConsumed) {
  const struct {
    const char* objectName;
    QEvent::Type type;
    int calls;
    int delivered;
  } cases[] = {
      {"mainWindow", QEvent::ApplicationPaletteChange, 1, 0},
      {"mainWindow", QEvent::PaletteChange, 1, 0},
      {"mainWindow", QEvent::FontChange, 0, 1},
      {"somethingElse", QEvent::PaletteChange, 0, 1},
  };
  for (const auto& c : cases) {
    auto engine = engineWith(windowQml(c.objectName));
    QObject* window = engine->rootObjects().value(0);
    ASSERT_NE(window, nullptr);
    Velkor::OSThemeEvent filter(engine.get());
    qApp->installEventFilter(&filter);
    // Counts the type of the current case, so the font change row can show a delivery too.
    EventCounter receiver(c.type);
    QEvent event(c.type);
    QCoreApplication::sendEvent(&receiver, &event);
    qApp->removeEventFilter(&filter);
    // Read directly after sending, so the QML function must have run inside the filter and not
    // later from the event loop.
    EXPECT_EQ(window->property("themeChanges").toInt(), c.calls) << c.objectName << c.type;
    EXPECT_EQ(receiver.count, c.delivered) << c.objectName << c.type;
  }
}

TEST(EventFlat, DeletingAFilterTakesItOffTheApplicationAtOnce) {
  QbObject* handle = qb_event_create_urlSchemeEvent();
  auto* filter = reinterpret_cast<Velkor::UrlSchemeEvent*>(handle);
  int activations = 0;
  QObject::connect(filter, &Velkor::UrlSchemeEvent::urlActivated, [&] { ++activations; });
  qApp->installEventFilter(filter);
  QPointer<QObject> watch(filter);
  qb_event_delete(handle);
  // Filters are destroyed inside the call, with no event loop turn. One that waited for the loop
  // would still see events sent in the meantime, such as the one below.
  EXPECT_TRUE(watch.isNull());
  EventCounter receiver(QEvent::FileOpen);
  QFileOpenEvent open(QUrl(QStringLiteral("velkor-app://late")));
  QCoreApplication::sendEvent(&receiver, &open);
  EXPECT_EQ(activations, 0);
  EXPECT_EQ(receiver.count, 1);
}

TEST(EventFlat, FiltersOnTheEngineAndNullHandles) {
  auto engine = engineWith(windowQml("mainWindow"));
  QbObject* dock = qb_event_create_showAppEvent(engine.get());
  QbObject* theme = qb_event_create_osThemeEvent(engine.get());
  // The result is not asserted to be non-null. Either answer may go to the delete function, which
  // accepts null as well.
  QbObject* dockWithoutEngine = qb_event_create_showAppEvent(nullptr);
  ASSERT_NE(dock, nullptr);
  ASSERT_NE(theme, nullptr);
  qb_event_delete(dock);
  qb_event_delete(theme);
  qb_event_delete(dockWithoutEngine);
  qb_event_delete(nullptr);
  // Something that is not a filter is left alone.
  QObject notAFilter;
  // This object is on the stack and must survive. Since filters are deleted at once, the pointer
  // can be checked without running the event loop.
  QPointer<QObject> watch(&notAFilter);
  qb_event_delete(reinterpret_cast<QbObject*>(&notAFilter));
  EXPECT_FALSE(watch.isNull());
}

TEST(AppWindow, MakeItActiveShowsAndActivatesTheMainWindow) {
  auto engine = engineWith(windowQml("mainWindow"));
  auto* window = qobject_cast<QQuickWindow*>(engine->rootObjects().value(0));
  ASSERT_NE(window, nullptr);
  window->hide();
  EXPECT_FALSE(qb_app_is_active(engine.get()));
  qb_app_make_it_active(engine.get());
  EXPECT_TRUE(window->isVisible());
  // Showing takes effect within the call, but activation may be reported through the event loop,
  // so it is waited for.
  EXPECT_TRUE(waitUntil([&] { return qb_app_is_active(engine.get()); }));
}

TEST(AppWindow, WithoutAMainWindowNothingHappens) {
  EXPECT_FALSE(qb_app_is_active(nullptr));
  qb_app_make_it_active(nullptr);
  // The engine does have a window, but under another name. It must stay hidden, which shows that
  // the functions do not fall back to the first window they find.
  auto engine = engineWith(windowQml("notMain"));
  auto* window = qobject_cast<QQuickWindow*>(engine->rootObjects().value(0));
  ASSERT_NE(window, nullptr);
  window->hide();
  qb_app_make_it_active(engine.get());
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(qb_app_is_active(engine.get()));
}

}  // namespace
}  // namespace velkor::test
