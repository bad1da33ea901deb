/*
 * Exercises NotificationsManager from request to delivery. A request comes in by a direct slot
 * call or by a signal from FakeSignalSource; the manager weighs it against the settings and the
 * window state, then publishes on the event bus and calls the desktop object. The fixture records
 * both outlets, Published for the bus and DesktopRecord for the desktop, so a test compares what
 * arrived with what was due. Direct calls can be checked at once, while signals are queued and
 * need the event loop to run first. Clicks on OS notifications take the opposite way, from an
 * identifier text back to a place in the app.
 */
#include "app/core/notifications/notifications_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/core/notifications/notification_args.h"
#include "qml_bridge/logic/bridged_type.h"
#include "support/event_loop.h"
#include "support/log_capture.h"

namespace velkor::core {
namespace {

using qml::QMetaType;

// Stands in for the OS notification object, the sound player and the main
// window; the test decides whether the window is active.
struct DesktopRecord {
  struct Shown {
    std::string title, message, identifier;
  };
  // Read through a reference at each query, so a test may change it between two requests to the
  // same manager.
  bool windowActive = false;
  std::vector<Shown> shown;
  std::vector<int> badges;
  std::vector<int> volumes;
  std::vector<std::string> sounds;
  int activations = 0;
  // Kept here and not in the fake, because it is read after the manager has deleted the fake.
  bool destroyed = false;
};

// The manager owns this object through the unique_ptr given to init, so the test keeps no handle
// to it and sees its calls through the record. The record is held by reference and has to outlive
// the fake, whose destructor still writes to it.
class FakeDesktop : public NotificationDesktop {
 public:
  FakeDesktop(DesktopRecord& record, QbObject* clicks) : record_(record), clicks_(clicks) {}
  ~FakeDesktop() override { record_.destroyed = true; }
  void showNotification(const std::string& title, const std::string& message,
                        const std::string& identifier) override {
    record_.shown.push_back({title, message, identifier});
  }
  void showIconBadgeNotification(int count) override { record_.badges.push_back(count); }
  void setPlayerVolume(int volume) override { record_.volumes.push_back(volume); }
  void playSound(const std::string& url) override { record_.sounds.push_back(url); }
  bool isMainWindowActive() override { return record_.windowActive; }
  void makeMainWindowActive() override { ++record_.activations; }
  // Hands the manager the object that emits notificationClicked. The fake does not own it.
  [[nodiscard]] QbObject* notificationObject() const override { return clicks_; }

