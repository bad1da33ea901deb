// Desktop notifications and the launcher badge, against a notification
// server on the test session bus.
#include "os_notification.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <memory>
#include <string_view>

#include "desktop_test_support.h"
#include "fake_notification_server_fixture.h"
#include "isolated_name.h"

namespace velkor::test {
namespace {

using Velkor::OSNotification;

// Pairs the notifier under test with a server that records what it is sent. Tests act on one side
// and look at the other, waiting in between because the two talk over the bus.
class OSNotificationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected())
        << "run under: dbus-run-session -- scripts/with-session-services";
  }

  // Shows one notification and waits until the server has it.
  uint show(const QString& title, const QString& message, const QString& identifier) {
    // The count is taken before the call, so the helper also works while earlier notifications are
    // open: with one open it waits for two.
    const int openBefore = notification->openNotifications();
    notification->showNotification(title, message, identifier);
    EXPECT_TRUE(waitUntil([&] { return notification->openNotifications() == openBefore + 1; }));
    // Returns the id of the newest notification, which the tests use to click or close it. Ids
    // given by a notification server are above zero, so 0 stands for "nothing was received".
    return server.adaptor().received.empty() ? 0 : server.adaptor().received.back().id;
  }

  // Declared before the notifier, which takes its endpoint from here. Members are destroyed in
  // reverse order, so the server also outlives the notifier.
  FakeNotificationServer server;
  // Held by pointer so that a test can destroy the notifier while the server goes on running.
  std::unique_ptr<OSNotification> notification =
      std::make_unique<OSNotification>(server.endpoint());
};

TEST_F(OSNotificationTest, ShowsTitleAndMessageWithOnlyTheDefaultAction) {
  show(QStringLiteral("Alice"), QStringLiteral("Hello there"), QStringLiteral("{\"id\":1}"));
  ASSERT_EQ(server.adaptor().received.size(), 1U);
  const ReceivedNotification& shown = server.adaptor().received.front();
  EXPECT_EQ(shown.summary, QStringLiteral("Alice"));
  EXPECT_EQ(shown.body, QStringLiteral("Hello there"));
  EXPECT_EQ(shown.appName, QStringLiteral("Velkor"));
  // The list holds a key and a label for each action in turn, so two entries mean one action.
  ASSERT_EQ(shown.actions.size(), 2);
  EXPECT_EQ(shown.actions.first(), QStringLiteral("default"));
  EXPECT_EQ(shown.hints.value(QStringLiteral("desktop-entry")).toString(),
            QStringLiteral("velkor-desktop"));
}

// Escaping for a server that shows plain text would put "&lt;" on the screen, while leaving it out
// for one that reads markup would let a message format itself or add links. The notifier therefore
// has to go by the server's capabilities.
TEST_F(OSNotificationTest, MessageIsEscapedOnlyForServersThatReadMarkup) {
  const QString message = QStringLiteral("<b>bold</b> & <a href=\"x\">link</a>");
  const struct {
    bool markup;
    QString expected;
  } cases[] = {
      {false, message},
      {true,
       QStringLiteral("&lt;b&gt;bold&lt;/b&gt; &amp; &lt;a href=&quot;x&quot;&gt;link&lt;/a&gt;")},
  };
  // One notifier goes through both cases, so it has to pick up that the server's capabilities
  // changed between two notifications.
  for (const auto& c : cases) {
    server.adaptor().capabilities = QStringList{QStringLiteral("actions"), QStringLiteral("body")};
    if (c.markup) {
      server.adaptor().capabilities << QStringLiteral("body-markup");
    }
    show(QStringLiteral("<i>title</i>"), message, QStringLiteral("id"));
    EXPECT_EQ(server.adaptor().received.back().body, c.expected);
    // The title is passed on unescaped in both cases, since the escaping applies to the body.
    EXPECT_EQ(server.adaptor().received.back().summary, QStringLiteral("<i>title</i>"));
  }
}

