/*
 * Runs whole chat sections inside a logged-in app and watches what comes out: rows, chat modules,
 * badges and notifications. A test usually stores chats in the chat service, makes a section,
 * activates it, and then puts events on the bus or calls the section. The order matters, because a
 * section builds its list when it is first activated. RecordingMain takes the main module's place
 * and passes activation on to the sections, while Notifications listens to the global events. Some
 * tests also read the log of requests kept by the node library to see what reached the backend.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QObject>
#include <QVariant>
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/notifications/notification_args.h"
#include "app/core/support/event_loop.h"
#include "app/core/support/log_capture.h"
#include "app/global/global_events.h"
#include "app/global/loader_deactivator.h"
#include "app/global/local_account_sensitive_settings.h"
#include "app/global/user_profile.h"
#include "app/modules/main/chat_section/chat_section_fixture.h"
#include "app/modules/main/chat_section/module.h"
#include "app/modules/main/module.h"
#include "app/modules/shared/value_error.h"
#include "app/modules/shared_models/model_log.h"
#include "app_service/service/chat/chat_events.h"
#include "app_service/service/chat/service.h"
#include "app_service/service/contacts/dto/contacts_args.h"
#include "app_service/service/contacts/service.h"
#include "app_service/service/message/message_events.h"
#include "libvelkor_testing.h"

namespace velkor::boot::test {
namespace {

using chat_section::ChatSectionModule;
using global::GlobalSingleton;
using Lines = std::vector<std::string>;

// The main module as a section sees it: records what the section tells it
// and hands dropped chat loaders to the section that owns them.
class RecordingMain final : public main_module::MainInterface {
 public:
  void chatSectionDidLoad() override { lines.push_back("loaded"); }
  void communitySectionDidLoad() override { lines.push_back("community loaded"); }
  // The section id is cut to four characters to keep the lines readable; expectations must cut it
  // the same way. The chat id is kept whole.
  void onActiveChatChange(const std::string& sectionId, const std::string& chatId) override {
    lines.push_back("active " + sectionId.substr(0, 4) + " " + chatId);
  }
  // Notes the drop and then passes it to the owning section, which turns off the row's loader
  // flag. Without this second half the rows would go on showing the chat as loaded. A call without
  // a section id leaves no line.
  void onDeactivateChatLoader(const std::string& sectionId, const std::string& chatId) override {
    if (sectionId.empty()) return;
    lines.push_back("unload " + chatId);
    if (const auto found = sections.find(sectionId); found != sections.end()) {
      found->second->onDeactivateChatLoader(chatId);
    }
  }
  // Keeps the last badge of a section and adds no line, so exact comparisons of `lines` are not
  // disturbed by badge updates.
  void onNotificationsUpdated(const std::string& sectionId, bool unread,
                              std::int64_t count) override {
    badges[sectionId] = {unread, count};
  }
  std::string getActiveSectionId() override { return activeSection; }
  // The new id is stored before the sections are told, so a section that asks for the active one
  // while handling the change gets the new answer. Every section is told, including the one being
  // left.
  void setActiveSectionById(const std::string& sectionId) override {
    activeSection = sectionId;
    lines.push_back("section " + sectionId.substr(0, 4));
    for (auto& [id, section] : sections) section->onActiveSectionChange(sectionId);
  }

  std::vector<std::string> lines;
  // Section id to its unread flag and its notification count.
  std::map<std::string, std::pair<bool, std::int64_t>> badges;
  // Plain pointers: the fixture owns the modules and enters each one here before loading it.
  std::map<std::string, ChatSectionModule*> sections;
  std::string activeSection;
};

// Hears the notification requests of GlobalEvents.
class Notifications : public qml::Bridged<Notifications> {
 public:
  // Built once and then shared. The names given to the slots here are the ones the connections in
  // watch() refer to.
  static const qml::BridgedType<Notifications>& bridgedType() {
    using B = qml::BridgedType<Notifications>;
    static const B type{
        "Notifications",
        qml::QObject::staticMetaObject(),
        {},
        {B::slot("message", &Notifications::message), B::slot("request", &Notifications::request)},
        {}};
    return type;
  }
  // Packs a notification into one line: title, text, community and section-active flags, chat,
  // chat-active flag, type, then one-to-one and group flags. "Ann|hello|01|key|1|7|10" is thus no
  // community, section active, chat active, type 7, a one-to-one chat. The section and message ids
  // are left out.
  void message(const std::string& title, const std::string& text, const std::string& /*section*/,
               bool community, bool sectionActive, const std::string& chat, bool chatActive,
               const std::string& /*messageId*/, int type, bool oneToOne, bool group) {
    lines.push_back(title + "|" + text + "|" + std::to_string(community) +
                    std::to_string(sectionActive) + "|" + chat + "|" + std::to_string(chatActive) +
                    "|" + std::to_string(type) + "|" + std::to_string(oneToOne) +
                    std::to_string(group));
  }
  void request(const std::string& title, const std::string& text, const std::string& /*section*/) {
    lines.push_back(title + "|" + text);
  }
  void watch() {
    const auto& events = GlobalSingleton::globalEvents();
    // The types in the signal's and the slot's signatures have to agree with each other and with
    // the C++ method. With a direct connection the slot runs inside the emit, so a test can call
    // take() right afterwards without running the event loop.
    qml::signalConnect(
        events,
        "showMessageNotification(QString,QString,QString,bool,bool,QString,bool,QString,int,bool,"
        "bool)",
        *this, "message(QString,QString,QString,bool,bool,QString,bool,QString,int,bool,bool)",
        qml::ConnectionType::Direct);
    qml::signalConnect(events, "showNewContactRequestNotification(QString,QString,QString)", *this,
                       "request(QString,QString,QString)", qml::ConnectionType::Direct);
  }
  // Swapping empties the list, so the next call returns just what was heard since.
  std::vector<std::string> take() {
    std::vector<std::string> out;
    out.swap(lines);
    return out;
  }
  std::vector<std::string> lines;
};