 private:
  DesktopRecord& record_;
  QbObject* clicks_;
};

// The Qt signals the manager listens to: the OS notification's click and the
// GlobalEvents requests.
class FakeSignalSource : public qml::Bridged<FakeSignalSource> {
 public:
  // The type description is a function-local static, built on the first call and shared by every
  // instance.
  static const qml::BridgedType<FakeSignalSource>& bridgedType() {
    using B = qml::BridgedType<FakeSignalSource>;
    // Builds a parameter list made of strings only; signals that also carry numbers or flags spell
    // their lists out. The names come in by value so that each can be moved into its definition.
    auto texts = [](std::vector<std::string> names) {
      std::vector<qml::ParameterDefinition> parameters;
      for (auto& name : names) parameters.push_back({std::move(name), QMetaType::QString});
      return parameters;
    };
    // Signals are found by the text of their name, so the spelling here has to agree with the
    // emitSignal calls further down, the three c's of Acccepted included. Parameter order matters
    // as well: the contact and membership signals put sectionId last, the token permission ones
    // put it first.
    static const B type{
        "FakeSignalSource",
        qml::QObject::staticMetaObject(),
        {B::signal("notificationClicked", texts({"identifier"})),
         B::signal("showTestNotification", texts({"title", "message"})),
         B::signal("showNewContactRequestNotification", texts({"title", "message", "sectionId"})),
         B::signal("newCommunityMembershipRequestNotification",
                   texts({"title", "message", "sectionId"})),
         B::signal("myRequestToJoinCommunityAcccepted", texts({"title", "message", "sectionId"})),
         B::signal("myRequestToJoinCommunityRejected", texts({"title", "message", "sectionId"})),
         B::signal("showAcceptedContactRequest", texts({"title", "message", "sectionId"})),
         B::signal("showCommunityTokenPermissionCreatedNotification",
                   texts({"sectionId", "title", "message"})),
         B::signal("showCommunityTokenPermissionUpdatedNotification",
                   texts({"sectionId", "title", "message"})),
         B::signal("showCommunityTokenPermissionDeletedNotification",
                   texts({"sectionId", "title", "message"})),
         B::signal("showCommunityTokenPermissionCreationFailedNotification",
                   texts({"sectionId", "title", "message"})),
         B::signal("showCommunityTokenPermissionUpdateFailedNotification",
                   texts({"sectionId", "title", "message"})),
         B::signal("showCommunityTokenPermissionDeletionFailedNotification",
                   texts({"sectionId", "title", "message"})),
         B::signal("meMentionedIconBadgeNotification", {{"allMentions", QMetaType::Int}}),
         B::signal("showMessageNotification", {{"title", QMetaType::QString},
                                               {"message", QMetaType::QString},
                                               {"sectionId", QMetaType::QString},
                                               {"isCommunitySection", QMetaType::Bool},
                                               {"isSectionActive", QMetaType::Bool},
                                               {"chatId", QMetaType::QString},
                                               {"isChatActive", QMetaType::Bool},
                                               {"messageId", QMetaType::QString},
                                               {"notificationType", QMetaType::Int},
                                               {"isOneToOne", QMetaType::Bool},
                                               {"isGroupChat", QMetaType::Bool}})},
        {},
        {}};
    return type;
  }
};

// One list per bus event, in order of arrival. Keeping lists instead of the last value lets a test
// notice a duplicate as well as a missing announcement.
struct Published {
  std::vector<NotificationContentArgs> activityCenter;
  std::vector<NotificationContentArgs> banners;
  std::vector<NotificationDetails> clicks;
  std::vector<MakeSectionChatActiveArgs> targets;
};

class NotificationsManagerTest : public ::testing::Test {
 protected:
  // The listeners are in place before the manager exists, so nothing it publishes can be missed.
  // They capture this, which holds because the bus is a member of the same fixture.
  void SetUp() override {
    bus.on(kAddNotificationToActivityCenter,
           [this](const NotificationContentArgs& a) { published.activityCenter.push_back(a); });
    bus.on(kDisplayAppNotification,
           [this](const NotificationContentArgs& a) { published.banners.push_back(a); });
    bus.on(kOsNotificationClicked,
           [this](const OsNotificationClickArgs& a) { published.clicks.push_back(a.details); });
    bus.on(kMakeSectionChatActive,
           [this](const MakeSectionChatActiveArgs& a) { published.targets.push_back(a); });
    source = qml::makeBridged<FakeSignalSource>();
    manager = qml::makeBridged<NotificationsManager>(bus, settings);
    // The one source plays both parts: it is the desktop's notification object, which emits the
    // clicks, and the object emitting the requests. The desktop is moved in and belongs to the
    // manager from here on.
    manager->init(std::make_unique<FakeDesktop>(desktop, source->vptr()), source->vptr());
  }