TEST_F(OSNotificationTest, ClickReportsTheIdentifierOnceAndClosesTheNotification) {
  QSignalSpy clicked(notification.get(), &OSNotification::notificationClicked);
  // A JSON text with quotes and braces, to show that the identifier comes back from a click
  // exactly as it was given.
  const QString identifier = QStringLiteral("{\"chatId\":\"0x12\",\"kind\":\"message\"}");
  const uint first = show(QStringLiteral("one"), QStringLiteral("m1"), QStringLiteral("first"));
  const uint second = show(QStringLiteral("two"), QStringLiteral("m2"), identifier);

  // Clicking the later of two notifications shows that the id is matched: a notifier that reported
  // the first or closed both would fail below.
  server.click(second);
  ASSERT_TRUE(waitUntil([&] { return clicked.count() == 1; }));
  EXPECT_EQ(clicked.at(0).at(0).toString(), identifier);
  ASSERT_TRUE(waitUntil([&] { return server.adaptor().closed.contains(second); }));
  EXPECT_FALSE(server.adaptor().closed.contains(first));

  // A second click on the same one, and clicks on other applications'
  // notifications, are not ours to report.
  server.click(second);
  // The sum is larger than either id, so it belongs to no notification that this notifier has
  // shown.
  server.click(first + second + 100);
  settle();
  EXPECT_EQ(clicked.count(), 1);
  // Two were shown and one was clicked, which leaves the first one open.
  EXPECT_EQ(notification->openNotifications(), 1);
}

TEST_F(OSNotificationTest, NotificationsClosedByTheServerAreForgotten) {
  const uint id = show(QStringLiteral("t"), QStringLiteral("m"), QStringLiteral("i"));
  // The server closes the notification without a click. If the notifier kept its entry, the count
  // would stay at 1 and the wait would time out.
  emit server.adaptor().NotificationClosed(id, 1);
  ASSERT_TRUE(waitUntil([&] { return notification->openNotifications() == 0; }));
}

TEST_F(OSNotificationTest, ClickAfterTheObjectIsGoneReachesNobody) {
  const uint id = show(QStringLiteral("t"), QStringLiteral("m"), QStringLiteral("i"));
  // Destroying the notifier leaves its notification on the server, where it can still be clicked.
  notification.reset();
  // Another notifier on the same server did not show it and must not report it.
  OSNotification other(server.endpoint());
  // A second notifier listens to the same server but has no entry for this id, so the click must
  // not surface here.
  QSignalSpy clicked(&other, &OSNotification::notificationClicked);
  server.click(id);
  settle();
  EXPECT_EQ(clicked.count(), 0);
  // Nobody handled the click, so nobody took the notification off the server.
  EXPECT_FALSE(server.adaptor().closed.contains(id));
}

TEST_F(OSNotificationTest, WithoutAServerNotificationsAreDropped) {
  // Two ways to have no server: a working bus on which nobody owns the name, and a connection that
  // is itself dead. The name in the first case is unique so that no running service can own it.
  const Velkor::DBusEndpoint endpoints[] = {
      {QDBusConnection::sessionBus(), uniqueName(QStringLiteral("org.velkor.test.absent.n"))},
      {deadConnection(), QStringLiteral("org.freedesktop.Notifications")},
  };
  for (const auto& endpoint : endpoints) {
    OSNotification lonely(endpoint);
    QSignalSpy clicked(&lonely, &OSNotification::notificationClicked);
    lonely.showNotification(QStringLiteral("t"), QStringLiteral("m"), QStringLiteral("i"));
    lonely.showIconBadgeNotification(3);
    // Time for a failed call to come back. Afterwards nothing may count as open, or the entry
    // would wait for a click or a close that cannot come.
    settle();
    EXPECT_EQ(lonely.openNotifications(), 0);
    EXPECT_EQ(clicked.count(), 0);
  }
}

// Passes the length along, so a null character inside the text is kept and does not end it. The
// table of names below has such an entry.
QString utf16(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<int>(text.size()));
}

// The title is a peer's name or a chat's: shown as the screens show names.
TEST_F(OSNotificationTest, TheTitleIsIsolatedLikeANameOnScreen) {
  // Traced through: the override U+202E is removed, the line feed becomes a space and the
  // zero-width space is dropped. Because the name held an override, the result is wrapped in the
  // isolate U+2068 and its end mark U+2069, so it cannot reorder the text around it.
  show(utf16(u"Eve\u202Egnp.exe\nAdmin\u200B"), QStringLiteral("hi"), QStringLiteral("id"));
  EXPECT_EQ(server.adaptor().received.back().summary, utf16(u"\u2068Evegnp.exe Admin\u2069"));
}