// Gets the key of a named test peer from the node library. The name goes into the request without
// escaping, so it has to be plain text without quotes. An answer that has no key gives an empty
// string.
std::string peerKey(const std::string& name) {
  const std::string act = R"({"peer":")" + name + R"(","act":"key"})";
  char* answer = VelkorTestPeerAct(act.c_str());
  const auto json = nlohmann::json::parse(answer);
  // The library hands over the C string, and the caller has to free it. The parsed JSON holds its
  // own copy by then.
  std::free(answer);
  return json.value("peer", std::string());
}

class ChatSectionModuleTest : public ChatSectionFixture<RecordingMain> {
 protected:
  void SetUp() override {
    ChatSectionFixture::SetUp();
    // A failed ASSERT in the base SetUp returns from that function alone, so without this check
    // the set-up here would go on after a failed login.
    if (HasFatalFailure()) return;
    notifications_->watch();
  }

  chat::ChatService& chats() { return services_->chatService; }
  // Hides the fixture's method to make the personal section the default. Each call makes and loads
  // another module, even for an id used before.
  ChatSectionModule& section(const std::string& id, bool isCommunity = false) {
    return ChatSectionFixture::section(id, isCommunity);
  }

  chat::ChatDto oneToOne(const std::string& key, std::int64_t unread = 0) {
    chat::ChatDto chat;
    chat.id = key;
    // A one-to-one chat is shown under the contact's name. A test checks that this text does not
    // reach the row.
    chat.name = "ignored";
    chat.chatType = chat::ChatType::OneToOne;
    chat.unviewedMessagesCount = unread;
    chat.active = true;
    return chat;
  }
  chat::ChatDto group(const std::string& id, const std::string& name) {
    chat::ChatDto chat;
    chat.id = id;
    chat.name = name;
    chat.chatType = chat::ChatType::PrivateGroupChat;
    // The user is the owner, which is where the row of a group takes its member role from.
    chat.members = {{pubKey_, true, chat::MemberRole::Owner}};
    chat.active = true;
    return chat;
  }
  // Shortens each row to six characters of its id, with "*" for the active one and "L" for a row
  // whose loader is on: "c2*L" is the chat on screen, "c0L" one shown earlier and still loaded.
  std::vector<std::string> rows(ChatSectionModule& module) {
    std::vector<std::string> out;
    for (const auto& row : module.chatsModel().items()) {
      out.push_back(row->id().substr(0, 6) + (row->active() ? "*" : "") +
                    (row->loaderActive() ? "L" : ""));
    }
    return out;
  }
  // Stores the records first and announces them afterwards, so a listener that turns to the
  // service while handling the event finds the new state.
  void emitChatUpdate(const std::vector<chat::ChatDto>& updated) {
    for (const auto& chat : updated) chats().updateOrAddChat(chat);
    auto args = std::make_shared<chat::ChatUpdateArgs>();
    args->chats = updated;
    bus().emit(chat::kEventChatUpdate, args);
  }

  std::shared_ptr<Notifications> notifications_ = qml::makeBridged<Notifications>();
};

// Only the chat shown has its parts made; another keeps its badge until it
// is shown, and then shows it.
TEST_F(ChatSectionModuleTest, AChatIsMadeWhenFirstShownWithTheBadgeItKeptMeanwhile) {
  const std::string alice = peerKey("alice");
  chats().updateOrAddChat(oneToOne(alice));
  chats().updateOrAddChat(group("g1", "Friends"));
  ChatSectionModule& personal = section(pubKey_);
  activate(pubKey_);
  // Each chat in the list has a module from the start; being built is a separate step. The first
  // chat becomes active on activation, and so it is the built one.
  ASSERT_EQ(personal.chatContentIds().size(), 2u);
  EXPECT_TRUE(personal.chatContentModule(alice)->isBuilt());
  chat_section::ChatContentModule& friends = *personal.chatContentModule("g1");
  EXPECT_FALSE(friends.isBuilt());

  chat::ChatDto mentioned = group("g1", "Friends");
  // Three unread messages with one mention: for a group the badge shows the mention, so 1 is
  // expected below and not 3.
  mentioned.unviewedMessagesCount = 3;
  mentioned.unviewedMentionsCount = 1;
  emitChatUpdate({mentioned});
  EXPECT_FALSE(friends.isBuilt());
  EXPECT_TRUE(friends.hasUnreadMessages());
  EXPECT_EQ(friends.notificationsCount(), 1);
  EXPECT_EQ(personal.chatsModel().getItemById("g1")->notificationsCount(), 1);

  personal.makeChatWithIdActive("g1");
  // The same module object is built in place, so the reference taken before stays good. Its view
  // starts with the badge that came in while it was not built.
  EXPECT_TRUE(friends.isBuilt());
  EXPECT_TRUE(friends.isActive());
  EXPECT_EQ(friends.view().chatDetails().getNotificationCount(), 1);
  EXPECT_TRUE(friends.view().chatDetails().getHasUnreadMessages());
  EXPECT_EQ(friends.view().chatDetails().getName(), "Friends");
  EXPECT_FALSE(personal.chatContentModule(alice)->isActive());
}