  // Members are destroyed in reverse order, so the manager goes before the source, the record, the
  // settings and the bus it works with. The log capture comes first so that it already listens
  // while SetUp runs init.
  test::LogCapture logs;
  EventEmitter bus;
  // Changed by tests after the manager was built from it, so the manager has to consult this very
  // object at each request and not a copy taken at construction.
  DefaultNotificationSettings settings;
  DesktopRecord desktop;
  Published published;
  std::shared_ptr<FakeSignalSource> source;
  std::shared_ptr<NotificationsManager> manager;
};

// One request under some settings, and what the user gets.
struct DecisionCase {
  // Becomes the last part of the test's name, so it has to be unique in the table and made of
  // letters, digits or underscores, as GoogleTest demands.
  const char* name;
  std::function<void(DefaultNotificationSettings&)> configure;
  std::function<void(NotificationsManager&)> request;
  // The last input of a case. The four flags after it are the expected outcome: an entry in the
  // activity centre, an in-app banner, an OS notification, a sound.
  bool windowActive;
  bool activityCenter;
  bool banner;
  bool osNotification;
  bool sound;
};

// Names the case in test listings.
void PrintTo(const DecisionCase& c, std::ostream* os) { *os << c.name; }

// The defaults describe a one-to-one message outside any community, in a chat that is not open.
// For example, message(kPlain, false, false, true) is a plain group message. The lambda copies its
// arguments, since it runs long after this function has returned.
auto message(NotificationType type, bool community = false, bool oneToOne = true,
             bool group = false, bool sectionActive = false, bool chatActive = false) {
  return [=](NotificationsManager& m) {
    m.onShowMessageNotification("Alice", "hi", "section-1", community, sectionActive, "chat-1",
                                chatActive, "msg-1", static_cast<int>(type), oneToOne, group);
  };
}

auto contactRequest() {
  return
      [](NotificationsManager& m) { m.onShowNewContactRequestNotification("Bob", "hello", "s"); };
}

// For cases that test the default settings; configure is called for every case, so an empty
// std::function would throw.
auto nothingChanged() {
  return [](DefaultNotificationSettings&) {};
}

// Sets the account-wide choice for messages. The text is captured by value because the case is run
// after the table has been built.
auto allMessages(std::string way) {
  return [way](DefaultNotificationSettings& s) { s.allMessages = way; };
}

// The three message kinds differ in the table: a mention that is let through also enters the
// activity centre, while a plain message at most reaches the desktop or a banner.
constexpr auto kPlain = NotificationType::NewMessage;
constexpr auto kPersonal = NotificationType::NewMessageWithPersonalMention;
constexpr auto kGlobal = NotificationType::NewMessageWithGlobalMention;

// Each row ends in five flags, windowActive first and then the four outcomes.
// MentionReachesActivityCentreEvenInTheOpenChat ends in true, true, false, false, false: the
// window is active and the chat open, so the mention is stored in the centre but raises no banner,
// OS notification or sound. With an inactive window the open chat no longer counts, and a plain
// message gets an OS notification and a sound.
std::vector<DecisionCase> decisionCases() {
  return {
      {"AllowOffSilencesEverything",
       [](DefaultNotificationSettings& s) {
         // The general switch is tested against the most permissive message setting, which shows
         // that it is decided first.
         s.allowNotifications = false;
         s.allMessages = "SendAlerts";
       },
       message(kPersonal), false, false, false, false, false},
      {"AllowOffSilencesTestNotification",
       [](DefaultNotificationSettings& s) { s.allowNotifications = false; },
       [](NotificationsManager& m) { m.onShowTestNotification("t", "m"); }, true, false, false,
       false, false},
      {"PlainMessageNeverReachesActivityCentre", allMessages("SendAlerts"), message(kPlain), false,
       false, false, true, true},
      {"MentionReachesActivityCentreEvenInTheOpenChat", allMessages("SendAlerts"),
       message(kPersonal, false, true, false, true, true), true, true, false, false, false},
      {"OpenChatOfActiveWindowGetsNothing", allMessages("SendAlerts"),
       message(kPlain, false, true, false, true, true), true, false, false, false, false},
      {"OpenChatOfInactiveWindowGetsOsNotification", allMessages("SendAlerts"),
       message(kPlain, false, true, false, true, true), false, false, false, true, true},
      {"AllMessagesSendAlertsIgnoresMutedExemption",
       [](DefaultNotificationSettings& s) {
         // SendAlerts for all messages wins over the muted community.
         // MutedCommunitySilencesMentions sets the same exemption but leaves allMessages at its
         // default, and there the message is dropped.
         s.allMessages = "SendAlerts";
         s.exemptions.muteAllMessages = true;
       },
       message(kPlain, true), false, false, false, true, true},
      {"CommunityPersonalMentionWithDefaultExemptions", nothingChanged(), message(kPersonal, true),
       false, true, false, true, true},
      {"CommunityGlobalMentionWithDefaultExemptions", nothingChanged(), message(kGlobal, true),
       false, true, false, true, true},
      {"CommunityPlainMessageWithDefaultExemptions", nothingChanged(), message(kPlain, true), false,
       false, false, false, false},
      {"CommunityIgnoresAccountMentionSetting",
       [](DefaultNotificationSettings& s) { s.personalMentions = "TurnOff"; },
       message(kPersonal, true), false, true, false, true, true},
      {"MutedCommunitySilencesMentions",
       [](DefaultNotificationSettings& s) { s.exemptions.muteAllMessages = true; },
       message(kPersonal, true), false, false, false, false, false},
      {"MutedChatSilencesMentions",
       [](DefaultNotificationSettings& s) { s.exemptions.muteAllMessages = true; },
       message(kPersonal, false, true), false, false, false, false, false},
      {"OneToOnePlainFollowsItsSetting",
       [](DefaultNotificationSettings& s) { s.oneToOneChats = "TurnOff"; }, message(kPlain), false,
       false, false, false, false},
      {"OneToOnePlainSendAlerts", nothingChanged(), message(kPlain), false, false, false, true,
       true},
      {"GroupChatPlainFollowsGroupSetting",
       [](DefaultNotificationSettings& s) { s.groupChats = "TurnOff"; },
       message(kPlain, false, false, true), false, false, false, false, false},
      {"GroupChatPlainSendAlerts", nothingChanged(), message(kPlain, false, false, true), false,
       false, false, true, true},
      {"GlobalMentionFollowsGlobalSetting",
       [](DefaultNotificationSettings& s) { s.globalMentions = "TurnOff"; },
       message(kGlobal, false, false, true), false, false, false, false, false},
      {"PlainMessageOfOtherChatKindGetsNothing", nothingChanged(),
       message(kPlain, false, false, false), false, false, false, false, false},
      {"PlainMessageDeliveredQuietlyGetsNothing", allMessages("DeliverQuietly"), message(kPlain),
       false, false, false, false, false},
      {"MentionDeliveredQuietlyOnlyReachesActivityCentre", allMessages("DeliverQuietly"),
       message(kPersonal), false, true, false, false, false},
      {"ContactRequestDeliveredQuietly",
       [](DefaultNotificationSettings& s) { s.contactRequests = "DeliverQuietly"; },
       contactRequest(), false, true, false, false, false},
      {"ContactRequestTurnedOff",
       [](DefaultNotificationSettings& s) { s.contactRequests = "TurnOff"; }, contactRequest(),
       false, false, false, false, false},
      {"ContactRequestWithActiveWindowGetsBanner", nothingChanged(), contactRequest(), true, true,
       true, false, true},
      {"UnknownWayLetsThrough",
       [](DefaultNotificationSettings& s) { s.contactRequests = "Whatever"; }, contactRequest(),
       false, true, false, true, true},
      {"IdentityVerificationFollowsItsSetting",
       [](DefaultNotificationSettings& s) { s.identityVerificationRequests = "TurnOff"; },
       message(NotificationType::IdentityVerificationRequest), false, false, false, false, false},
      {"IdentityVerificationSendAlerts", nothingChanged(),
       message(NotificationType::IdentityVerificationRequest), false, true, false, true, true},
      {"TokenPermissionWithActiveWindow", nothingChanged(),
       [](NotificationsManager& m) {
         // The section comes first in this slot, before title and message, unlike in the contact
         // request slot. With the window active the outcome is a banner and a sound, without an OS
         // notification.
         m.onShowCommunityTokenPermissionCreatedNotification("community", "Created", "ok");
       },
       true, true, true, false, true},
      {"TokenPermissionFailureWithInactiveWindow", nothingChanged(),
       [](NotificationsManager& m) {
         // Same rule as the case above with the window inactive: the OS notification takes the
         // place of the banner, and the centre's entry and the sound remain.
         m.onShowCommunityTokenPermissionDeletionFailedNotification("community", "Failed", "no");
       },
       false, true, false, true, true},
      {"TestNotificationWithActiveWindow", nothingChanged(),
       [](NotificationsManager& m) { m.onShowTestNotification("Test", "message"); }, true, true,
       true, true, true},
      {"MembershipRequestIgnoresAllWays",
       [](DefaultNotificationSettings& s) {
         // Both settings that could be mistaken for governing membership requests are turned off,
         // and the request still has to be delivered.
         s.contactRequests = "TurnOff";
         s.allMessages = "TurnOff";
       },
       [](NotificationsManager& m) {
         m.onNewCommunityMembershipRequestNotification("Join", "request", "community");
       },
       false, true, false, true, true},
      {"SoundsOffPlayNothing", [](DefaultNotificationSettings& s) { s.soundsEnabled = false; },
       contactRequest(), false, true, false, true, false},
      {"TypeOutsideTheEnumerationIsDropped", allMessages("SendAlerts"),
       [](NotificationsManager& m) {
         // 17 is one past the last type that toNotificationDetails accepts. All messages are set
         // to SendAlerts, so the missing delivery comes from the type and not from a setting.
         m.onShowMessageNotification("t", "m", "s", false, false, "c", false, "id", 17, true,
                                     false);
       },
       false, false, false, false, false},
  };
}

// Joins the fixture with the table: each case gets its own manager, bus, settings and record, so
// no case sees the changes of another.
class NotificationDecisionTest : public NotificationsManagerTest,
                                 public ::testing::WithParamInterface<DecisionCase> {};

TEST_P(NotificationDecisionTest, DeliversWhatTheSettingsAndWindowDecide) {
  const DecisionCase& c = GetParam();
  // Settings and window state have to be in place before the request, because the slot is called
  // directly and decides on the spot. For the same reason the checks can follow without waiting
  // for the event loop.
  c.configure(settings);
  desktop.windowActive = c.windowActive;
  c.request(*manager);
  EXPECT_EQ(!published.activityCenter.empty(), c.activityCenter);
  EXPECT_EQ(!published.banners.empty(), c.banner);
  EXPECT_EQ(!desktop.shown.empty(), c.osNotification);
  // One request plays at most one sound, even where TestNotificationWithActiveWindow expects both
  // a banner and an OS notification.
  EXPECT_EQ(desktop.sounds.size(), c.sound ? 1U : 0U);
  if (c.sound) {
    EXPECT_EQ(desktop.sounds[0], kNotificationSound);
    // The volume is set once for the sound. No case changes it, so 50 is what the default settings
    // lead to.
    EXPECT_EQ(desktop.volumes, (std::vector<int>{50}));
  }
  // The checks above only tell none from some; these limits catch a request that is delivered
  // twice through the same outlet.
  EXPECT_LE(published.activityCenter.size(), 1U);
  EXPECT_LE(published.banners.size(), 1U);
  EXPECT_LE(desktop.shown.size(), 1U);
}

// The generator returns the case name, so a failing row can be found by name and not by its index
// in the table.
INSTANTIATE_TEST_SUITE_P(Requests, NotificationDecisionTest, ::testing::ValuesIn(decisionCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The badge bypasses the decision on settings: the count is passed on with notifications switched
// off, and a zero is passed on too instead of being dropped as nothing to show.
TEST_F(NotificationsManagerTest, BadgeFollowsMentionsWhateverTheSettings) {
  settings.allowNotifications = false;
  manager->onMeMentionedIconBadgeNotification(12);
  manager->onMeMentionedIconBadgeNotification(0);
  EXPECT_EQ(desktop.badges, (std::vector<int>{12, 0}));
}

TEST_F(NotificationsManagerTest, PreviewSettingChangesOnlyWhatTheOsShows) {
  struct PreviewCase {
    int preview;
    std::string title, message;
  };
  // Each step reveals more to the desktop: 0 hides sender and text, 1 shows the sender "Bob" with
  // the general line, 2 shows both. The window is inactive by default, which is why the request
  // becomes an OS notification.
  for (const PreviewCase& c :
       {PreviewCase{0, "Velkor", "You have a new message"},
        PreviewCase{1, "Bob", "You have a new message"}, PreviewCase{2, "Bob", "hello"}}) {
    // All three rounds share one fixture and its lists only grow, so they are emptied to let index
    // 0 be this round's entry.
    desktop.shown.clear();
    published.activityCenter.clear();
    settings.messagePreview = c.preview;
    manager->onShowNewContactRequestNotification("Bob", "hello", "s");
    ASSERT_EQ(desktop.shown.size(), 1U);
    EXPECT_EQ(desktop.shown[0].title, c.title) << c.preview;
    EXPECT_EQ(desktop.shown[0].message, c.message) << c.preview;
    ASSERT_EQ(published.activityCenter.size(), 1U);
    // The centre's entry keeps the full title and text in every mode, since the preview setting is
    // applied to the OS notification only.
    EXPECT_EQ(published.activityCenter[0].title, "Bob");
    EXPECT_EQ(published.activityCenter[0].message, "hello");
  }
}

// A stranger's message of 16,380 emoji (65,520 bytes, within the cap): the
// banner, the centre's entry and the desktop each get its start, cut
// between two emoji, never the whole line to lay out.
TEST_F(NotificationsManagerTest, LongTextsAreCutBeforeAnythingIsMade) {
  std::string emoji;
  for (int i = 0; i < 16380; ++i) emoji += "\U0001F600";
  // Three four-byte emoji held together by two three-byte joiners, 18 bytes that are displayed as
  // one character. A cut at a code point border could still split it, which is what the title is
  // meant to reveal.
  const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467";
  std::string families;
  for (int i = 0; i < 500; ++i) families += family;
  settings.allMessages = "SendAlerts";
  // The active window yields the banner, the inactive one the OS notification, and the mention
  // enters the centre both times. Hence the counts of one, two and one below, and index 1 of the
  // centre belongs to the inactive round.
  for (const bool windowActive : {true, false}) {
    desktop.windowActive = windowActive;
    manager->onShowMessageNotification(families, emoji, "s", false, false, "c", false, "m",
                                       static_cast<int>(kPersonal), true, false);
  }
  ASSERT_EQ(published.banners.size(), 1U);
  ASSERT_EQ(published.activityCenter.size(), 2U);
  ASSERT_EQ(desktop.shown.size(), 1U);
  const std::string ellipsis = "\u2026";
  for (const auto& [title, message] :
       {std::pair{published.banners[0].title, published.banners[0].message},
        std::pair{published.activityCenter[1].title, published.activityCenter[1].message},
        std::pair{desktop.shown[0].title, desktop.shown[0].message}}) {
    // Whole emoji and whole families only, the ellipsis the last letter.
    ASSERT_LT(message.size(), 4 * 400U + 1);
    EXPECT_EQ(message.substr(message.size() - ellipsis.size()), ellipsis);
    // The ellipsis takes three bytes and each emoji four, so any remainder means that an emoji was
    // split. Under the limit of 1,600 bytes at most 399 emoji fit before the ellipsis: 1,596 bytes
    // plus 3.
    EXPECT_EQ((message.size() - ellipsis.size()) % 4, 0U);
    ASSERT_LT(title.size(), family.size() * 120 + 1);
    // The unit here is the whole family of 18 bytes; a remainder of 4 or 7, for instance, would
    // mean a cut after the first person or the first joiner. The limit of 2,160 bytes leaves room
    // for at most 119 families and the ellipsis.
    EXPECT_EQ((title.size() - ellipsis.size()) % family.size(), 0U);
    EXPECT_EQ(title.substr(title.size() - ellipsis.size()), ellipsis);
  }
  // What fits passes unchanged.
  published.banners.clear();
  // The loop ended with an inactive window, under which no banner would be made.
  desktop.windowActive = true;
  message(kPersonal)(*manager);
  ASSERT_EQ(published.banners.size(), 1U);
  EXPECT_EQ(published.banners[0].title, "Alice");
  EXPECT_EQ(published.banners[0].message, "hi");
}

TEST_F(NotificationsManagerTest, OsNotificationCarriesTheDetailsAsItsIdentifier) {
  settings.allMessages = "SendAlerts";
  // Community and active section are true, one-to-one, group and active chat are false. Reading
  // both kinds back below shows that the flags were not mixed up on the way through the slot and
  // the JSON text.
  message(kPersonal, true, false, false, true, false)(*manager);
  ASSERT_EQ(desktop.shown.size(), 1U);
  // The identifier is the only thing that comes back with a click, so it has to hold everything
  // needed to find the message again.
  const NotificationDetails details =
      notificationDetailsFromIdentifier(desktop.shown[0].identifier);
  EXPECT_EQ(details.notificationType, kPersonal);
  EXPECT_EQ(details.sectionId, "section-1");
  EXPECT_TRUE(details.isCommunitySection);
  EXPECT_TRUE(details.sectionActive);
  EXPECT_EQ(details.chatId, "chat-1");
  EXPECT_EQ(details.messageId, "msg-1");
  ASSERT_EQ(published.activityCenter.size(), 1U);
  // Bus listeners get the details as a value and the desktop gets them as text; both have to
  // describe the same message. The identifier field stays empty on the bus.
  EXPECT_EQ(published.activityCenter[0].details, details);
  EXPECT_EQ(published.activityCenter[0].identifier, "");
}

// One clicked identifier and its effects: targets counts requests to open a chat, clicks counts
// announcements that carry the details.
struct ClickCase {
  const char* name;
  std::string identifier;
  std::size_t targets;
  std::size_t clicks;
  // The log line expected at info level; an empty text means that the log is not checked for this
  // case.
  const char* infoLine;
};

// Names the case in test listings.
void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

class NotificationClickTest : public NotificationsManagerTest,
                              public ::testing::WithParamInterface<ClickCase> {};

// The short ids are the ones the click test compares with, so a change here has to be made there
// too.
NotificationDetails detailsOf(NotificationType type) {
  NotificationDetails d;
  d.notificationType = type;
  d.sectionId = "s";
  d.chatId = "c";
  d.messageId = "m";
  return d;
}

TEST_P(NotificationClickTest, ActivatesTheWindowAndAnnouncesWhereToGo) {
  manager->onOSNotificationClicked(GetParam().identifier);
  // The window is brought to the front for every identifier, even for one that cannot be read, so
  // this comes before any decision about the details.
  EXPECT_EQ(desktop.activations, 1);
  EXPECT_EQ(published.targets.size(), GetParam().targets);
  EXPECT_EQ(published.clicks.size(), GetParam().clicks);
  // Message types are turned into a target made of section, chat and message, so the app can go
  // straight to the place. Neither list is filled for a test notification or for empty details.
  if (!published.targets.empty()) {
    EXPECT_EQ(published.targets[0].sectionId, "s");
    EXPECT_EQ(published.targets[0].chatId, "c");
    EXPECT_EQ(published.targets[0].messageId, "m");
  }
  if (!published.clicks.empty()) {
    // The contact request is the only row that expects a click announcement, so its details can be
    // fixed here.
    EXPECT_EQ(published.clicks[0], detailsOf(NotificationType::NewContactRequest));
  }
  if (*GetParam().infoLine != '\0') {
    const auto lines = logs.withMessage(GetParam().infoLine);
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0].level, logging::LogLevel::Info);
    EXPECT_EQ(lines[0].topic(), "notifications-manager");
  }
}

// EmptyDetails and NotJson arrive at the same log line by different ways: the first is valid JSON
// of type zero with the other keys missing, the second does not parse. Both read as empty details,
// and the click ends after activating the window.
INSTANTIATE_TEST_SUITE_P(
    Clicks, NotificationClickTest,
    ::testing::Values(ClickCase{"Message", toIdentifier(detailsOf(kPlain)), 1, 0, ""},
                      ClickCase{"GlobalMention", toIdentifier(detailsOf(kGlobal)), 1, 0, ""},
                      ClickCase{"ContactRequest",
                                toIdentifier(detailsOf(NotificationType::NewContactRequest)), 0, 1,
                                ""},
                      ClickCase{"TestNotification",
                                toIdentifier(detailsOf(NotificationType::TestNotification)), 0, 0,
                                "Test notification was clicked"},
                      ClickCase{"EmptyDetails", R"({"notificationType":0})", 0, 0,
                                "Notification details are empty"},
                      ClickCase{"NotJson", "not json", 0, 0, "Notification details are empty"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NotificationsManagerTest, EveryRequestSignalIsConnected) {
  // The connections are made by init during SetUp, and the capture was already running then, so a
  // failed connection would have left its line here.
  EXPECT_TRUE(logs.withMessage("could not connect a notification request").empty());
}

TEST_F(NotificationsManagerTest, RequestsArriveThroughQueuedConnections) {
  settings.allMessages = "SendAlerts";
  source->emitSignal("showNewContactRequestNotification",
                     {qml::QVariant("Bob"), qml::QVariant("hi"), qml::QVariant("section")});
  source->emitSignal("meMentionedIconBadgeNotification", {qml::QVariant(3)});
  source->emitSignal(
      "showMessageNotification",
      {qml::QVariant("A"), qml::QVariant("m"), qml::QVariant("s"), qml::QVariant(false),
       qml::QVariant(false), qml::QVariant("c"), qml::QVariant(false), qml::QVariant("id"),
       qml::QVariant(static_cast<int>(kPersonal)), qml::QVariant(true), qml::QVariant(false)});
  // Emitted last on purpose. Queued calls to one receiver are delivered in the order of posting,
  // so once the click has produced its target the three requests before it have been handled too.
  source->emitSignal("notificationClicked", {qml::QVariant(toIdentifier(detailsOf(kPlain)))});
  // Queued: nothing has been handled inside the emits.
  EXPECT_TRUE(published.activityCenter.empty());
  // Still empty although the badge slot records at once when called directly, which shows that the
  // signals are not delivered inside emitSignal.
  EXPECT_TRUE(desktop.badges.empty());
  // Runs the event loop until the condition holds or the wait gives up; the assertion stops the
  // test in the latter case, before the entries are indexed.
  ASSERT_TRUE(test::waitFor([&] { return !published.targets.empty(); }));
  ASSERT_EQ(published.activityCenter.size(), 2U);
  EXPECT_EQ(published.activityCenter[0].details.notificationType,
            NotificationType::NewContactRequest);
  EXPECT_EQ(published.activityCenter[0].details.sectionId, "section");
  EXPECT_EQ(published.activityCenter[1].details.notificationType, kPersonal);
  EXPECT_TRUE(published.activityCenter[1].details.isOneToOne);
  // Two of the four signals add entries to the centre. The badge count goes to the desktop alone,
  // and the click only opens a target.
  EXPECT_EQ(desktop.badges, (std::vector<int>{3}));
}

// Each request signal reaches its own slot, with its texts in their places:
// a signal wired to a neighbour's slot would announce the wrong kind.
TEST_F(NotificationsManagerTest, EveryRequestSignalReachesItsOwnSlot) {
  using T = NotificationType;
  // sectionFirst serves twice: it selects the order of the arguments when emitting, and it is also
  // the expected isCommunitySection, which is true for the token permission kinds and false for
  // the others, membership requests included.
  const struct {
    const char* signal;
    T type;
    bool sectionFirst;
  } requests[] = {
      {"showNewContactRequestNotification", T::NewContactRequest, false},
      {"showAcceptedContactRequest", T::AcceptedContactRequest, false},
      {"newCommunityMembershipRequestNotification", T::JoinCommunityRequest, false},
      {"myRequestToJoinCommunityAcccepted", T::MyRequestToJoinCommunityAccepted, false},
      {"myRequestToJoinCommunityRejected", T::MyRequestToJoinCommunityRejected, false},
      {"showCommunityTokenPermissionCreatedNotification", T::CommunityTokenPermissionCreated, true},
      {"showCommunityTokenPermissionUpdatedNotification", T::CommunityTokenPermissionUpdated, true},
      {"showCommunityTokenPermissionDeletedNotification", T::CommunityTokenPermissionDeleted, true},
      {"showCommunityTokenPermissionCreationFailedNotification",
       T::CommunityTokenPermissionCreationFailed, true},
      {"showCommunityTokenPermissionUpdateFailedNotification",
       T::CommunityTokenPermissionUpdateFailed, true},
      {"showCommunityTokenPermissionDeletionFailedNotification",
       T::CommunityTokenPermissionDeletionFailed, true},
  };
  for (const auto& r : requests) {
    // Every text holds a prefix for its place and the name of its signal, such as
    // "t-showAcceptedContactRequest". Two swapped arguments or a wrongly wired slot therefore show
    // up as a wrong text.
    const qml::QVariant section(std::string("s-") + r.signal);
    const qml::QVariant title(std::string("t-") + r.signal);
    const qml::QVariant message(std::string("m-") + r.signal);
    source->emitSignal(r.signal, r.sectionFirst ? std::vector{section, title, message}
                                                : std::vector{title, message, section});
  }
  source->emitSignal("showTestNotification", {qml::QVariant("t-test"), qml::QVariant("m-test")});
  // Eleven table rows and the test notification, which is emitted apart because it has no section:
  // twelve entries in all.
  const std::size_t all = std::size(requests) + 1;
  ASSERT_TRUE(test::waitFor([&] { return published.activityCenter.size() == all; }));
  // Entry i is matched with row i, which relies on the queue keeping the order in which the
  // signals were emitted.
  for (std::size_t i = 0; i < std::size(requests); ++i) {
    const auto& r = requests[i];
    const auto& heard = published.activityCenter[i];
    SCOPED_TRACE(r.signal);
    EXPECT_EQ(heard.details.notificationType, r.type);
    EXPECT_EQ(heard.details.sectionId, std::string("s-") + r.signal);
    EXPECT_EQ(heard.title, std::string("t-") + r.signal);
    EXPECT_EQ(heard.message, std::string("m-") + r.signal);
    EXPECT_EQ(heard.details.isCommunitySection, r.sectionFirst);
  }
  EXPECT_EQ(published.activityCenter.back().details.notificationType, T::TestNotification);
  EXPECT_EQ(published.activityCenter.back().title, "t-test");
}

TEST_F(NotificationsManagerTest, ReleaseDeletesTheDesktopThenTheObject) {
  EXPECT_TRUE(manager->notificationSetUp());
  manager->release();
  // The record belongs to the fixture, so it can be read after the fake desktop is gone.
  EXPECT_TRUE(desktop.destroyed);
  EXPECT_TRUE(manager->isNil());
  // Called again with the object already nil: a repeated release has to be harmless, with nothing
  // left to delete.
  manager->release();
}

TEST(NotificationsManagerWithoutInitTest, ReleaseWithoutInitDeletesOnlyTheObject) {
  EventEmitter bus;
  DefaultNotificationSettings settings;
  // Built without init, so there is no desktop and no connection. The bus and the settings are
  // declared first and thus outlive the manager.
  auto manager = qml::makeBridged<NotificationsManager>(bus, settings);
  EXPECT_FALSE(manager->notificationSetUp());
  // With no desktop set up, release has to skip that step and still delete the underlying object.
  manager->release();
  EXPECT_TRUE(manager->isNil());
}

}  // namespace
}  // namespace velkor::core