// The same table as the kit's Utils.isolatedName (tst_utils.qml).
TEST(IsolatedName, TakesWhatUtilsIsolatedNameTakes) {
  // Names are wrapped in an isolate when they hold right-to-left letters or direction controls,
  // and stay unwrapped otherwise. Line breaks and tabs in a row become one space, while two plain
  // spaces stay. Joiners, variation selectors and tags are kept where they shape the character
  // before them and dropped elsewhere. The entry with controls states its length of 10 because it
  // contains a null character, at which a plain literal would end.
  const struct {
    const char* name;
    std::u16string_view input;
    std::u16string_view expected;
  } cases[] = {
      {"plain", u"Alice  B.", u"Alice  B."},
      {"override", u"Eve\u202Egnp.exe", u"\u2068Evegnp.exe\u2069"},
      {"an isolate of its own cannot close ours", u"x\u2069\u202Ey", u"\u2068xy\u2069"},
      {"line breaks", u"a\r\n\tb\u2028c", u"a b c"},
      {"controls", std::u16string_view(u"A\u0000l\u0007i\u001Bc\u007Fe\u009B", 10), u"Alice"},
      {"format characters", u"A\u200Bl\u2060i\uFEFFc\u00ADe", u"Alice"},
      {"only format characters", u"\u200B\uFEFF\u00AD", u""},
      {"joiner between letters", u"Bo\u200Db", u"Bob"},
      {"joiner in an emoji sequence", u"\U0001F468\u200D\U0001F469\u200D\U0001F467",
       u"\U0001F468\u200D\U0001F469\u200D\U0001F467"},
      {"joiner after a variation selector", u"\u2764\uFE0F\u200D\U0001F525",
       u"\u2764\uFE0F\u200D\U0001F525"},
      {"joiner in an indic conjunct", u"\u0915\u094D\u200D\u0937", u"\u0915\u094D\u200D\u0937"},
      {"non-joiner in persian", u"\u0645\u06CC\u200C\u062E",
       u"\u2068\u0645\u06CC\u200C\u062E\u2069"},
      {"tags of an emoji flag", u"\U0001F3F4\U000E0067\U000E0062\U000E007F",
       u"\U0001F3F4\U000E0067\U000E0062\U000E007F"},
      {"tags after letters", u"Bob\U000E0041\U000E007F", u"Bob"},
      {"right-to-left letters", u"\u05E9\u05DC\u05D5\u05DD 1",
       u"\u2068\u05E9\u05DC\u05D5\u05DD 1\u2069"},
      {"supplementary right-to-left letter", u"\U00010900", u"\u2068\U00010900\u2069"},
      {"emoji and accents stay plain", u"\U0001F600 Zo\u00EB \u5F20",
       u"\U0001F600 Zo\u00EB \u5F20"},
      {"default-ignorable fillers and joiners", u"A\u3164l\u115Fi\u034Fc\U0001D173e\u1160",
       u"Alice"},
      {"only a Hangul filler", u"\u3164", u""},
      {"a variation selector on its character", u"\u2603\uFE0E \u845B\U000E0100",
       u"\u2603\uFE0E \u845B\U000E0100"},
      {"stray variation selectors", u"\uFE0FBo\uFE0F\uFE0Fb", u"Bob"},
      {"a keycap", u"1\uFE0F\u20E3", u"1\uFE0F\u20E3"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Velkor::isolatedName(utf16(c.input)), utf16(c.expected)) << c.name;
  }
}