TEST_F(ChatSectionModuleTest, LoadsAtOnceAndBuildsItsListOnFirstActivation) {
  // Starts before the section is made, so that errors logged during loading are counted too.
  velkor::test::LogCapture logs;
  const std::string alice = peerKey("alice");
  chats().updateOrAddChat(oneToOne(alice, 2));
  chats().updateOrAddChat(group("g1", "Friends"));
  ChatSectionModule& personal = section(pubKey_);
  // Loading is finished without any activation, and the main module hears of it, but no rows exist
  // yet.
  EXPECT_TRUE(personal.isLoaded());
  EXPECT_EQ(main_.lines, (Lines{"loaded"}));
  EXPECT_TRUE(personal.chatsModel().items().empty());
  EXPECT_FALSE(personal.view().getChatsLoaded());

  // Before the build only the section badge follows.
  emitChatUpdate({oneToOne(alice, 3)});
  EXPECT_TRUE(personal.chatsModel().items().empty());
  // The unread flag reaches the section's badge although there is no row to carry it.
  EXPECT_TRUE(main_.badges[pubKey_].first);

  // Drops the "loaded" line, so the comparison below holds the activation alone.
  main_.lines.clear();
  activate(pubKey_);
  EXPECT_TRUE(personal.view().getChatsLoaded());
  // The first chat becomes active and gets its loader; the second has neither mark.
  EXPECT_EQ(rows(personal), (Lines{alice.substr(0, 6) + "*L", "g1"}));
  const auto first = personal.chatsModel().getItemById(alice);
  EXPECT_NE(first->name(), "ignored");  // the contact's name, not the record's
  EXPECT_TRUE(first->hasUnreadMessages());
  EXPECT_EQ(personal.chatContentIds().size(), 2u);
  EXPECT_TRUE(personal.chatContentModule(alice)->isActive());
  EXPECT_FALSE(personal.chatContentModule("g1")->isActive());
  EXPECT_EQ(personal.chatsModel().getItemById("g1")->memberRole(), chat::MemberRole::Owner);
  // One activation names the active chat twice. The comparison is exact, so a change in how often
  // the main module is told fails here.
  EXPECT_EQ(main_.lines, (Lines{"section " + pubKey_.substr(0, 4),
                                "active " + pubKey_.substr(0, 4) + " " + alice,
                                "active " + pubKey_.substr(0, 4) + " " + alice}));
  // The choice is also written to the settings, from which a later activation starts.
  EXPECT_EQ(GlobalSingleton::localAccountSensitiveSettings().getSectionLastOpenChat(pubKey_),
            alice);
  // The personal section's id is no community's: nothing looks it up as one.
  EXPECT_EQ(logs.count(logging::LogLevel::Error, {"requested community doesn't exists"}), 0);
  // The three operations the section leaves to the interface's default.
  chat_section::ChatSectionInterface& access = personal;
  // The controller answers this question; asked of the section through its interface, it throws.
  EXPECT_THROW((void)access.getActiveChatId(), shared::ValueError);
  EXPECT_THROW(access.onCommunityMuted(pubKey_, true), shared::ValueError);
  EXPECT_THROW((void)access.addNewChat(oneToOne(alice), false, bus(),
                                       personal.controller().chatBuildingServices(), false, false),
               shared::ValueError);

  // QML side of the view.
  auto* view = reinterpret_cast<QObject*>(personal.view().vptr());
  EXPECT_STREQ(view->metaObject()->className(), "View");
  EXPECT_TRUE(view->property("chatsLoaded").toBool());
  auto* model = view->property("model").value<QAbstractItemModel*>();
  ASSERT_NE(model, nullptr);
  // Watches the model until the test ends and aborts the run if a signal does not fit the rows.
  QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
  auto* active = view->property("activeItem").value<QObject*>();
  ASSERT_NE(active, nullptr);
  EXPECT_EQ(active->property("id").toString().toStdString(), alice);
  // The active item is one lasting object whose contents change, so the pointer fetched before
  // already shows the new chat.
  QMetaObject::invokeMethod(view, "setActiveItem", Q_ARG(QString, "g1"));
  EXPECT_EQ(active->property("name").toString(), "Friends");
  // Only the view announces the new active chat; the id read before is not kept.
  EXPECT_EQ(active->property("id").toString(), "g1");
  QString json;
  QMetaObject::invokeMethod(view, "getItemAsJson", Q_RETURN_ARG(QString, json),
                            Q_ARG(QString, QString("g1")));
  EXPECT_TRUE(json.startsWith("{\"itemId\":\"g1\"")) << json.toStdString();
  // Passing a chat module to QML takes two calls: the first names the chat, the second fetches the
  // object. Fetching uses up the name, so a second fetch gives null.
  QMetaObject::invokeMethod(view, "prepareChatContentModuleForChatId", Q_ARG(QString, "g1"));
  QVariant content;
  QMetaObject::invokeMethod(view, "getChatContentModule", Q_RETURN_ARG(QVariant, content));
  ASSERT_NE(content.value<QObject*>(), nullptr);
  QString contentChatId;
  QMetaObject::invokeMethod(content.value<QObject*>(), "getMyChatId",
                            Q_RETURN_ARG(QString, contentChatId));
  EXPECT_EQ(contentChatId, "g1");
  // Asked again without a new id: nothing.
  QVariant again;
  QMetaObject::invokeMethod(view, "getChatContentModule", Q_RETURN_ARG(QVariant, again));
  EXPECT_EQ(again.value<QObject*>(), nullptr);
}

// What the settings hold before activation, and which chat must be active after it.
struct WalkCase {
  const char* name;
  const char* remembered;  // "" none, "c3" a present chat, "gone" an absent one
  const char* activeAfter;
  bool recordKept;
};

class ChatSectionActivationWalk : public ChatSectionModuleTest,
                                  public ::testing::WithParamInterface<WalkCase> {};

TEST_P(ChatSectionActivationWalk, TheRememberedChatElseTheFirst) {
  const WalkCase& c = GetParam();
  for (int i = 0; i < 6; ++i) {
    chats().updateOrAddChat(group("c" + std::to_string(i), "Chat " + std::to_string(i)));
  }
  // Written before the section exists, since activation reads it to choose the chat.
  GlobalSingleton::localAccountSensitiveSettings().setSectionLastOpenChat(pubKey_, c.remembered);
  ChatSectionModule& personal = section(pubKey_);
  activate(pubKey_);
  EXPECT_EQ(personal.controller().getActiveChatId(), c.activeAfter);
  EXPECT_EQ(personal.chatsModel().getItemById(c.activeAfter)->active(), true);
  // The settings end up naming the chat really chosen, so an id that is no longer present is
  // replaced.
  EXPECT_EQ(GlobalSingleton::localAccountSensitiveSettings().getSectionLastOpenChat(pubKey_),
            c.activeAfter);
  (void)c.recordKept;
}

// "c3" is in the list and wins over the first row. "gone" is not, so c0, the first, is taken, just
// as when no chat is remembered.
INSTANTIATE_TEST_SUITE_P(Walks, ChatSectionActivationWalk,
                         ::testing::Values(WalkCase{"Remembered", "c3", "c3", true},
                                           WalkCase{"Absent", "gone", "c0", false},
                                           WalkCase{"None", "", "c0", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A notification or search result may show a section whose chats are not
// built yet: the chat's messages hold the message once the chat is made.
TEST_F(ChatSectionModuleTest, AMessageAskedForBeforeItsChatIsBuiltIsHeldForIt) {
  for (int i = 0; i < 3; ++i) {
    chats().updateOrAddChat(group("c" + std::to_string(i), "Chat " + std::to_string(i)));
  }
  ChatSectionModule& personal = section(pubKey_);
  // Sends the event that asks for a chat of this section, together with the message to jump to.
  const auto ask = [&](const std::string& chatId, const std::string& messageId) {
    auto jump = std::make_shared<core::MakeSectionChatActiveArgs>();
    jump->sectionId = pubKey_;
    jump->chatId = chatId;
    jump->messageId = messageId;
    bus().emit(core::kMakeSectionChatActive, jump);
  };
  // Answers the message a chat's list is waiting to jump to, or an empty string when no jump was
  // asked for.
  const auto held = [&](const std::string& chatId) {
    const auto& view = personal.chatContentModule(chatId)->messagesModule().view();
    return view.isJumpTargetAsked() ? view.jumpTargetId() : std::string();
  };
  // Sent before the first activation, when the chat has no module that could take the message. The
  // section has to keep it until then.
  ask("c2", "m-early");
  ASSERT_EQ(personal.chatContentModule("c2"), nullptr);
  activate(pubKey_);
  // The message goes to the chat it was meant for and not to c0, the first in the list.
  EXPECT_EQ(held("c2"), "m-early");
  EXPECT_EQ(held("c0"), "");

  // Built already: straight to the chat's messages, and held for no other.
  ask("c1", "m-late");
  EXPECT_EQ(held("c1"), "m-late");
  // Asking for a chat in a built section also makes that chat the active one.
  EXPECT_EQ(personal.controller().getActiveChatId(), "c1");
}

TEST_F(ChatSectionModuleTest, SixChatsUnloadTheFirstShown) {
  for (int i = 0; i < 6; ++i) {
    chats().updateOrAddChat(group("c" + std::to_string(i), "Chat " + std::to_string(i)));
  }
  ChatSectionModule& personal = section(pubKey_);
  activate(pubKey_);
  // Activation has already shown c0, so after this loop five different chats have been shown and
  // c0 is the latest. c5 will be the sixth.
  for (const char* id : {"c1", "c2", "c3", "c4", "c0"}) personal.setActiveItem(id);
  main_.lines.clear();
  // c0 was added first; showing it again did not move it.
  personal.setActiveItem("c5");
  // The order of first showing decides, not the latest use: c0 goes although it was on screen a
  // moment ago, and c1 stays.
  EXPECT_EQ(main_.lines.back(), "unload c0");
  EXPECT_FALSE(personal.chatsModel().getItemById("c0")->loaderActive());
  EXPECT_TRUE(personal.chatsModel().getItemById("c1")->loaderActive());
}

TEST_F(ChatSectionModuleTest, LeavingAnotherChatKeepsTheActiveOne) {
  for (int i = 0; i < 3; ++i) {
    chats().updateOrAddChat(group("c" + std::to_string(i), "Chat " + std::to_string(i)));
  }
  ChatSectionModule& personal = section(pubKey_);
  activate(pubKey_);
  // Moves away from c0, which keeps its loader; that is the "L" expected on its row below.
  personal.setActiveItem("c2");
  // One object serves for all the events here, with the id changed in between. That works because
  // each event is handled before emit returns.
  auto left = std::make_shared<chat::ChatArgs>();
  left->chatId = "c1";
  bus().emit(chat::kEventChannelLeft, left);
  EXPECT_EQ(rows(personal), (Lines{"c0L", "c2*L"}));
  EXPECT_EQ(personal.controller().getActiveChatId(), "c2");
  // Its chat module hears nothing any more and goes on a later turn.
  EXPECT_EQ(personal.chatContentModule("c1"), nullptr);
  // The module leaves the lookup at once, but the object is set aside and destroyed later, so code
  // still running in it while the event is handled does not lose it.
  EXPECT_EQ(personal.retiredChatContents().pending(), 1u);
  // waitFor runs the event loop, which the delayed deletion needs.
  EXPECT_TRUE(velkor::test::waitFor([&] { return personal.retiredChatContents().pending() == 0; }));

  // The active one going makes the first chat active.
  left->chatId = "c2";
  bus().emit(chat::kEventChannelLeft, left);
  // c2 was active and is gone, so the choice falls on the first remaining row.
  EXPECT_EQ(personal.controller().getActiveChatId(), "c0");
  // A chat of no section here changes nothing.
  left->chatId = "elsewhere";
  bus().emit(chat::kEventChannelLeft, left);
  EXPECT_EQ(rows(personal), (Lines{"c0*L"}));

  left->chatId = "c0";
  bus().emit(chat::kEventChannelLeft, left);
  // After the last chat leaves there is nothing to activate: the active item and the remembered
  // chat are both cleared, so neither names a chat that is gone.
  EXPECT_TRUE(personal.chatsModel().items().empty());
  EXPECT_EQ(personal.view().activeItem().getId(), "");
  EXPECT_EQ(GlobalSingleton::localAccountSensitiveSettings().getSectionLastOpenChat(pubKey_), "");
}

// One incoming message and the notification it must give. `expected` is the part of the line after
// the sender's name, in the form Notifications writes. "@alice" in it is replaced by the peer's
// key, which is known only at run time.
struct NotifyCase {
  const char* name;
  const char* chatId;  // "alice": the one-to-one chat
  const char* from;    // "me" or "alice"
  bool muted;
  common::ContentType contentType;
  const char* text;
  bool sectionActive;
  const char* expected;  // empty: no notification
};

class ChatSectionNotifications : public ChatSectionModuleTest,
                                 public ::testing::WithParamInterface<NotifyCase> {};

TEST_P(ChatSectionNotifications, OneRequestPerMessageOfSomeoneElse) {
  const NotifyCase& c = GetParam();
  const std::string alice = peerKey("alice");
  chats().updateOrAddChat(oneToOne(alice));
  // Second in the list, so the group is never the active chat in these cases; alice's chat is.
  chat::ChatDto friends = group("g1", "Friends");
  friends.muted = c.muted;
  chats().updateOrAddChat(friends);
  ChatSectionModule& personal = section(pubKey_);
  activate(pubKey_);
  // Sets the field directly and so does not tell the sections. Just the answer to "which section
  // is active" changes, while the list and the active chat remain as they were.
  if (!c.sectionActive) main_.activeSection = "wallet";
  const std::string chatId = std::string(c.chatId) == "alice" ? alice : c.chatId;

  message::MessageDto message;
  message.id = "m1";
  message.from = std::string(c.from) == "me" ? pubKey_ : alice;
  message.contentType = c.contentType;
  // Without words the message gets no parsed text at all, which is the state the sticker and the
  // uncaptioned image cases need.
  if (*c.text != '\0') {
    message::ParsedText paragraph;
    paragraph.type = "paragraph";
    message::ParsedText text;
    text.type = "";
    text.literal = c.text;
    paragraph.children.push_back(text);
    message.parsedText.push_back(paragraph);
  }
  auto args = std::make_shared<message::MessagesArgs>();
  args->sectionId = pubKey_;
  args->chatId = chatId;
  args->chatType = chats().getChatById(chatId).chatType;
  args->lastMessageTimestamp = 77;
  args->messages = {message};
  bus().emit(message::kEventNewMessageReceived, args);
  // The row takes the new time in every case, also for the user's own message and in a muted chat,
  // where no notification follows.
  EXPECT_EQ(personal.chatsModel().getItemById(chatId)->lastMessageTimestamp(), 77);
  const auto got = notifications_->take();
  if (*c.expected == '\0') {
    EXPECT_TRUE(got.empty());
  } else {
    ASSERT_EQ(got.size(), 1u);
    std::string expected = c.expected;
    const auto at = expected.find("@alice");
    // 6 is the length of "@alice".
    if (at != std::string::npos) expected.replace(at, 6, alice);
    // The title starts with the contact's name as the controller gives it, so the test compares
    // against that and not a fixed text.
    const std::string name = personal.controller().getContactDetails(alice).defaultDisplayName;
    EXPECT_EQ(got.front(), name + expected);
  }
}

// In "|hello|01|@alice|1|7|10" the title is the name alone; a group adds its own name in brackets
// and ends in 01. A sticker or an image without words shows a picture sign in place of the text,
// and a caption takes precedence over the sign. The user's own message and a muted chat give
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Messages, ChatSectionNotifications,
    ::testing::Values(
        NotifyCase{"OneToOne", "alice", "alice", false, common::ContentType::Message, "hello", true,
                   "|hello|01|@alice|1|7|10"},
        NotifyCase{"Group", "g1", "alice", false, common::ContentType::Message, "hi", true,
                   " (Friends)|hi|01|g1|0|7|01"},
        NotifyCase{"SectionNotShown", "g1", "alice", false, common::ContentType::Message, "hi",
                   false, " (Friends)|hi|00|g1|0|7|01"},
        NotifyCase{"Sticker", "g1", "alice", false, common::ContentType::Sticker, "", true,
                   " (Friends)|\U0001F5BC\U0000FE0F|01|g1|0|7|01"},
        NotifyCase{"ImageWithoutCaption", "g1", "alice", false, common::ContentType::Image, "",
                   true, " (Friends)|\U0001F5BC\U0000FE0F|01|g1|0|7|01"},
        NotifyCase{"ImageWithCaption", "g1", "alice", false, common::ContentType::Image, "look",
                   true, " (Friends)|look|01|g1|0|7|01"},
        NotifyCase{"Own", "g1", "me", false, common::ContentType::Message, "mine", true, ""},
        NotifyCase{"Muted", "g1", "alice", true, common::ContentType::Message, "shh", true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A group's change is notified as the chat list says it: the people by
// name, the user as "you", no "@" before anyone.
TEST_F(ChatSectionModuleTest, AGroupChangeIsNotifiedWithPlainNames) {
  const std::string alice = peerKey("alice");
  chats().updateOrAddChat(group("g1", "Friends"));
  section(pubKey_);
  activate(pubKey_);
  // Makes one node of parsed text. For a mention the literal is the public key, not a name.
  const auto node = [](std::string type, std::string literal) {
    message::ParsedText n;
    n.type = std::move(type);
    n.literal = std::move(literal);
    return n;
  };
  message::MessageDto change;
  change.id = "m1";
  change.from = alice;
  change.contentType = common::ContentType::SystemMessageGroup;
  message::ParsedText paragraph = node("paragraph", "");
  // The sentence reads "alice's key, added, own key"; both keys must come out as words a person
  // can read.
  paragraph.children = {node("mention", alice), node("", " added "), node("mention", pubKey_)};
  change.parsedText = {paragraph};
  auto args = std::make_shared<message::MessagesArgs>();
  args->sectionId = pubKey_;
  args->chatId = "g1";
  args->chatType = chat::ChatType::PrivateGroupChat;
  args->messages = {change};
  bus().emit(message::kEventNewMessageReceived, args);
  const auto got = notifications_->take();
  ASSERT_EQ(got.size(), 1u);
  // This makes a second section for the same id, just to look up the name. It comes after take(),
  // so nothing it does can add to the notifications counted above.
  const std::string name =
      section(pubKey_).controller().getContactDetails(alice).defaultDisplayName;
  EXPECT_NE(got.front().find("|" + name + " added you|"), std::string::npos) << got.front();
  EXPECT_EQ(got.front().find('@'), std::string::npos) << got.front();
}

TEST_F(ChatSectionModuleTest, OwnMessageFirstInABatchHidesNothing) {
  const std::string alice = peerKey("alice");
  chats().updateOrAddChat(group("g1", "Friends"));
  section(pubKey_);
  activate(pubKey_);
  message::MessageDto mine;
  mine.id = "m1";
  mine.from = pubKey_;
  message::MessageDto theirs;
  theirs.id = "m2";
  theirs.from = alice;
  message::MessageDto more = theirs;
  more.id = "m3";
  auto args = std::make_shared<message::MessagesArgs>();
  args->sectionId = pubKey_;
  args->chatId = "g1";
  args->chatType = chat::ChatType::PrivateGroupChat;
  // The user's own message stands first, so handling that gave up on the whole batch at that point
  // would show none. The two from alice must still give one notification each.
  args->messages = {mine, theirs, more};
  bus().emit(message::kEventNewMessageReceived, args);
  EXPECT_EQ(notifications_->take().size(), 2u);
  // The same messages addressed to another section: this one compares the section id and leaves
  // them alone.
  args->sectionId = "another section";
  bus().emit(message::kEventNewMessageReceived, args);
  EXPECT_TRUE(notifications_->take().empty());
}

TEST_F(ChatSectionModuleTest, BadgesRiseAndClearOnReading) {
  chats().updateOrAddChat(group("g1", "Friends"));
  ChatSectionModule& personal = section(pubKey_);
  activate(pubKey_);
  chat::ChatDto unread = group("g1", "Friends");
  // Four unread messages, one of them a mention. The row and the section both show 1 as the count
  // and use the unread flag for the rest.
  unread.unviewedMessagesCount = 4;
  unread.unviewedMentionsCount = 1;
  emitChatUpdate({unread});
  // The row is updated in place, so this pointer also shows the state after reading.
  const auto row = personal.chatsModel().getItemById("g1");
  EXPECT_TRUE(row->hasUnreadMessages());
  EXPECT_EQ(row->notificationsCount(), 1);
  EXPECT_EQ(personal.chatContentModule("g1")->notificationsCount(), 1);
  EXPECT_EQ(main_.badges[pubKey_], std::make_pair(true, std::int64_t{1}));

  auto read = std::make_shared<message::MessagesMarkedAsReadArgs>();
  read->chatId = "g1";
  // Marks the whole chat as read, which clears the row and the section's badge without a chat
  // update being sent.
  read->allMessagesMarked = true;
  bus().emit(message::kEventMessagesMarkedAsRead, read);
  EXPECT_FALSE(row->hasUnreadMessages());
  EXPECT_EQ(row->notificationsCount(), 0);
  EXPECT_EQ(main_.badges[pubKey_], std::make_pair(false, std::int64_t{0}));
}

// A chat's newest message with its words as the single text node of one paragraph. The time
// defaults to 0 for callers that do not care about it.
chat::LastMessage newest(const std::string& id, const std::string& from, const std::string& words,
                         common::ContentType type = common::ContentType::Message,
                         std::int64_t timestamp = 0) {
  chat::LastMessage message;
  message.id = id;
  message.from = from;
  message.contentType = type;
  message.timestamp = timestamp;
  message.parsedText = {{"paragraph", "", "", {{"", words, "", {}}}}};
  return message;
}

// The row's line follows the chat records: built with the list, then each
// update of the chat brings its newest message, whether new, edited or what
// is left after a deletion; its time is that message's, the chat's own once
// none is left.
TEST_F(ChatSectionModuleTest, ARowsLineFollowsTheChatsNewestMessage) {
  const std::string ann = peerKey("ann");
  chat::ChatDto friends = group("g1", "Friends");
  // Later than the message's 1000, so the check below can tell which of the two times the row
  // took.
  friends.timestamp = 5000;
  friends.lastMessage = newest("m1", ann, "hello **all**", common::ContentType::Message, 1000);
  chats().updateOrAddChat(friends);
  ChatSectionModule& personal = section(pubKey_);
  activate(pubKey_);
  const auto row = personal.chatsModel().getItemById("g1");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->lastMessage().text, "hello **all**");
  EXPECT_EQ(row->lastMessageTimestamp(), 1000);
  EXPECT_FALSE(row->lastMessage().fromMe);
  EXPECT_FALSE(row->lastMessage().senderName.empty());
  // The sender is shown by a name and not by the raw key.
  EXPECT_NE(row->lastMessage().senderName, ann);

  // Started after the list is built, so it hears the updates alone.
  shared_models::test::ModelLog log(personal.chatsModel());
  // The role numbers of the line's text, content type, sender and own-message flag. An update
  // sends other signals too, for badges and the time, so lines are counted by this ending.
  const std::string lineRoles = " 284 285 286 287";
  auto lineAnnounced = [&] {
    const auto lines = log.take();
    return std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.size() > lineRoles.size() &&
             line.compare(line.size() - lineRoles.size(), lineRoles.size(), lineRoles) == 0;
    });
  };
  // A newest message and what the row must show once the chat record carries it.
  struct Step {
    const char* what;
    chat::LastMessage message;
    std::string text;
    bool fromMe;
    common::ContentType type;
    std::int64_t time;
  };
  using common::ContentType;
  // Each step differs from the one before, so each must announce the line exactly once. A deletion
  // looks like any update: the record simply carries an older message, and the time goes back from
  // 2000 to 1000. With no message left the time is the chat's own 5000.
  const std::vector<Step> steps{
      {"one's own new message", newest("m2", pubKey_, "mine", ContentType::Message, 2000), "mine",
       true, ContentType::Message, 2000},
      {"it edited", newest("m2", pubKey_, "mine, edited", ContentType::Message, 2000),
       "mine, edited", true, ContentType::Message, 2000},
      {"it deleted: the one before", newest("m1", ann, "hello **all**", ContentType::Message, 1000),
       "hello **all**", false, ContentType::Message, 1000},
      {"a sticker", newest("m3", ann, "", ContentType::Sticker, 3000), "", false,
       ContentType::Sticker, 3000},
      {"every message gone", chat::LastMessage{}, "", false, ContentType::Unknown, 5000},
  };
  for (const Step& step : steps) {
    friends.lastMessage = step.message;
    emitChatUpdate({friends});
    EXPECT_EQ(row->lastMessage().text, step.text) << step.what;
    EXPECT_EQ(row->lastMessage().fromMe, step.fromMe) << step.what;
    EXPECT_EQ(row->lastMessage().contentType, step.type) << step.what;
    EXPECT_EQ(row->lastMessageTimestamp(), step.time) << step.what;
    EXPECT_EQ(lineAnnounced(), 1) << step.what;
  }
  // The same record again: nothing new to show.
  emitChatUpdate({friends});
  // The line is compared before it is announced, so an update that leaves the newest message alone
  // does not redraw it.
  EXPECT_EQ(lineAnnounced(), 0);
}

TEST_F(ChatSectionModuleTest, AChatStartedBySomeoneElseCountsInTheSectionBadgeLikeAnyOther) {
  ChatSectionModule& personal = section(pubKey_);
  activate(pubKey_);
  const std::string stranger = peerKey("stranger");
  const std::string friendKey = peerKey("friend");
  auto mentioned = [&](const std::string& key) {
    // One unread message that also counts as a mention, which is what raises the section's count.
    chat::ChatDto chat = oneToOne(key, 1);
    chat.unviewedMentionsCount = 1;
    return chat;
  };

  // A new peer's first message starts the chat: its row comes with the counts.
  emitChatUpdate({mentioned(stranger)});
  // The chat was unknown to the section until this update, so the row has to be made with the
  // counts already in it; no second update comes to bring them.
  ASSERT_NE(personal.chatsModel().getItemById(stranger), nullptr);
  EXPECT_EQ(personal.chatsModel().getItemById(stranger)->notificationsCount(), 1);
  EXPECT_EQ(main_.badges[pubKey_], std::make_pair(true, std::int64_t{1}));

  // The same message into a chat the person started.
  personal.createOneToOneChat("", friendKey, "");
  // Here the row exists before the message, so the counts reach it as a change and not on
  // creation.
  ASSERT_NE(personal.chatsModel().getItemById(friendKey), nullptr);
  emitChatUpdate({mentioned(friendKey)});
  // The section's count is the sum over its chats, 1 from the stranger and 1 from the friend,
  // whichever way each chat began.
  EXPECT_EQ(main_.badges[pubKey_], std::make_pair(true, std::int64_t{2}));
}

TEST_F(ChatSectionModuleTest, CategoryEventsOnACommunityChannelGroup) {
  chat::ChannelGroupDto community;
  community.id = "0xc0ffee";
  community.channelGroupType = chat::ChannelGroupType::community;
  community.memberRole = chat::MemberRole::Admin;
  // Id, name and position: Alpha is 0 and Beta 1.
  community.categories = {{"A", "Alpha", 0}, {"B", "Beta", 1}};
  chat::ChatDto x;
  x.id = "0xc0ffeex";
  x.name = "x";
  x.chatType = chat::ChatType::CommunityChat;
  x.communityId = community.id;
  x.categoryId = "B";
  chat::ChatDto y = x;
  y.id = "0xc0ffeey";
  y.name = "y";
  y.categoryId = "";
  // The user is listed in this channel without a role of its own, so the row has to take Admin
  // from the group.
  y.members = {{pubKey_, true, chat::MemberRole::None}};
  community.chats = {x, y};
  // Must come before section(), which loads the group from the service by its id.
  chats().updateOrAddChannelGroup(community, true);
  ChatSectionModule& channels = section(community.id, true);
  EXPECT_EQ(main_.lines, (Lines{"community loaded"}));
  activate(community.id);
  std::vector<std::string> ids;
  for (const auto& row : channels.chatsModel().items()) ids.push_back(row->id());
  // Headers come in the order of their positions, x sits below its header B, and y, which has no
  // category, comes last.
  EXPECT_EQ(ids, (Lines{"A", "B", x.id, y.id}));
  // A chat carries a copy of its header's position, 1 for Beta, and -1 when it has no category.
  EXPECT_EQ(channels.chatsModel().getItemById(x.id)->categoryPosition(), 1);
  EXPECT_EQ(channels.chatsModel().getItemById(y.id)->categoryPosition(), -1);
  EXPECT_EQ(channels.chatsModel().getItemById(y.id)->memberRole(), chat::MemberRole::Admin);

  // Muting a category reaches the header and its chats; y lies outside and stays as it was.
  channels.onCategoryMuted("B");
  EXPECT_TRUE(channels.chatsModel().getItemById("B")->muted());
  EXPECT_TRUE(channels.chatsModel().getItemById(x.id)->muted());
  EXPECT_FALSE(channels.chatsModel().getItemById(y.id)->muted());

  chat::ChatDto moved = y;
  moved.categoryId = "C";
  // Adds the header and moves the chats passed along into it: y takes category C and its position
  // 2.
  channels.onCommunityCategoryCreated({"C", "Gamma", 2}, {moved}, community.id);
  EXPECT_EQ(channels.chatsModel().getItemById(y.id)->categoryId(), "C");
  EXPECT_EQ(channels.chatsModel().getItemById(y.id)->categoryPosition(), 2);
  const int count = channels.chatsModel().getCount();
  channels.onCommunityCategoryCreated({"C", "Gamma", 2}, {moved}, community.id);
  // The same event a second time finds the header already there and adds no row.
  EXPECT_EQ(channels.chatsModel().getCount(), count);

  // A channel whose category header is gone stays listed, without category.
  chat::ChatDto orphan = x;
  orphan.id = "0xc0ffeez";
  orphan.categoryId = "nowhere";
  emitChatUpdate({orphan});
  ASSERT_NE(channels.chatsModel().getItemById(orphan.id), nullptr);
  EXPECT_EQ(channels.chatsModel().getItemById(orphan.id)->categoryId(), "");

  // The personal section never takes a community's chat.
  EXPECT_EQ(
      channels.addOrUpdateChat(oneToOne(peerKey("bob")), false, channels.controller().events(),
                               channels.controller().chatBuildingServices(), true, true),
      nullptr);
}

TEST_F(ChatSectionModuleTest, ContactRequestsAndContactChanges) {
  ChatSectionModule& personal = section(pubKey_);
  activate(pubKey_);
  const std::string bob = peerKey("bob");
  // bob has asked to be a contact; the user has not answered.
  contacts::ContactsDto asking;
  asking.id = bob;
  asking.displayName = "Bob";
  // Set alone, this makes a pending request. A contact needs `added` as well, as with Carol
  // further down.
  asking.hasAddedUs = true;
  services_->contactsService.saveContact(asking);
  auto updated = std::make_shared<contacts::ContactArgs>();
  updated->contactId = bob;
  bus().emit(contacts::kEventContactUpdated, updated);
  // The event carries just the id; the section looks the contact up in the service, which is why
  // it was saved first.
  EXPECT_EQ(personal.view().contactRequestsModel().getItemIds(), (Lines{bob}));
  const contacts::ContactDetails details = personal.controller().getContactDetails(bob);
  EXPECT_EQ(notifications_->take(),
            (Lines{"New contact request|" + details.defaultDisplayName + " added you as contact"}));
  // Told again: no second row and no second notification.
  bus().emit(contacts::kEventContactUpdated, updated);
  EXPECT_EQ(personal.view().contactRequestsModel().getCount(), 1);
  EXPECT_TRUE(notifications_->take().empty());

  // Answering all asks the backend once per request, with no request id.
  VelkorTestRecordRequests(1);
  // Clears what was logged earlier, so the search below sees just the requests of the next call.
  VelkorTestClearRequestLog();
  personal.acceptAllContactRequests();
  char* log = VelkorTestRequestLog();
  EXPECT_NE(std::string(log).find("acceptLatestContactRequestForContact"), std::string::npos);
  // The log is a C string that the caller has to free; the search above worked on a copy.
  std::free(log);
  // Recording is a switch in the library and not part of the fixture, so it is turned off here for
  // whatever runs next.
  VelkorTestRecordRequests(0);

  auto blocked = std::make_shared<contacts::ContactArgs>();
  blocked->contactId = bob;
  bus().emit(contacts::kEventContactBlocked, blocked);
  // Blocking someone also takes their open request off the list.
  EXPECT_EQ(personal.view().contactRequestsModel().getCount(), 0);

  // The contacts list, asked twice, names each contact once.
  contacts::ContactsDto mutual;
  mutual.id = peerKey("carol");
  mutual.displayName = "Carol";
  mutual.added = true;
  mutual.hasAddedUs = true;
  services_->contactsService.saveContact(mutual);
  personal.initListOfMyContacts("");
  // bob is saved too but is not listed: he is no mutual contact, and he has been blocked.
  EXPECT_EQ(personal.view().listOfMyContacts().getItemIds(), (Lines{mutual.id}));
  personal.initListOfMyContacts("");
  EXPECT_EQ(personal.view().listOfMyContacts().getItemIds(), (Lines{mutual.id}));
  personal.clearListOfMyContacts();
  EXPECT_EQ(personal.view().listOfMyContacts().getCount(), 0);
}

TEST_F(ChatSectionModuleTest, GroupCommandsReachTheBackendAndBadKeyListsDoNot) {
  ChatSectionModule& personal = section(pubKey_);
  activate(pubKey_);
  const std::string bob = peerKey("bob");
  VelkorTestRecordRequests(1);
  VelkorTestClearRequestLog();
  // The member list is JSON text. When it cannot be parsed, the command stops before any request
  // goes out, and no group is made.
  personal.createGroupChat("", "Team", "not json");
  char* log = VelkorTestRequestLog();
  EXPECT_EQ(std::string(log).find("createGroupChat"), std::string::npos);
  std::free(log);

  // A proper list is an array of public keys, here with one entry.
  personal.createGroupChat("", "Team", "[\"" + bob + "\"]");
  log = VelkorTestRequestLog();
  EXPECT_NE(std::string(log).find("createGroupChat"), std::string::npos);
  std::free(log);
  VelkorTestRecordRequests(0);
  // The new group is listed and active at once.
  const std::string active = personal.controller().getActiveChatId();
  // An assertion that ends the test, since the lookups below need a listed chat.
  ASSERT_FALSE(active.empty());
  EXPECT_EQ(personal.chatsModel().getItemById(active)->name(), "Team");
  // One module for one group: the refused attempt left nothing behind.
  EXPECT_EQ(personal.chatContentIds().size(), 1u);

  personal.renameGroupChat(active, "Crew");
  // The row has the new name as soon as the call returns, without an event from the test.
  EXPECT_EQ(personal.chatsModel().getItemById(active)->name(), "Crew");
}

}  // namespace
}  // namespace velkor::boot::test