// Letters as a reader counts them: an emoji sequence or a letter with its
// marks is never split, and the ellipsis is the last letter kept.
TEST(TextStart, CutsAtALetterBoundaryWithAnEllipsis) {
  // The limit counts the ellipsis: "hello!" with a limit of 5 keeps four letters and adds "…",
  // while "hello" fits and stays whole. With a limit of 1 the ellipsis alone is left, and with 0
  // nothing.
  const struct {
    const char* name;
    std::u16string_view input;
    std::size_t letters;
    std::u16string_view expected;
  } cases[] = {
      {"fits", u"hello", 5, u"hello"},
      {"one letter over", u"hello!", 5, u"hell\u2026"},
      {"marks stay on their letter", u"e\u0301e\u0301e\u0301e\u0301", 3, u"e\u0301e\u0301\u2026"},
      {"a family is one letter",
       u"\U0001F468\u200D\U0001F469\u200D\U0001F467\U0001F468\u200D\U0001F469\u200D\U0001F467x", 2,
       u"\U0001F468\u200D\U0001F469\u200D\U0001F467\u2026"},
      {"a flag is one letter", u"\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7ab", 2,
       u"\U0001F1E9\U0001F1EA\u2026"},
      {"a keycap is one letter", u"1\uFE0F\u20E32\uFE0F\u20E33", 2, u"1\uFE0F\u20E3\u2026"},
      {"many bytes, few letters", u"\U0001F600\U0001F600", 2, u"\U0001F600\U0001F600"},
      {"one letter left is the ellipsis", u"abc", 1, u"\u2026"},
      {"none", u"abc", 0, u""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Velkor::textStart(utf16(c.input), c.letters), utf16(c.expected)) << c.name;
  }
}

// A body of 16,380 emoji reaches the server as its first 399 and "…".
TEST_F(OSNotificationTest, ALongBodyReachesTheServerCut) {
  QString emoji;
  // Each of these emoji takes two UTF-16 units, so the string is 32,760 units long while a reader
  // counts 16,380 letters.
  for (int i = 0; i < 16380; ++i) emoji += utf16(u"\U0001F600");
  show(emoji, emoji, QStringLiteral("id"));
  const QString body = server.adaptor().received.back().body;
  // 399 emoji are 798 units, hence the factor of 2. With the ellipsis the body is 400 letters
  // long.
  EXPECT_EQ(body, emoji.left(2 * 399) + utf16(u"\u2026"));
  // The title has a shorter limit: 119 emoji and the ellipsis make 120 letters. No isolate marks
  // surround it, as emoji do not count as right-to-left.
  EXPECT_EQ(server.adaptor().received.back().summary, emoji.left(2 * 119) + utf16(u"\u2026"));
}

TEST(DockBadge, LabelFollowsTheCount) {
  // Zero and negative counts give an empty label, and counts above 9 share "9+", so the label is
  // never longer than two characters.
  const struct {
    int count;
    const char* label;
  } cases[] = {{-5, ""}, {0, ""}, {1, "1"}, {9, "9"}, {10, "9+"}, {250, "9+"}};
  for (const auto& c : cases) {
    EXPECT_EQ(OSNotification::badgeLabel(c.count), QString::fromLatin1(c.label)) << c.count;
  }
}

TEST(DockBadge, CountReachesTheLauncherEntry) {
  FakeNotificationServer server;
  OSNotification notification(server.endpoint());
  // The second argument is the unique bus name of this process's session connection.
  LauncherEntryListener listener(server.connection(), QDBusConnection::sessionBus().baseService());
  // The launcher gets the true number, 250 and not the "9+" of the label. A count of zero or less
  // hides the badge, and a negative one is sent as 0.
  const struct {
    int count;
    qint64 sent;
    bool visible;
  } cases[] = {{3, 3, true}, {250, 250, true}, {0, 0, false}, {-2, 0, false}};
  for (const auto& c : cases) {
    // Updates pile up in one list over the cases, so each round waits for growth and then reads
    // the newest entry. Reading at once could return the update of the case before.
    const std::size_t before = listener.updates.size();
    notification.showIconBadgeNotification(c.count);
    ASSERT_TRUE(waitUntil([&] { return listener.updates.size() > before; })) << c.count;
    const auto& update = listener.updates.back();
    EXPECT_EQ(update.appUri, QStringLiteral("application://velkor-desktop.desktop"));
    EXPECT_EQ(update.properties.value(QStringLiteral("count")).toLongLong(), c.sent);
    EXPECT_EQ(update.properties.value(QStringLiteral("count-visible")).toBool(), c.visible);
  }
}

}  // namespace
}  // namespace velkor::test
