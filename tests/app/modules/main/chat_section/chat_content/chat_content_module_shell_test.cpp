#include <gtest/gtest.h>
#include <libvelkor.h>
#include <stdlib.h>

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QObject>
#include <QQmlContext>
#include <QSignalSpy>
#include <QUrl>
#include <QVariant>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/boot/app_controller_fixture.h"
#include "app/core/eventemitter/unique_uuid_event_emitter.h"
#include "app/core/notifications/notification_args.h"
#include "app/core/support/event_loop.h"
#include "app/core/support/log_capture.h"
#include "app/global/user_profile.h"
#include "app/modules/main/chat_section/chat_content/module.h"
#include "app/modules/main/chat_section/item.h"
#include "app/modules/main/module.h"
#include "app/modules/shared/value_error.h"
#include "app_service/service/chat/chat_events.h"
#include "app_service/service/chat/service.h"
#include "app_service/service/community/community_events.h"
#include "app_service/service/contacts/dto/contacts_args.h"
#include "app_service/service/contacts/service.h"
#include "app_service/service/gif/service.h"
#include "app_service/service/mailservers/service.h"
#include "app_service/service/message/message_events.h"
#include "app_service/service/message/service.h"
#include "entry/signal_target.h"
#include "libvelkor_testing.h"
#include "support/reads_mailbox.h"
#include "support/slot_call.h"

using velkor::test::callSlot;

namespace velkor::boot::test {
namespace {

namespace fs = std::filesystem;
using chat_section::ChatContentModule;
using global::GlobalSingleton;
using Json = nlohmann::ordered_json;
using velkor::test::waitFor;

Json takeJson(char* text) {
  const std::string copy = text == nullptr ? std::string() : std::string(text);
  Free(text);
  return Json::parse(copy, nullptr, false);
}

Json peerAct(const Json& action) { return takeJson(VelkorTestPeerAct(action.dump().c_str())); }

// The section as a chat sees it: counts the loaded reports.
class CountingSection final : public chat_section::ChatSectionInterface {
 public:
  void chatContentDidLoad() override { ++loaded; }
  int loaded = 0;
};

QObject* qtObject(const qml::QObject& object) { return reinterpret_cast<QObject*>(object.vptr()); }

class ChatContentModuleTest : public AppControllerTest {
 protected:
  void SetUp() override {
    fs::create_directories(relay_.path());
    fs::permissions(relay_.path(), fs::perms::owner_all, fs::perm_options::replace);
    ::setenv("VELKOR_RELAY_DIR", relay_.str().c_str(), 1);
    AppControllerTest::SetUp();
    startAndLogIn();
    main_module::Module& app = dynamic_cast<main_module::Module&>(controller_->mainModule());
    ASSERT_TRUE(waitFor([&] { return app.view().getSectionsLoaded(); }));
    services_.emplace(app.controller().sectionServices());
    // Only the chats of the test hear the bus.
    app.dispose();
    me_ = GlobalSingleton::userProfile().getPubKey();
    // As the program: the library's signals reach the bus.
    entry::signalsManagerTarget().set(foundation_->signalsManager().vptr());
    entry::setupRemoteSignalsHandling();
  }
  void TearDown() override {
    for (auto& module : modules_) module->dispose();
    modules_.clear();
    entry::signalsManagerTarget().clear();
    VelkorTestFlushSignals();
    velkor::test::drainEvents();
    AppControllerTest::TearDown();
    ::unsetenv("VELKOR_RELAY_DIR");
  }

  chat::ChatService& chats() { return services_->chatService; }
  message::MessageService& messages() { return services_->messageService; }

  // A one-to-one chat with a generated peer, `count` messages long (every
  // third one the user's own).
  std::string generatedChat(int count) {
    const Json made =
        takeJson(VelkorTestGenerateChats(Json{{"chats", 1}, {"messages", count}}.dump().c_str()));
    const std::string id = made["chats"][0].value("id", "");
    chat::ChatDto chat;
    chat.id = id;
    chat.name = id;
    chat.chatType = chat::ChatType::OneToOne;
    chat.active = true;
    chats().updateOrAddChat(chat);
    return id;
  }
  // Every message id of the chat, newest first.
  static std::vector<std::string> idsOf(const std::string& chatId, int count) {
    std::vector<std::string> ids;
    const Json page = backendResult("zuvoext_chatMessages", Json::array({chatId, "", count}));
    for (const auto& m : page["messages"]) {
      ids.push_back(m.value("id", ""));
    }
    return ids;
  }

  chat_section::ChatBuildingServices buildingServices() {
    return {services_->settingsService,  services_->nodeConfigurationService,
            services_->contactsService,  services_->chatService,
            services_->communityService, services_->messageService,
            services_->gifService,       services_->mailserversService};
  }
  ChatContentModule& open(const std::string& chatId) {
    const chat_section::ChatBuildingServices building = buildingServices();
    modules_.push_back(std::make_unique<ChatContentModule>(section_, services_->events, me_, chatId,
                                                           false, false, building));
    ChatContentModule& module = *modules_.back();
    chat_section::ChatSectionItem::Fields fields;
    fields.id = chatId;
    fields.name = "as listed";
    fields.type = static_cast<std::int64_t>(chat::ChatType::OneToOne);
    module.load(*chat_section::initItem(fields));
    return module;
  }
  // Opens the chat as the section would: active, first page asked for.
  ChatContentModule& openAndPage(const std::string& chatId) {
    ChatContentModule& module = open(chatId);
    module.onMadeActive();
    messages().asyncLoadInitialMessagesForChat(chatId);
    EXPECT_TRUE(waitFor([&] { return !module.messagesModule().view().isLoading(); }));
    return module;
  }
  // Reads the mailbox (and hands on what it caused) until the condition holds.
  static bool receives(const std::function<bool()>& condition) {
    return velkor::test::readsMailboxUntil(condition, 10000);
  }
  static std::vector<std::string> rowIds(ChatContentModule& module) {
    std::vector<std::string> ids;
    for (const auto& row : module.messagesModule().view().model().items()) ids.push_back(row->id());
    return ids;
  }
  static shared_models::MessageModelItemPtr row(ChatContentModule& module, const std::string& id) {
    return module.messagesModule().view().model().getItemWithMessageId(id);
  }

  std::optional<main_module::SectionBuildingServices> services_;
  CountingSection section_;
  std::vector<std::unique_ptr<ChatContentModule>> modules_;
  std::string me_;
  velkor::test::TempDir relay_{"velkor-chat-relay"};
};

TEST_F(ChatContentModuleTest, LoadsOnceThenPagesTheChatInUnderTheLoadingRule) {
  const std::string chatId = generatedChat(60);
  ChatContentModule& module = open(chatId);
  EXPECT_EQ(section_.loaded, 1);
  EXPECT_TRUE(module.isLoaded());
  module.viewDidLoad();
  EXPECT_EQ(section_.loaded, 1);
  // Before any page: the two synthetic rows, the partner named in the head row.
  EXPECT_EQ(rowIds(module), (std::vector<std::string>{"fetch-more_messages-message-id",
                                                      "chat-identifier-message-id"}));
  EXPECT_EQ(row(module, "chat-identifier-message-id")->senderDisplayName(), "Peer 1");
  EXPECT_EQ(module.view().chatDetails().getName(), "Peer 1");
  // The one operation the message list leaves to its interface's default.
  chat_section::MessagesInterface& messageList = module.messagesModule();
  EXPECT_THROW((void)messageList.didIJoinedChat(), shared::ValueError);

  auto& view = module.messagesModule().view();
  QSignalSpy loading(qtObject(view), SIGNAL(loadingChanged()));
  module.onMadeActive();
  EXPECT_TRUE(view.isLoading());  // no page and no first-unseen answer yet
  messages().asyncLoadInitialMessagesForChat(chatId);
  ASSERT_TRUE(waitFor([&] { return module.messagesModule().isInitialMessagesLoaded(); }));
  ASSERT_TRUE(waitFor([&] { return !view.isLoading(); }));
  EXPECT_GE(loading.count(), 2);

  const auto ids = rowIds(module);
  // 20 messages, the marker above the oldest unseen one, the two synthetic rows last.
  EXPECT_EQ(ids.size(), 23u);
  EXPECT_EQ(ids[ids.size() - 2], "fetch-more_messages-message-id");
  EXPECT_EQ(ids.back(), "chat-identifier-message-id");
  EXPECT_NE(view.model().newMessagesMarkerIndex(), -1);
  EXPECT_TRUE(module.view().chatDetails().isActive());

  // The QML side: the chat's view hands out the message list's view.
  QObject* content = qtObject(module.view());
  EXPECT_STREQ(content->metaObject()->className(), "View");
  auto* messagesView = content->property("messagesModule").value<QObject*>();
  ASSERT_EQ(messagesView, qtObject(view));
  auto* model = messagesView->property("model").value<QAbstractItemModel*>();
  ASSERT_NE(model, nullptr);
  QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
  EXPECT_EQ(model->rowCount(), 23);
  auto* details = content->property("chatDetails").value<QObject*>();
  ASSERT_NE(details, nullptr);
  EXPECT_EQ(details->property("name").toString(), "Peer 1");
  QString json;
  QMetaObject::invokeMethod(messagesView, "getMessageByIdAsJson", Q_RETURN_ARG(QString, json),
                            Q_ARG(QString, QString("not loaded")));
  EXPECT_TRUE(json.isEmpty());
  QMetaObject::invokeMethod(messagesView, "getMessageByIndexAsJson", Q_RETURN_ARG(QString, json),
                            Q_ARG(int, 23));
  EXPECT_TRUE(json.isEmpty());
  QMetaObject::invokeMethod(messagesView, "getMessageByIndexAsJson", Q_RETURN_ARG(QString, json),
                            Q_ARG(int, 0));
  EXPECT_EQ(Json::parse(json.toStdString()).size(), 45u);
}

// A chat's list is made when the chat is first shown; a first page read
// before then (a community's channels read as it is joined) went to no list,
// and the list made reads it again.
TEST_F(ChatContentModuleTest, AListMadeLateReadsTheFirstPageThatCameBeforeIt) {
  const std::string chatId = generatedChat(5);
  messages().asyncLoadInitialMessagesForChat(chatId);
  ASSERT_TRUE(waitFor([&] {
    return messages().isChatCursorInitialized(chatId) &&
           !messages().initOrGetMessageCursor(chatId)->isPending();
  }));
  ChatContentModule& module = open(chatId);
  EXPECT_FALSE(module.isBuilt());
  EXPECT_TRUE(module.isLoaded());
  EXPECT_EQ(section_.loaded, 1);

  module.onMadeActive();
  EXPECT_TRUE(module.isBuilt());
  messages().asyncLoadInitialMessagesForChat(chatId);
  ASSERT_TRUE(waitFor([&] { return module.messagesModule().isInitialMessagesLoaded(); }));
  std::vector<std::string> shown = rowIds(module);
  std::sort(shown.begin(), shown.end());
  for (const std::string& id : idsOf(chatId, 5))
    EXPECT_TRUE(std::binary_search(shown.begin(), shown.end(), id)) << id;
  EXPECT_EQ(module.view().chatDetails().getName(), "Peer 1");
  EXPECT_EQ(section_.loaded, 1);
}

// What the screen does once the person has read the open chat to its end.
TEST_F(ChatContentModuleTest, ReadToItsEndTheChatIsSeenAndTheScreenDropsItsMarker) {
  const std::string chatId = generatedChat(30);
  ChatContentModule& module = openAndPage(chatId);
  auto& view = module.messagesModule().view();
  ASSERT_NE(view.model().newMessagesMarkerIndex(), -1);

  QObject* content = qtObject(module.view());
  QMetaObject::invokeMethod(content, "markAllMessagesRead");
  ASSERT_TRUE(waitFor([&] {
    for (const auto& item : view.model().items()) {
      if (item->contentType() == common::ContentType::Message && !item->seen()) return false;
    }
    return true;
  }));
  // Seen marks alone leave the marker where it stood.
  EXPECT_NE(view.model().newMessagesMarkerIndex(), -1);
  QMetaObject::invokeMethod(qtObject(view), "removeNewMessagesMarker");
  EXPECT_EQ(view.model().newMessagesMarkerIndex(), -1);
  // An older page does not bring it back.
  module.messagesModule().loadMoreMessages();
  ASSERT_TRUE(waitFor([&] { return !view.isLoading(); }));
  EXPECT_EQ(view.model().newMessagesMarkerIndex(), -1);
}

// Fetching older messages says that it is on its way and then what came of
// it: how many older ones, or why none could be fetched. The fetch row of a
// one-to-one chat stays for another try.
TEST_F(ChatContentModuleTest, FetchingOlderMessagesEndsWithWhatCameOfIt) {
  const std::string chatId = generatedChat(5);
  ChatContentModule& module = openAndPage(chatId);
  auto& view = module.messagesModule().view();
  using Messages = chat_section::MessagesModule;
  ASSERT_NE(row(module, Messages::kFetchMoreMessagesId), nullptr);
  EXPECT_EQ(view.olderMessagesFound(), -1);
  QSignalSpy changes(qtObject(view), SIGNAL(olderMessagesFetchChanged()));
  QMetaObject::invokeMethod(qtObject(view), "requestMoreMessages");
  EXPECT_TRUE(view.isFetchingOlderMessages());
  ASSERT_TRUE(waitFor([&] { return !view.isFetchingOlderMessages(); }));
  // The stand-in's history nodes hold nothing older.
  EXPECT_EQ(view.olderMessagesFound(), 0);
  EXPECT_EQ(view.olderMessagesError(), "");
  EXPECT_EQ(changes.count(), 2);
  EXPECT_NE(row(module, Messages::kFetchMoreMessagesId), nullptr);

  QMetaObject::invokeMethod(qtObject(view), "requestMoreMessages");
  auto failed = std::make_shared<mailservers::MailserverSyncedArgs>();
  failed->chatId = chatId;
  failed->error = "the history nodes did not answer";
  services_->events.emit(mailservers::kEventMailserverSynced, failed);
  EXPECT_FALSE(view.isFetchingOlderMessages());
  EXPECT_EQ(view.olderMessagesError(), "the history nodes did not answer");
  EXPECT_EQ(view.olderMessagesFound(), -1);
  EXPECT_NE(row(module, Messages::kFetchMoreMessagesId), nullptr);
  // The real answer of that request, coming later, is taken as it is.
  ASSERT_TRUE(waitFor([&] { return view.olderMessagesFound() == 0; }));
}

// The message list's signals, slots and properties in the order screens rely
// on; the screen's own marker slot comes after them.
TEST_F(ChatContentModuleTest, TheMessageListDeclaresItsContractInOrder) {
  const QMetaObject* meta = qtObject(open(generatedChat(1)).messagesModule().view())->metaObject();
  const auto names = [&](QMetaMethod::MethodType type) {
    std::vector<std::string> found;
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
      if (meta->method(i).methodType() == type)
        found.push_back(meta->method(i).name().toStdString());
    }
    return found;
  };
  std::vector<std::string> properties;
  for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
    properties.emplace_back(meta->property(i).name());
  }
  using Names = std::vector<std::string>;
  EXPECT_EQ(names(QMetaMethod::Signal),
            (Names{"messageSuccessfullySent", "sendingMessageFailed", "linkPreviewDataWasReceived",
                   "switchToMessage", "scrollToMessage", "messageSearchOngoingChanged",
                   "amIChatAdminChanged", "isPinMessageAllowedForMembersChanged",
                   "chatColorChanged", "chatIconChanged", "chatTypeChanged", "loadingChanged",
                   "olderMessagesFetchChanged", "jumpTargetChanged"}));
  EXPECT_EQ(names(QMetaMethod::Slot), (Names{"getModel",
                                             "toggleReaction",
                                             "pinMessage",
                                             "unpinMessage",
                                             "getMessageByIdAsJson",
                                             "getMessageByIndexAsJson",
                                             "getSectionId",
                                             "getChatId",
                                             "getNumberOfPinnedMessages",
                                             "loadMoreMessages",
                                             "deleteMessage",
                                             "setEditModeOn",
                                             "setEditModeOff",
                                             "editMessage",
                                             "getLinkPreviewData",
                                             "onPreviewDataLoaded",
                                             "requestMoreMessages",
                                             "fillGaps",
                                             "leaveChat",
                                             "jumpToMessage",
                                             "setEditModeOnAndScrollToLastMessage",
                                             "resendMessage",
                                             "getMessageSearchOngoing",
                                             "addNewMessagesMarker",
                                             "getAmIChatAdmin",
                                             "getIsPinMessageAllowedForMembers",
                                             "getChatColor",
                                             "getChatIcon",
                                             "getChatType",
                                             "isLoading",
                                             "firstUnseenMentionMessageId",
                                             "removeNewMessagesMarker",
                                             "isFetchingOlderMessages",
                                             "olderMessagesFound",
                                             "olderMessagesError",
                                             "jumpTargetId",
                                             "jumpTargetIndex",
                                             "isJumpTargetMissing",
                                             "isJumpTargetAsked",
                                             "landedMessageId",
                                             "jumpTargetShown",
                                             "forgetJumpTarget"}));
  EXPECT_EQ(properties,
            (Names{"model", "messageSearchOngoing", "amIChatAdmin", "isPinMessageAllowedForMembers",
                   "chatColor", "chatIcon", "chatType", "loading", "fetchingOlderMessages",
                   "olderMessagesFound", "olderMessagesError", "jumpTargetId", "jumpTargetMissing",
                   "jumpTargetAsked", "landedMessageId"}));
}

TEST_F(ChatContentModuleTest, ScrollsToAMessagePagesBackAndGivesUpOnOneNoPageHolds) {
  const std::string chatId = generatedChat(130);
  const auto all = idsOf(chatId, 130);
  ASSERT_EQ(all.size(), 130u);
  ChatContentModule& module = openAndPage(chatId);
  auto& view = module.messagesModule().view();
  QSignalSpy scrolled(qtObject(view), SIGNAL(scrollToMessage(int)));

  // Three pages back from the first page of 20.
  const std::string target = all[90];
  QMetaObject::invokeMethod(qtObject(view), "jumpToMessage",
                            Q_ARG(QString, QString::fromStdString(target)));
  EXPECT_TRUE(view.getMessageSearchOngoing());
  // Held for the list from the start, with no row while its page is away.
  EXPECT_EQ(view.jumpTargetId(), target);
  EXPECT_EQ(view.jumpTargetIndex(), -1);
  ASSERT_TRUE(waitFor([&] { return scrolled.count() == 1; }, 15000));
  const int at = scrolled.at(0).at(0).toInt();
  EXPECT_EQ(view.model().items().at(static_cast<std::size_t>(at))->id(), target);
  EXPECT_EQ(view.jumpTargetIndex(), at);
  EXPECT_FALSE(view.isJumpTargetMissing());
  EXPECT_FALSE(view.getMessageSearchOngoing());
  EXPECT_FALSE(view.isLoading());
  EXPECT_EQ(module.messagesModule().controller().loadingMessagesPerPageFactor(), 1);

  // One no page holds: the search pages to the end and then stops.
  callSlot(view, "jumpToMessage", "no-such-message");
  ASSERT_TRUE(waitFor([&] { return !view.getMessageSearchOngoing(); }, 15000));
  EXPECT_EQ(scrolled.count(), 1);
  EXPECT_FALSE(view.isLoading());
  EXPECT_EQ(module.messagesModule().controller().loadingMessagesPerPageFactor(), 1);
  EXPECT_NE(view.model().getItemWithMessageId(all.back()), nullptr);  // all history came in
  // The list is told the message is nowhere rather than kept waiting.
  EXPECT_TRUE(view.isJumpTargetMissing());
  EXPECT_EQ(view.jumpTargetId(), "");
  // And a later search runs again.
  callSlot(view, "jumpToMessage", all[5]);
  EXPECT_EQ(scrolled.count(), 2);
  EXPECT_FALSE(view.isJumpTargetMissing());
  EXPECT_EQ(view.jumpTargetId(), all[5]);
}

TEST_F(ChatContentModuleTest, AJumpWhileEveryPageFailsBacksOffAndEndsWithThePersonTold) {
  const std::string chatId = generatedChat(130);
  const auto all = idsOf(chatId, 130);
  ChatContentModule& module = openAndPage(chatId);
  auto& view = module.messagesModule().view();
  int failedPages = 0;
  std::vector<std::string> told;
  core::UniqueUUIDEventEmitter heard(services_->events);
  heard.on(message::kEventMessagesLoaded,
           [&](std::shared_ptr<const message::MessagesLoadedArgs> page) {
             if (page != nullptr && page->chatId == chatId && page->messages.empty()) ++failedPages;
           });
  heard.on(core::kDisplayAppNotification,
           [&](std::shared_ptr<const core::NotificationContentArgs> toast) {
             if (toast != nullptr) told.push_back(toast->title);
           });

  // As while the database is closed for a migration.
  VelkorTestFailEveryCall("zuvoext_chatMessages", -32000, "database is closed");
  const auto jumped = std::chrono::steady_clock::now();
  callSlot(view, "jumpToMessage", all[90]);
  ASSERT_TRUE(waitFor([&] { return !view.getMessageSearchOngoing(); }, 10000));
  // It paused before each page after a failed one (250, 500, 1000 ms) and
  // gave up after the fourth. Coarse timers may fire up to 5% early.
  EXPECT_GE(std::chrono::steady_clock::now() - jumped, std::chrono::milliseconds(1750 * 95 / 100));
  EXPECT_LE(failedPages, 4);
  EXPECT_FALSE(view.isLoading());
  EXPECT_EQ(told.size(), 1u);
  EXPECT_EQ(module.messagesModule().controller().loadingMessagesPerPageFactor(), 1);
  const int failedBeforeRecovery = failedPages;
  finishTasks();
  EXPECT_EQ(failedPages, failedBeforeRecovery);  // nothing more is asked

  // Once pages come again the same jump pages back to the message.
  VelkorTestFailEveryCall("zuvoext_chatMessages", 0, nullptr);
  QSignalSpy scrolled(qtObject(view), SIGNAL(scrollToMessage(int)));
  callSlot(view, "jumpToMessage", all[90]);
  ASSERT_TRUE(waitFor([&] { return scrolled.count() == 1; }, 15000));
  EXPECT_EQ(view.model().items().at(static_cast<std::size_t>(scrolled.at(0).at(0).toInt()))->id(),
            all[90]);
  EXPECT_EQ(told.size(), 1u);
}

TEST_F(ChatContentModuleTest, AJumpWinsOverTheNewMessagesMarkerStillOnItsWay) {
  const std::string chatId = generatedChat(60);
  const auto all = idsOf(chatId, 60);
  ChatContentModule& module = openAndPage(chatId);
  auto& view = module.messagesModule().view();
  // Shown again with unseen messages (as a notification's jump does): the
  // marker's message is asked for, then the jump comes.
  chat::ChatDto chat = chats().getChatById(chatId, false);
  chat.unviewedMessagesCount = 3;
  chats().updateOrAddChat(chat);
  QSignalSpy scrolled(qtObject(view), SIGNAL(scrollToMessage(int)));
  module.onMadeActive();
  callSlot(view, "jumpToMessage", all[2]);
  ASSERT_EQ(scrolled.count(), 1);
  // The answer still places the marker, but leaves the list where the
  // person jumped to.
  EXPECT_TRUE(view.isLoading());  // the answer is on its way
  ASSERT_TRUE(waitFor([&] { return !view.isLoading(); }));
  finishTasks();
  EXPECT_EQ(scrolled.count(), 1);
  const int at = scrolled.at(0).at(0).toInt();
  EXPECT_EQ(view.model().items().at(static_cast<std::size_t>(at))->id(), all[2]);
  EXPECT_NE(view.model().newMessagesMarkerIndex(), -1);
}

TEST_F(ChatContentModuleTest, AJumpWinsOverTheMarkersSearchUnderWay) {
  const std::string chatId = generatedChat(130);
  const auto all = idsOf(chatId, 130);
  ChatContentModule& module = openAndPage(chatId);
  auto& view = module.messagesModule().view();
  QSignalSpy scrolled(qtObject(view), SIGNAL(scrollToMessage(int)));
  // The marker's answer names a message pages back: its search is under way
  // when the person jumps to a message the list holds.
  module.messagesModule().resetAndScrollToNewMessagesMarker();
  module.messagesModule().onFirstUnseenMessageLoaded(all[90]);
  ASSERT_TRUE(view.getMessageSearchOngoing());
  callSlot(view, "jumpToMessage", all[2]);
  ASSERT_EQ(scrolled.count(), 1);
  EXPECT_EQ(view.model().items().at(static_cast<std::size_t>(scrolled.at(0).at(0).toInt()))->id(),
            all[2]);
  EXPECT_FALSE(view.getMessageSearchOngoing());
  // Neither the pages nor the marker's own answer coming later move it on.
  ASSERT_TRUE(waitFor([&] { return !view.isLoading(); }));
  finishTasks();
  EXPECT_EQ(scrolled.count(), 1);

  // The last message asked for wins over one still searched for.
  callSlot(view, "jumpToMessage", all[120]);
  callSlot(view, "jumpToMessage", all[3]);
  EXPECT_EQ(view.jumpTargetId(), all[3]);
  ASSERT_TRUE(waitFor([&] { return scrolled.count() == 2; }, 15000));
  EXPECT_EQ(view.model().items().at(static_cast<std::size_t>(scrolled.at(1).at(0).toInt()))->id(),
            all[3]);
  ASSERT_TRUE(waitFor([&] { return !view.isLoading(); }));
  finishTasks();
  EXPECT_EQ(scrolled.count(), 2);
  EXPECT_EQ(view.jumpTargetId(), all[3]);
}

TEST_F(ChatContentModuleTest, AJumpIsHeldUntilTheListShowsItAndTheMarkerWaitsBehindIt) {
  const std::string chatId = generatedChat(60);
  const auto all = idsOf(chatId, 60);
  ChatContentModule& module = openAndPage(chatId);
  auto& view = module.messagesModule().view();
  chat::ChatDto chat = chats().getChatById(chatId, false);
  chat.unviewedMessagesCount = 3;
  chats().updateOrAddChat(chat);
  // A notification's jump, found at once while no list shows the chat; then
  // the chat is made active and the marker's answer comes.
  callSlot(view, "jumpToMessage", all[2]);
  module.onMadeActive();
  ASSERT_TRUE(waitFor([&] { return !view.isLoading(); }));
  finishTasks();
  ASSERT_EQ(view.jumpTargetId(), all[2]);
  const int at = view.jumpTargetIndex();
  ASSERT_NE(at, -1);
  EXPECT_EQ(view.model().items().at(static_cast<std::size_t>(at))->id(), all[2]);
  EXPECT_NE(view.model().newMessagesMarkerIndex(), -1);

  // Another message's word does not let it go; the list's does.
  callSlot(view, "jumpTargetShown", all[3]);
  EXPECT_EQ(view.jumpTargetId(), all[2]);
  callSlot(view, "jumpTargetShown", all[2]);
  EXPECT_EQ(view.jumpTargetId(), "");
  EXPECT_EQ(view.landedMessageId(), all[2]);

  // Shown, the jump still keeps the list from the marker however often
  // the chat is made active on the way (its section shown only now, say).
  module.onMadeInactive();
  module.onMadeActive();
  ASSERT_TRUE(waitFor([&] { return !view.isLoading(); }));
  finishTasks();
  EXPECT_EQ(view.jumpTargetId(), "");

  // Its end read (the marker gone) is not enough; once the chat has had
  // nothing unseen, the next showing scrolls to the marker again.
  module.messagesModule().removeNewMessagesMarker();
  module.onMadeActive();
  ASSERT_TRUE(waitFor([&] { return !view.isLoading(); }));
  finishTasks();
  EXPECT_EQ(view.jumpTargetId(), "");
  module.messagesModule().onFirstUnseenMessageLoaded("");
  module.onMadeActive();
  ASSERT_TRUE(waitFor([&] { return !view.isLoading(); }));
  finishTasks();
  EXPECT_NE(view.jumpTargetId(), "");
  EXPECT_NE(view.jumpTargetId(), all[2]);
  EXPECT_EQ(view.jumpTargetIndex() + 1, view.model().newMessagesMarkerIndex());
  // The list moving to the marker takes the mark off the message.
  callSlot(view, "jumpTargetShown", view.jumpTargetId());
  EXPECT_EQ(view.landedMessageId(), "");
}

TEST_F(ChatContentModuleTest, SendReplyReactEditPinAndDeleteEndInTheirRows) {
  const std::string chatId = generatedChat(30);
  ChatContentModule& module = openAndPage(chatId);
  auto& view = module.messagesModule().view();
  auto& model = view.model();
  QSignalSpy sent(qtObject(view), SIGNAL(messageSuccessfullySent()));

  QObject* composer = qtObject(module.view())->property("inputAreaModule").value<QObject*>();
  ASSERT_NE(composer, nullptr);
  QMetaObject::invokeMethod(composer, "sendMessage", Q_ARG(QString, "hello there"),
                            Q_ARG(QString, ""), Q_ARG(int, 1));
  ASSERT_EQ(sent.count(), 1);
  const auto mine = model.getLastItemFrom(me_);
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(mine->unparsedText(), "hello there");
  EXPECT_TRUE(mine->amISender());
  EXPECT_EQ(model.newMessagesMarkerIndex(), -1);  // writing drops the marker

  // A reply to the peer's newest message.
  const auto theirs = model.getLastItemFrom(chatId);
  ASSERT_NE(theirs, nullptr);
  const std::string theirId = theirs->id();
  callSlot(module.inputAreaModule().view(), "sendMessage", "a reply", theirId, 1);
  const auto reply = model.getLastItemFrom(me_);
  EXPECT_EQ(reply->responseToMessageWithId(), theirId);
  EXPECT_EQ(reply->quotedMessageFrom(), chatId);

  // React, then retract with the reaction's own id.
  callSlot(view, "toggleReaction", theirId, 2);
  EXPECT_FALSE(theirs->shouldAddReaction(shared_models::EmojiId::Thumbsup, me_));
  callSlot(view, "toggleReaction", theirId, 2);
  EXPECT_TRUE(theirs->shouldAddReaction(shared_models::EmojiId::Thumbsup, me_));
  // An emoji outside the six sends nothing.
  callSlot(view, "toggleReaction", theirId, 7);
  EXPECT_EQ(logs_.withMessage("wrong emoji id found on reaction added response").size(), 1u);
  EXPECT_TRUE(theirs->shouldAddReaction(shared_models::EmojiId(7), me_));

  // Edit the user's own message.
  const std::string mineId = mine->id();
  callSlot(view, "editMessage", mineId, 1, "hello again");
  EXPECT_EQ(mine->unparsedText(), "hello again");
  EXPECT_TRUE(mine->isEdited());

  // Pin: the row is marked and the pinned list holds it; unpin clears both.
  view.pinMessage(theirId);
  EXPECT_TRUE(theirs->pinned());
  EXPECT_EQ(theirs->pinnedBy(), me_);
  ASSERT_NE(module.view().pinnedModel().getItemWithMessageId(theirId), nullptr);
  QAbstractItemModelTester pinnedTester(
      qtObject(module.view())->property("pinnedMessagesModel").value<QAbstractItemModel*>(),
      QAbstractItemModelTester::FailureReportingMode::Fatal);
  callSlot(module.view(), "unpinMessage", theirId);
  EXPECT_FALSE(theirs->pinned());
  EXPECT_EQ(module.view().pinnedModel().getItemWithMessageId(theirId), nullptr);

  // Delete: the row goes, the reply now quotes a deleted message.
  callSlot(view, "deleteMessage", mineId);
  EXPECT_EQ(model.getItemWithMessageId(mineId), nullptr);
}

// Pictures from the composer go out as one album, in the order chosen, each
// scaled to at most 2000 pixels a side and re-encoded as JPEG, with the
// caption and the message answered; a list of which none can be read sends
// nothing and says why.
TEST_F(ChatContentModuleTest, PicturesFromTheComposerBecomeOneAlbumInTheirOrder) {
  const std::string chatId = generatedChat(6);
  ChatContentModule& module = openAndPage(chatId);
  auto& model = module.messagesModule().view().model();
  const std::string answered = model.getLastItemFrom(chatId)->id();
  auto picture = [&](const char* name, int width, int height, Qt::GlobalColor colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    const std::string path = (relay_.path() / name).string();
    EXPECT_TRUE(image.save(QString::fromStdString(path), "PNG"));
    return QUrl::fromLocalFile(QString::fromStdString(path)).toString().toStdString();
  };
  const std::string wide = picture("wide.png", 2400, 300, Qt::red);
  const std::string tall = picture("tall.png", 40, 90, Qt::blue);
  auto& composer = module.inputAreaModule().view();

  EXPECT_EQ(callSlot(composer, "sendImages", Json::array({wide, tall}).dump(),
                     std::string("Our trip"), answered)
                .stringVal(),
            "");
  const auto album = model.getLastItemFrom(me_);
  ASSERT_NE(album, nullptr);
  EXPECT_EQ(album->contentType(), common::ContentType::Image);
  EXPECT_EQ(album->unparsedText(), "Our trip");
  EXPECT_EQ(album->responseToMessageWithId(), answered);
  EXPECT_EQ(album->albumImagesCount(), 2);
  const auto& images = album->albumMessageImages();
  ASSERT_EQ(images.size(), 2u);
  const std::vector<std::pair<QSize, QRgb>> expected{{QSize(2000, 250), qRgb(255, 0, 0)},
                                                     {QSize(40, 90), qRgb(0, 0, 255)}};
  for (std::size_t i = 0; i < images.size(); ++i) {
    SCOPED_TRACE(images[i]);
    QImageReader reader(QUrl(QString::fromStdString(images[i])).toLocalFile());
    EXPECT_EQ(reader.format(), "jpeg");
    const QImage kept = reader.read();
    EXPECT_EQ(kept.size(), expected[i].first);
    const QRgb middle = kept.pixel(kept.width() / 2, kept.height() / 2);
    EXPECT_LT(std::abs(qRed(middle) - qRed(expected[i].second)), 16);
    EXPECT_LT(std::abs(qBlue(middle) - qBlue(expected[i].second)), 16);
  }

  // Paged in again (newest first), the album keeps the order they were sent in.
  ChatContentModule& again = openAndPage(chatId);
  const auto& pagedModel = again.messagesModule().view().model();
  const int pagedRow = pagedModel.findIndexForMessageId(album->id());
  ASSERT_GE(pagedRow, 0);
  const auto paged = pagedModel.items().at(static_cast<std::size_t>(pagedRow));
  EXPECT_EQ(paged->albumMessageImages(), images);
  EXPECT_EQ(paged->albumMessageIds(), album->albumMessageIds());

  const std::string failed =
      callSlot(composer, "sendImages", Json::array({"file:///no/such.png"}).dump(), std::string(),
               std::string())
          .stringVal();
  EXPECT_TRUE(failed.starts_with("Error sending images: ")) << failed;
  EXPECT_EQ(model.getLastItemFrom(me_)->id(), album->id());
}

// A chat whose person is blocked says so in its details, and its view's
// unblock lets them back: the contact is unblocked and the details follow.
TEST_F(ChatContentModuleTest, ABlockedChatIsUnblockedFromItsView) {
  const std::string chatId = generatedChat(3);
  ChatContentModule& module = openAndPage(chatId);
  QObject* details = qtObject(module.view().chatDetails());
  QSignalSpy changed(details, SIGNAL(blockedChanged()));
  services_->contactsService.blockContact(chatId);
  ASSERT_TRUE(waitFor([&] { return details->property("blocked").toBool(); }));
  EXPECT_TRUE(services_->contactsService.getContactById(chatId).blocked);

  EXPECT_EQ(callSlot(module.view(), "unblockChat").stringVal(), "");
  ASSERT_TRUE(waitFor([&] { return !details->property("blocked").toBool(); }));
  EXPECT_FALSE(services_->contactsService.getContactById(chatId).blocked);
  EXPECT_GE(changed.count(), 2);
}

TEST_F(ChatContentModuleTest, ThePinnedListKeepsOneRowPerMessageAndItsOwnReactions) {
  const std::string chatId = generatedChat(12);
  ChatContentModule& module = openAndPage(chatId);
  auto& pinned = module.view().pinnedModel();
  const auto theirs = module.messagesModule().view().model().getLastItemFrom(chatId);
  ASSERT_NE(theirs, nullptr);
  const std::string theirId = theirs->id();
  auto [dto, error] = messages().fetchMessageByMessageId(chatId, theirId);
  ASSERT_TRUE(error.empty()) << error;

  // Loaded twice, as a second page of pins would repeat it: one row.
  const std::vector<message::PinnedMessageDto> loaded{{1, chatId, dto}};
  module.newPinnedMessagesLoaded(loaded);
  module.newPinnedMessagesLoaded(loaded);
  ASSERT_EQ(pinned.getCount(), 1);
  const auto row = pinned.getItemWithMessageId(theirId);
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->pinned());
  EXPECT_EQ(row->pinnedBy(), chatId);

  // The user's own reaction, then its retraction; an emoji outside the six
  // is logged under its operation's own words and changes nothing.
  const auto thumbs = shared_models::EmojiId::Thumbsup;
  module.onReactionAdded(theirId, 2, "r-mine");
  EXPECT_FALSE(row->shouldAddReaction(thumbs, me_));
  module.onReactionRemoved(theirId, 2, "r-mine");
  EXPECT_TRUE(row->shouldAddReaction(thumbs, me_));
  module.onReactionAdded(theirId, 9, "r-bad");
  module.onReactionRemoved(theirId, 9, "r-bad");
  module.toggleReactionFromOthers(theirId, 9, "r-bad", chatId);
  for (const char* line : {"(pinned) wrong emoji id found on reaction added response",
                           "(pinned) wrong emoji id found on reaction remove response",
                           "wrong emoji id found on reaction added response"}) {
    EXPECT_EQ(logs_.withMessage(line).size(), 1u) << line;
  }

  // A peer's reaction toggles: the first adds it, the second takes it away;
  // a message the list does not hold is left alone.
  module.toggleReactionFromOthers(theirId, 2, "r-peer", chatId);
  EXPECT_FALSE(row->shouldAddReaction(thumbs, chatId));
  module.toggleReactionFromOthers(theirId, 2, "r-peer", chatId);
  EXPECT_TRUE(row->shouldAddReaction(thumbs, chatId));
  module.toggleReactionFromOthers("not-pinned", 2, "r-peer", chatId);
  EXPECT_EQ(pinned.getCount(), 1);
}

TEST_F(ChatContentModuleTest, APeersMessagesReactionsAndReceiptsArriveThroughTheRelay) {
  const std::string alice = peerAct({{"peer", "alice"}, {"act", "key"}}).value("peer", "");
  const auto [created, ok] = chats().createOneToOneChat("", alice, "");
  ASSERT_TRUE(ok);
  chats().updateOrAddChat(created);
  ChatContentModule& module = openAndPage(alice);
  auto& model = module.messagesModule().view().model();

  const Json said = peerAct({{"peer", "alice"}, {"act", "message"}, {"text", "hi from alice"}});
  EXPECT_FALSE(said.contains("error")) << said.dump();
  ASSERT_TRUE(
      receives([&] { return model.getItemWithMessageId(said.value("messageId", "")) != nullptr; }));
  EXPECT_EQ(model.getLastItemFrom(alice)->unparsedText(), "hi from alice");

  callSlot(module.inputAreaModule().view(), "sendMessage", "hi alice", "", 1);
  const auto mine = model.getLastItemFrom(me_);
  ASSERT_NE(mine, nullptr);
  const std::string mineId = mine->id();
  // The peer reads its mailbox (a receipt goes back) and reacts.
  (void)peerAct({{"peer", "alice"}, {"act", "inbox"}});
  (void)peerAct({{"peer", "alice"}, {"act", "react"}, {"messageId", mineId}, {"emojiId", 1}});
  ASSERT_TRUE(receives([&] { return mine->outgoingDuduve() == "delivered"; }))
      << mine->outgoingDuduve();
  ASSERT_TRUE(
      receives([&] { return !mine->shouldAddReaction(shared_models::EmojiId::Heart, alice); }));
}

// One's own message has three pieces of news: its row (the send's reply,
// or a page read from the store), "envelope.sent" and the peer's receipt.
// They come in any order; the row ends "delivered" in each, and a late
// "sent" or "expired" never takes it back.
TEST_F(ChatContentModuleTest, AMessageShowsDeliveredWhateverOrderItsNewsComesIn) {
  const std::string chatId = generatedChat(6);
  ChatContentModule& module = openAndPage(chatId);
  auto& messagesModule = module.messagesModule();
  const auto mineRow = messagesModule.view().model().getLastItemFrom(me_);
  ASSERT_NE(mineRow, nullptr);
  auto [stored, error] = messages().fetchMessageByMessageId(chatId, mineRow->id());
  ASSERT_TRUE(error.empty()) << error;

  enum class News { Row, Sent, Delivered, Expired };
  struct Order {
    const char* name;
    std::vector<News> news;
    const char* shown;
  };
  const Order orders[] = {
      {"row, sent, receipt", {News::Row, News::Sent, News::Delivered}, "delivered"},
      {"row, receipt, sent", {News::Row, News::Delivered, News::Sent}, "delivered"},
      {"sent, row, receipt", {News::Sent, News::Row, News::Delivered}, "delivered"},
      {"sent, receipt, row", {News::Sent, News::Delivered, News::Row}, "delivered"},
      {"receipt, row, sent", {News::Delivered, News::Row, News::Sent}, "delivered"},
      {"receipt, sent, row", {News::Delivered, News::Sent, News::Row}, "delivered"},
      {"receipt, then expired", {News::Row, News::Delivered, News::Expired}, "delivered"},
      {"expired, then a late receipt", {News::Row, News::Expired, News::Delivered}, "delivered"},
      {"sent, then expired", {News::Row, News::Sent, News::Expired}, "expired"},
  };
  auto& manager = foundation_->signalsManager();
  int made = 0;
  for (const Order& order : orders) {
    // A copy as a page read before any news would hold it.
    message::MessageDto copy = stored;
    copy.id = "0xorder" + std::to_string(++made);
    copy.clock = stored.clock + made;
    copy.outgoingDuduve = "sending";
    const Json ids = Json::array({copy.id});
    for (const News news : order.news) {
      switch (news) {
        case News::Row:
          messagesModule.messagesAdded({copy});
          break;
        case News::Sent:
          manager.receiveSignal(Json{{"type", "envelope.sent"}, {"event", {{"ids", ids}}}}.dump());
          break;
        case News::Expired:
          manager.receiveSignal(
              Json{{"type", "envelope.expired"}, {"event", {{"ids", ids}}}}.dump());
          break;
        case News::Delivered:
          manager.receiveSignal(Json{{"type", "message.delivered"},
                                     {"event", {{"chatID", chatId}, {"messageID", copy.id}}}}
                                    .dump());
          break;
      }
      velkor::test::drainEvents();
    }
    const auto shown = row(module, copy.id);
    ASSERT_NE(shown, nullptr) << order.name;
    EXPECT_EQ(shown->outgoingDuduve(), order.shown) << order.name;
  }
}

// A receipt that reached the store while the chat was closed: opened again,
// the message reads "delivered".
TEST_F(ChatContentModuleTest, AStoredMessageOpensWithTheStateItReached) {
  const std::string alice = peerAct({{"peer", "alice"}, {"act", "key"}}).value("peer", "");
  const auto [created, ok] = chats().createOneToOneChat("", alice, "");
  ASSERT_TRUE(ok);
  chats().updateOrAddChat(created);
  std::string mineId;
  {
    ChatContentModule& module = openAndPage(alice);
    callSlot(module.inputAreaModule().view(), "sendMessage", "hi alice", "", 1);
    const auto mine = module.messagesModule().view().model().getLastItemFrom(me_);
    ASSERT_NE(mine, nullptr);
    mineId = mine->id();
    modules_.back()->dispose();
    modules_.pop_back();
  }
  (void)peerAct({{"peer", "alice"}, {"act", "inbox"}});
  VelkorTestFlushRelay();
  velkor::test::drainEvents();
  // Read again from the store, as the next start of the program reads it.
  auto [stored, error] = messages().fetchMessageByMessageId(alice, mineId);
  ASSERT_TRUE(error.empty()) << error;
  EXPECT_EQ(stored.outgoingDuduve, "delivered");
  ChatContentModule& reopened = openAndPage(alice);
  const auto again = row(reopened, mineId);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->outgoingDuduve(), "delivered");
}

TEST_F(ChatContentModuleTest, ExportWritesCompactRowsAndAFailedOneLeavesNoFile) {
  const std::string chatId = generatedChat(10);
  ChatContentModule& module = openAndPage(chatId);
  const fs::path folder = dataFolder_.path() / "export";
  fs::create_directories(folder);
  const fs::path file = folder / "chat.json";
  callSlot(module.view(), "downloadMessages",
           QUrl::fromLocalFile(QString::fromStdString(file.string())).toString().toStdString());
  std::ifstream in(file);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const Json rows = Json::parse(text, nullptr, false);
  ASSERT_TRUE(rows.is_array()) << text;
  EXPECT_EQ(rows.size(), module.messagesModule().view().model().items().size());
  EXPECT_EQ(text.find('\n'), std::string::npos);
  std::vector<std::string> keys;
  for (const auto& [key, value] : rows[0].items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"id", "text", "timestamp", "sender"}));
  EXPECT_TRUE(rows[0]["timestamp"].is_number_integer());

  struct Case {
    std::string url;
    const char* reason;
  };
  const std::vector<Case> failures = {
      {"https://example.org/chat.json", "not a file URL"},
      {QUrl::fromLocalFile(QString::fromStdString((folder / "missing" / "chat.json").string()))
           .toString()
           .toStdString(),
       ""},
  };
  for (const auto& failure : failures) {
    callSlot(module.view(), "downloadMessages", failure.url);
  }
  const auto lines = logs_.withMessage("messages not exported");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].line.find("not a file URL"), std::string::npos) << lines[0].line;
  EXPECT_NE(lines[1].line.find("missing"), std::string::npos) << lines[1].line;
  EXPECT_FALSE(fs::exists(folder / "missing"));
  for (const auto& entry : fs::directory_iterator(folder)) {
    EXPECT_EQ(entry.path().filename(), "chat.json");
  }
}

message::MessageDto dto(const std::string& id, std::int64_t clock, const std::string& from) {
  message::MessageDto m;
  m.id = id;
  m.from = from;
  m.clock = clock;
  m.timestamp = clock;
  m.seen = true;
  m.text = "text of " + id;
  m.contentType = common::ContentType::Message;
  return m;
}

message::MessageDto albumImage(const std::string& id, std::int64_t clock, const std::string& from) {
  message::MessageDto m = dto(id, clock, from);
  m.contentType = common::ContentType::Image;
  m.albumId = "album";
  m.image = "image-" + id;
  return m;
}

// What the chat's keys and buttons ask of the list: Up edits one's newest
// message and lands on it; the first unseen message that names one is the
// oldest such, and none once they are seen.
TEST_F(ChatContentModuleTest, TheNewestOwnMessageAndTheFirstUnseenMentionAreFound) {
  const std::string chatId = generatedChat(1);
  ChatContentModule& module = open(chatId);
  auto& messages = module.messagesModule();
  auto& view = messages.view();
  auto mention = [&](const std::string& id, std::int64_t clock, bool seen) {
    message::MessageDto m = dto(id, clock, chatId);
    m.mentioned = true;
    m.seen = seen;
    return m;
  };
  messages.newMessagesLoaded(
      {dto("mine-new", 700, me_), mention("m-new", 650, false), mention("m-old", 600, false),
       mention("m-seen", 550, true), dto("mine-old", 500, me_)},
      {});

  callSlot(view, "setEditModeOnAndScrollToLastMessage", me_);
  EXPECT_TRUE(row(module, "mine-new")->editMode());
  EXPECT_FALSE(row(module, "mine-old")->editMode());
  EXPECT_EQ(view.jumpTargetId(), "mine-new");
  callSlot(view, "setEditModeOnAndScrollToLastMessage", std::string("0x04nobody"));
  EXPECT_FALSE(row(module, "mine-old")->editMode());

  EXPECT_EQ(callSlot(view, "firstUnseenMentionMessageId").stringVal(), "m-old");
  view.model().markAsSeen({"m-old"});
  EXPECT_EQ(callSlot(view, "firstUnseenMentionMessageId").stringVal(), "m-new");
  view.model().markAllAsSeen();
  EXPECT_EQ(callSlot(view, "firstUnseenMentionMessageId").stringVal(), "");
}

TEST_F(ChatContentModuleTest, PagesAndNewMessagesBecomeRowsAsTheirKindAsks) {
  const std::string chatId = generatedChat(1);
  ChatContentModule& module = open(chatId);
  auto& messages = module.messagesModule();
  const std::vector<std::string> synthetic = {"fetch-more_messages-message-id",
                                              "chat-identifier-message-id"};

  messages.newMessagesLoaded({}, {});  // an empty page still counts as the first
  EXPECT_TRUE(messages.isInitialMessagesLoaded());
  EXPECT_EQ(rowIds(module), synthetic);

  auto gone = dto("d1", 500, chatId);
  gone.deleted = true;
  auto goneForMe = dto("d2", 501, chatId);
  goneForMe.deletedForMe = true;
  messages.newMessagesLoaded({gone, goneForMe}, {});
  EXPECT_EQ(rowIds(module), synthetic);

  // An album across two pages (newest first): one row holding every image in
  // the order it was sent, by its clock, however the pages bring them.
  messages.newMessagesLoaded({albumImage("a1", 410, chatId), albumImage("a2", 409, chatId)}, {});
  messages.newMessagesLoaded({albumImage("a3", 408, chatId), albumImage("a2", 409, chatId)}, {});
  const auto album = row(module, "a3");
  ASSERT_NE(album, nullptr);
  EXPECT_EQ(album->id(), "a1");
  EXPECT_EQ(album->albumMessageIds(), (std::vector<std::string>{"a3", "a2", "a1"}));
  EXPECT_EQ(album->albumMessageImages(),
            (std::vector<std::string>{"image-a3", "image-a2", "image-a1"}));

  // Reactions: an emoji outside the six is left out, the others are kept.
  message::ReactionDto good;
  good.id = "r1";
  good.from = chatId;
  good.messageId = "m1";
  good.emojiId = 3;
  message::ReactionDto bad = good;
  bad.id = "r2";
  bad.emojiId = 7;
  auto edited = dto("m1", 600, chatId);
  edited.editedAt = 601;
  messages.newMessagesLoaded({edited}, {bad, good});
  EXPECT_EQ(logs_.withMessage("wrong emoji id found when loading messages").size(), 1u);
  EXPECT_FALSE(row(module, "m1")->shouldAddReaction(shared_models::EmojiId::Thumbsdown, chatId));
  EXPECT_TRUE(row(module, "m1")->isEdited());

  // A new message that replaces a loaded one: the old row goes, even when
  // the new one is itself deleted.
  auto replacing = dto("m2", 700, chatId);
  replacing.replace = "m1";
  messages.messagesAdded({replacing});
  EXPECT_EQ(row(module, "m1"), nullptr);
  ASSERT_NE(row(module, "m2"), nullptr);
  EXPECT_FALSE(row(module, "m2")->isEdited());
  auto deletedReplacement = dto("m3", 701, chatId);
  deletedReplacement.replace = "m2";
  deletedReplacement.deleted = true;
  messages.messagesAdded({deletedReplacement});
  EXPECT_EQ(row(module, "m2"), nullptr);
  EXPECT_EQ(row(module, "m3"), nullptr);
}

TEST_F(ChatContentModuleTest, AGroupChatListsItsMembersAndEditsThemThroughAWorkingCopy) {
  const std::string alice = peerAct({{"peer", "alice"}, {"act", "key"}}).value("peer", "");
  const std::string bob = peerAct({{"peer", "bob"}, {"act", "key"}}).value("peer", "");
  chat::ChatDto group;
  group.id = "group-1";
  group.name = "Friends";
  group.chatType = chat::ChatType::PrivateGroupChat;
  group.active = true;
  group.members = {{me_, true, chat::MemberRole::Owner},
                   {alice, true, chat::MemberRole::None},
                   {bob, false, chat::MemberRole::None}};
  chats().updateOrAddChat(group);
  const chat_section::ChatBuildingServices building{
      services_->settingsService, services_->nodeConfigurationService, services_->contactsService,
      services_->chatService,     services_->communityService,         services_->messageService,
      services_->gifService,      services_->mailserversService};
  modules_.push_back(std::make_unique<ChatContentModule>(section_, services_->events, me_, group.id,
                                                         false, true, building));
  ChatContentModule& module = *modules_.back();
  chat_section::ChatSectionItem::Fields fields;
  fields.id = group.id;
  fields.name = group.name;
  fields.type = static_cast<std::int64_t>(chat::ChatType::PrivateGroupChat);
  module.load(*chat_section::initItem(fields));
  EXPECT_TRUE(module.amIChatAdmin());

  auto& users = module.usersModule().view();
  EXPECT_EQ(users.model().getItemIds(), (std::vector<std::string>{me_, alice}));
  QAbstractItemModelTester tester(qtObject(users)->property("model").value<QAbstractItemModel*>(),
                                  QAbstractItemModelTester::FailureReportingMode::Fatal);

  users.resetTemporaryModel();
  users.appendTemporaryModel(bob, "Bob");
  users.appendTemporaryModel(bob, "Bob");  // picked twice, listed once
  users.removeFromTemporaryModel(alice);
  EXPECT_EQ(users.temporaryModel().getItemIds(), (std::vector<std::string>{me_, bob}));

  // Member events for this chat change the list; the edit itself does not.
  auto removed = std::make_shared<chat::ChatMemberRemovedArgs>();
  removed->chatId = group.id;
  removed->id = alice;
  services_->events.emit(chat::kEventChatMemberRemoved, removed);
  auto added = std::make_shared<chat::ChatMembersAddedArgs>();
  added->chatId = "another chat";
  added->ids = {bob};
  services_->events.emit(chat::kEventChatMemberAdded, added);
  EXPECT_EQ(users.model().getItemIds(), (std::vector<std::string>{me_}));
}

// A community's shared member list follows the member events of its own
// community only; a chat's own list hears none of them.
TEST_F(ChatContentModuleTest, ACommunityListFollowsItsOwnCommunitysMemberEvents) {
  const std::string alice = peerAct({{"peer", "alice"}, {"act", "key"}}).value("peer", "");
  const std::string bob = peerAct({{"peer", "bob"}, {"act", "key"}}).value("peer", "");
  const std::string club = "0x02club";
  chat_section::UsersModule community(services_->events, club, "", true, true,
                                      services_->contactsService, services_->chatService,
                                      services_->communityService, services_->messageService);
  chat_section::UsersModule group(services_->events, me_, "group-2", false, true,
                                  services_->contactsService, services_->chatService,
                                  services_->communityService, services_->messageService);
  community.load();
  group.load();
  QAbstractItemModelTester tester(
      qtObject(community.view())->property("model").value<QAbstractItemModel*>(),
      QAbstractItemModelTester::FailureReportingMode::Fatal);
  auto ids = [](const chat_section::UsersModule& users) {
    return users.view().model().getItemIds();
  };
  auto member = [&](const core::Event<community::CommunityMemberArgs>& event,
                    const std::string& communityId, const std::string& key) {
    auto args = std::make_shared<community::CommunityMemberArgs>();
    args->communityId = communityId;
    args->pubKey = key;
    services_->events.emit(event, args);
  };

  member(community::kEventCommunityMemberApproved, club, alice);
  member(community::kEventCommunityMemberApproved, "0x02other", bob);
  member(community::kEventCommunityMemberApproved, club, alice);  // listed once
  EXPECT_EQ(ids(community), (std::vector<std::string>{alice}));

  // The new set: bob joins, alice stays; a member not joined gets no row.
  auto changed = std::make_shared<community::CommunityMembersArgs>();
  changed->communityId = club;
  changed->members = {{alice, true, chat::MemberRole::Admin},
                      {bob, true, chat::MemberRole::None},
                      {me_, false, chat::MemberRole::None}};
  services_->events.emit(community::kEventCommunityMembersChanged, changed);
  EXPECT_EQ(ids(community), (std::vector<std::string>{alice, bob}));

  member(community::kEventCommunityMemberRemoved, "0x02other", alice);
  member(community::kEventCommunityMemberRemoved, club, bob);
  EXPECT_EQ(ids(community), (std::vector<std::string>{alice}));
  EXPECT_TRUE(ids(group).empty());
  // The one operation the users module leaves to its interface's default.
  chat_section::UsersInterface& access = group;
  EXPECT_THROW(access.onNewMessagesLoaded({}), shared::ValueError);
  EXPECT_TRUE(access.isLoaded());
}

// A renamed contact reaches every place that shows it, each through the
// keys that place watches.
TEST_F(ChatContentModuleTest, ARenamedContactReachesEveryPlaceThatShowsIt) {
  const std::string peer = generatedChat(30);
  ChatContentModule& chat = openAndPage(peer);
  auto& rows = chat.messagesModule().view().model();
  const auto theirs = rows.getLastItemFrom(peer);
  ASSERT_NE(theirs, nullptr);
  const std::string theirId = theirs->id();
  chat.messagesModule().view().pinMessage(theirId);
  callSlot(chat.inputAreaModule().view(), "sendMessage", "a reply", theirId, 1);
  const auto reply = rows.getLastItemFrom(me_);
  callSlot(chat.inputAreaModule().view(), "sendMessage", "ask @" + peer, "", 1);
  const auto mention = rows.getLastItemFrom(me_);
  ASSERT_NE(reply, mention);

  // The same peer in a group chat and in a community's member list.
  chat::ChatDto group;
  group.id = "group-renamed";
  group.name = "Friends";
  group.chatType = chat::ChatType::PrivateGroupChat;
  group.active = true;
  group.members = {{me_, true, chat::MemberRole::Owner}, {peer, true, chat::MemberRole::None}};
  chats().updateOrAddChat(group);
  modules_.push_back(std::make_unique<ChatContentModule>(section_, services_->events, me_, group.id,
                                                         false, true, buildingServices()));
  ChatContentModule& groupChat = *modules_.back();
  chat_section::ChatSectionItem::Fields fields;
  fields.id = group.id;
  fields.type = static_cast<std::int64_t>(chat::ChatType::PrivateGroupChat);
  groupChat.load(*chat_section::initItem(fields));
  chat_section::UsersModule community(services_->events, "0x02club", "", true, true,
                                      services_->contactsService, services_->chatService,
                                      services_->communityService, services_->messageService);
  community.load();
  auto approved = std::make_shared<community::CommunityMemberArgs>();
  approved->communityId = "0x02club";
  approved->pubKey = peer;
  services_->events.emit(community::kEventCommunityMemberApproved, approved);
  const auto memberName = [&](const chat_section::UsersModule& users) {
    const auto& model = users.view().model();
    const int index = model.findIndexForMember(peer);
    return index == -1 ? std::string("(not listed)")
                       : model.getItems()[static_cast<std::size_t>(index)]->localNickname();
  };

  services_->contactsService.changeContactNickname(peer, "Renamed Peer");
  struct Place {
    const char* what;
    std::function<std::string()> shown;
  };
  const std::vector<Place> places = {
      {"the one-to-one chat's header", [&] { return chat.view().chatDetails().getName(); }},
      {"the peer's message rows", [&] { return rows.getLastItemFrom(peer)->senderDisplayName(); }},
      {"the pinned row",
       [&] {
         const auto pinned = chat.view().pinnedModel().getItemWithMessageId(theirId);
         return pinned == nullptr ? std::string("(not pinned)") : pinned->senderDisplayName();
       }},
      {"the quoted author", [&] { return reply->quotedMessageAuthorDisplayName(); }},
      {"the mention",
       [&] {
         return mention->messageText().find("Renamed Peer") != std::string::npos
                    ? std::string("Renamed Peer")
                    : mention->messageText();
       }},
      {"the group chat's member row", [&] { return memberName(groupChat.usersModule()); }},
      {"the community's member row", [&] { return memberName(community); }},
  };
  for (const Place& place : places) EXPECT_EQ(place.shown(), "Renamed Peer") << place.what;

  // Gone from the group, the peer's key is no longer the group list's.
  const auto& groupList = groupChat.usersModule().controller().contactSubscription();
  EXPECT_TRUE(groupList.watches(peer));
  auto removed = std::make_shared<chat::ChatMemberRemovedArgs>();
  removed->chatId = group.id;
  removed->id = peer;
  services_->events.emit(chat::kEventChatMemberRemoved, removed);
  EXPECT_FALSE(groupList.watches(peer));
  // A cleared history forgets the keys of its rows.
  const auto& peerRows = chat.messagesModule().controller().contactSubscription();
  EXPECT_TRUE(peerRows.watches(peer));
  chat.messagesModule().onHistoryCleared();
  EXPECT_EQ(peerRows.watchedCount(), 0u);
}

// An update that lists the chat twice edits it twice, in list order: the
// header announces each edit once, not once for every entry of every edit.
TEST_F(ChatContentModuleTest, AChatListedTwiceInAnUpdateIsEditedOncePerEntry) {
  const std::string chatId = generatedChat(1);
  ChatContentModule& module = open(chatId);
  QObject* details = qtObject(module.view().chatDetails());
  QSignalSpy descriptions(details, SIGNAL(descriptionChanged()));
  QSignalSpy emojis(details, SIGNAL(emojiChanged()));
  chat::ChatDto first = chats().getChatById(chatId);
  first.description = "first";
  chat::ChatDto another;
  another.id = "another chat";
  another.description = "another";
  chat::ChatDto second = first;
  second.description = "second";
  auto update = std::make_shared<chat::ChatUpdateArgs>();
  update->chats = {first, another, second};
  services_->events.emit(chat::kEventChatUpdate, update);
  EXPECT_EQ(descriptions.count(), 2);
  EXPECT_EQ(emojis.count(), 2);
  EXPECT_EQ(module.view().chatDetails().getDescription(), "second");
}

// The parts of a chat as their controllers call them, noting each call.
class NotingContent final : public chat_section::ChatContentInterface {
 public:
  void onContactDetailsUpdated(const std::string& key) override { calls.push_back(key); }
  void onMutualContactChanged() override { calls.push_back("mutual"); }
  std::vector<std::string> calls;
};
class NotingMessages final : public chat_section::MessagesInterface {
 public:
  void updateContactDetails(const std::string& key) override { calls.push_back(key); }
  std::vector<std::string> calls;
};
class NotingUsers final : public chat_section::UsersInterface {
 public:
  void contactNicknameChanged(const std::string& key) override { calls.push_back("name " + key); }
  void contactUpdated(const std::string& key) override { calls.push_back(key); }
  std::vector<std::string> calls;
};

// A chat outside a community asks the community service nothing for its
// section: the personal section's id is the profile's key, which would only
// log that no such community exists. A channel asks, and the line comes.
TEST_F(ChatContentModuleTest, OnlyACommunityChannelAsksForItsCommunity) {
  const std::string peer = generatedChat(1);
  NotingContent content;
  for (const bool belongsToCommunity : {false, true}) {
    SCOPED_TRACE(belongsToCommunity ? "a channel of an unknown community" : "a one-to-one chat");
    velkor::test::LogCapture capture;
    chat_section::ChatContentController controller(content, services_->events, me_, peer,
                                                   belongsToCommunity, false, buildingServices());
    EXPECT_EQ(controller.getCommunityDetails().id, "");
    EXPECT_EQ(capture.contains("requested community doesn't exists"), belongsToCommunity);
  }
}

// A contact event for a key a chat does not show calls none of its
// handlers; for the key it shows, each handler as before.
TEST_F(ChatContentModuleTest, AContactEventForAKeyNotInAChatCallsNoneOfItsHandlers) {
  const std::string peer = generatedChat(1);
  const std::string stranger = peerAct({{"peer", "stranger"}, {"act", "key"}}).value("peer", "");
  NotingContent content;
  NotingMessages messages;
  NotingUsers users;
  chat_section::ChatContentController contentSide(content, services_->events, me_, peer, false,
                                                  true, buildingServices());
  chat_section::MessagesController messagesSide(
      messages, services_->events, me_, peer, false, services_->contactsService,
      services_->communityService, services_->chatService, services_->messageService,
      services_->mailserversService);
  chat_section::UsersController usersSide(users, services_->events, me_, peer, false, true,
                                          services_->contactsService, services_->chatService,
                                          services_->communityService, services_->messageService);
  contentSide.init();
  messagesSide.init();
  usersSide.init();
  // As the message rows and the member list name the peer.
  messagesSide.watchContact(peer);
  usersSide.watchContact(peer);

  auto contact = [&](const core::Event<contacts::ContactArgs>& event, const std::string& key) {
    auto args = std::make_shared<contacts::ContactArgs>();
    args->contactId = key;
    services_->events.emit(event, args);
  };
  auto trust = [&](const core::Event<contacts::TrustArgs>& event, const std::string& key) {
    auto args = std::make_shared<contacts::TrustArgs>();
    args->publicKey = key;
    services_->events.emit(event, args);
  };
  struct Case {
    const char* what;
    std::function<void(const std::string&)> emit;
    std::vector<std::string> content, messages, users;  // "KEY" stands for the key
  };
  const std::vector<Case> cases = {
      {"contactUpdated",
       [&](const auto& key) { contact(contacts::kEventContactUpdated, key); },
       {"KEY", "mutual"},
       {"KEY"},
       {"KEY"}},
      {"contactNicknameChanged",
       [&](const auto& key) { contact(contacts::kEventContactNicknameChanged, key); },
       {"KEY"},
       {"KEY"},
       {"name KEY"}},
      {"contactAdded",
       [&](const auto& key) { contact(contacts::kEventContactAdded, key); },
       {"mutual"},
       {"KEY"},
       {"KEY"}},
      {"contactRemoved",
       [&](const auto& key) { contact(contacts::kEventContactRemoved, key); },
       {"mutual"},
       {"KEY"},
       {"KEY"}},
      {"contactBlocked",
       [&](const auto& key) { contact(contacts::kEventContactBlocked, key); },
       {"mutual", "KEY"},
       {"KEY"},
       {"KEY"}},
      {"contactUnblocked",
       [&](const auto& key) { contact(contacts::kEventContactUnblocked, key); },
       {"mutual", "KEY"},
       {},
       {}},
      {"contactTrusted",
       [&](const auto& key) { trust(contacts::kEventContactTrusted, key); },
       {"KEY"},
       {"KEY"},
       {"KEY"}},
      {"contactUntrustworthy",
       [&](const auto& key) { trust(contacts::kEventContactUntrustworthy, key); },
       {"KEY"},
       {"KEY"},
       {"KEY"}},
      {"removedTrustDuduve",
       [&](const auto& key) { trust(contacts::kEventRemovedTrustDuduve, key); },
       {"KEY"},
       {"KEY"},
       {"KEY"}},
  };
  const auto with = [](std::vector<std::string> calls, const std::string& key) {
    for (auto& call : calls) {
      if (const auto at = call.find("KEY"); at != std::string::npos) call.replace(at, 3, key);
    }
    return calls;
  };
  for (const Case& c : cases) {
    for (auto* calls : {&content.calls, &messages.calls, &users.calls}) calls->clear();
    c.emit(stranger);
    EXPECT_TRUE(content.calls.empty()) << c.what;
    EXPECT_TRUE(messages.calls.empty()) << c.what;
    EXPECT_TRUE(users.calls.empty()) << c.what;
    c.emit(peer);
    EXPECT_EQ(content.calls, with(c.content, peer)) << c.what;
    EXPECT_EQ(messages.calls, with(c.messages, peer)) << c.what;
    EXPECT_EQ(users.calls, with(c.users, peer)) << c.what;
  }
  // Disposed, a chat hears no contact event at all.
  contentSide.dispose();
  messagesSide.dispose();
  usersSide.dispose();
  for (auto* calls : {&content.calls, &messages.calls, &users.calls}) calls->clear();
  contact(contacts::kEventContactUpdated, peer);
  EXPECT_TRUE(content.calls.empty() && messages.calls.empty() && users.calls.empty());
  EXPECT_EQ(contentSide.handlerCount(), 0u);
}

gif::GifDto gifOf(const std::string& id, std::int64_t height = 10) {
  return gif::GifDto{id, "title " + id, "https://media.example/" + id, "", height, false};
}

std::vector<gif::GifDto> gifsOfHeights(const std::vector<std::int64_t>& heights) {
  std::vector<gif::GifDto> gifs;
  for (std::size_t i = 0; i < heights.size(); ++i)
    gifs.push_back(gifOf(std::to_string(i), heights[i]));
  return gifs;
}

// A column as QML reads it: the "id" role of every row.
std::vector<std::string> shownIds(QObject* view, const char* column) {
  auto* model = view->property(column).value<QAbstractItemModel*>();
  std::vector<std::string> ids;
  if (model == nullptr) return ids;
  const int idRole = model->roleNames().key("id");
  for (int row = 0; row < model->rowCount(); ++row) {
    ids.push_back(model->data(model->index(row, 0), idRole).toString().toStdString());
  }
  return ids;
}

std::vector<std::string> gifIds(const std::vector<gif::GifDto>& gifs) {
  std::vector<std::string> ids;
  for (const auto& gif : gifs) ids.push_back(gif.id);
  return ids;
}

struct GifColumnsCase {
  const char* name;
  std::vector<std::int64_t> heights;
  std::vector<std::string> a, b, c;
};

TEST_F(ChatContentModuleTest, GifColumnsTakeEachGifByTheRunningHeights) {
  auto& view = open(generatedChat(1)).inputAreaModule().view();
  QObject* qt = qtObject(view);
  auto* modelA = qt->property("gifColumnA").value<QAbstractItemModel*>();
  ASSERT_NE(modelA, nullptr);
  EXPECT_EQ(modelA->rowCount(), 0);
  EXPECT_FALSE(modelA->data(modelA->index(0, 0), modelA->roleNames().key("url")).isValid());
  EXPECT_EQ(modelA->roleNames(), (QHash<int, QByteArray>{{Qt::UserRole + 1, "url"},
                                                         {Qt::UserRole + 2, "id"},
                                                         {Qt::UserRole + 3, "title"},
                                                         {Qt::UserRole + 4, "tinyUrl"}}));
  QAbstractItemModelTester tester(modelA, QAbstractItemModelTester::FailureReportingMode::Fatal);
  QSignalSpy loaded(qt, SIGNAL(gifLoaded()));

  const GifColumnsCase cases[] = {
      {"one of each tie goes to the earlier column", {10, 10, 10, 10}, {"0", "2"}, {"1"}, {"3"}},
      {"A is compared with B only", {100, 50, 50, 80}, {"0"}, {"1", "3"}, {"2"}},
      {"C may stay empty", {10, 100, 5}, {"0", "2"}, {"1"}, {}},
      {"no height at all", {0, 0, 0}, {"0", "1", "2"}, {}, {}},
      {"nothing", {}, {}, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    loaded.clear();
    view.updateGifColumns(gifsOfHeights(c.heights));
    EXPECT_EQ(loaded.count(), 1);
    EXPECT_EQ(shownIds(qt, "gifColumnA"), c.a);
    EXPECT_EQ(shownIds(qt, "gifColumnB"), c.b);
    EXPECT_EQ(shownIds(qt, "gifColumnC"), c.c);
  }

  // A shown GIF is found by its id, the earlier column first.
  std::vector<gif::GifDto> twice = {gifOf("x", 10), gifOf("y", 5), gifOf("x", 1)};
  twice[2].title = "later";
  view.updateGifColumns(twice);
  EXPECT_EQ(view.findGifDto("x").title, "title x");
  EXPECT_THROW(
      {
        try {
          (void)view.findGifDto("X");
        } catch (const std::invalid_argument& e) {
          EXPECT_STREQ(e.what(), "Invalid id X");
          throw;
        }
      },
      std::invalid_argument);
}

TEST_F(ChatContentModuleTest, GifEventsRefillEveryLoadedComposer) {
  ChatContentModule& first = open(generatedChat(1));
  ChatContentModule& second = open(generatedChat(1));
  QObject* a = qtObject(first.inputAreaModule().view());
  QObject* b = qtObject(second.inputAreaModule().view());
  QSignalSpy loading(a, SIGNAL(gifLoadingChanged()));
  auto list = [](std::vector<gif::GifDto> gifs) {
    auto args = std::make_shared<gif::GifListArgs>();
    args->gifs = std::move(gifs);
    return args;
  };
  auto shown = [](QObject* view) {
    std::vector<std::string> all;
    for (const char* column : {"gifColumnA", "gifColumnB", "gifColumnC"}) {
      for (auto& id : shownIds(view, column)) all.push_back(id);
    }
    std::sort(all.begin(), all.end());
    return all;
  };
  auto& bus = services_->events;

  bus.emit(gif::kEventLoadRecentGifsDone, list({gifOf("r1"), gifOf("r2")}));
  EXPECT_EQ(shown(a), (std::vector<std::string>{"r1", "r2"}));
  EXPECT_EQ(shown(b), (std::vector<std::string>{"r1", "r2"}));

  // A search empties the columns while it runs and fills them when done.
  bus.emit(gif::kEventSearchGifsStarted);
  EXPECT_TRUE(shown(a).empty());
  EXPECT_TRUE(a->property("gifLoading").toBool());
  EXPECT_TRUE(b->property("gifLoading").toBool());
  bus.emit(gif::kEventSearchGifsDone, list({gifOf("s1")}));
  EXPECT_FALSE(a->property("gifLoading").toBool());
  EXPECT_EQ(shown(b), (std::vector<std::string>{"s1"}));

  // A failed trending load stops the wait and keeps the columns as they were.
  bus.emit(gif::kEventLoadTrendingGifsStarted);
  bus.emit(gif::kEventLoadTrendingGifsError, list({}));
  EXPECT_FALSE(a->property("gifLoading").toBool());
  EXPECT_TRUE(shown(a).empty());
  bus.emit(gif::kEventLoadTrendingGifsDone, list({gifOf("t1"), gifOf("t2"), gifOf("t3")}));
  EXPECT_EQ(shown(a), (std::vector<std::string>{"t1", "t2", "t3"}));
  // Every setting is announced, also one that leaves the flag as it was.
  EXPECT_EQ(loading.count(), 5);

  // A composer that is gone hears nothing more.
  second.dispose();
  bus.emit(gif::kEventLoadFavoriteGifsDone, list({gifOf("f1")}));
  EXPECT_EQ(shown(a), (std::vector<std::string>{"f1"}));
}

// A search that fails to start after the composer heard it start (a later
// listener of the start throws) still ends the composer's wait.
TEST_F(ChatContentModuleTest, AGifSearchThatCannotStartEndsTheComposersWait) {
  ChatContentModule& module = open(generatedChat(1));
  QObject* view = qtObject(module.inputAreaModule().view());
  QSignalSpy loading(view, SIGNAL(gifLoadingChanged()));
  services_->events.on(gif::kEventSearchGifsStarted,
                       [] { throw std::runtime_error("listener broke"); });
  QMetaObject::invokeMethod(view, "searchGifs", Q_ARG(QString, QStringLiteral("cat")));
  EXPECT_EQ(loading.count(), 2);
  EXPECT_FALSE(view->property("gifLoading").toBool());
}

TEST_F(ChatContentModuleTest, GifSlotsReachTheServiceOnlyForAShownGif) {
  ChatContentModule& module = open(generatedChat(1));
  auto& view = module.inputAreaModule().view();
  QObject* qt = qtObject(view);
  gif::GifService& gifs = services_->gifService;
  auto invoke = [&](const char* slot, QGenericArgument first, QGenericArgument second = {}) {
    QMetaObject::invokeMethod(qt, slot, first, second);
  };

  // With nothing kept the recents are loaded first; the stored list is empty.
  view.updateGifColumns({gifOf("a", 10), gifOf("b", 20)});
  QMetaObject::invokeMethod(qt, "getRecentsGifs");
  EXPECT_EQ(shownIds(qt, "gifColumnA"), (std::vector<std::string>{"a"}));
  ASSERT_TRUE(waitFor([&] { return shownIds(qt, "gifColumnA").empty(); }));

  view.updateGifColumns({gifOf("a", 10), gifOf("b", 20)});
  invoke("toggleFavoriteGif", Q_ARG(QString, "unknown"), Q_ARG(bool, true));
  invoke("addToRecentsGif", Q_ARG(QString, "unknown"));
  bool favorite = true;
  QMetaObject::invokeMethod(qt, "isFavorite", Q_RETURN_ARG(bool, favorite),
                            Q_ARG(QString, "unknown"));
  EXPECT_FALSE(favorite);
  EXPECT_TRUE(gifs.getFavorites().empty());
  EXPECT_TRUE(gifs.getRecents().empty());
  EXPECT_EQ(shownIds(qt, "gifColumnB"), (std::vector<std::string>{"b"}));

  invoke("addToRecentsGif", Q_ARG(QString, "b"));
  EXPECT_EQ(gifIds(gifs.getRecents()), (std::vector<std::string>{"b"}));
  // Favouring with a reload shows the favourites at once.
  invoke("toggleFavoriteGif", Q_ARG(QString, "b"), Q_ARG(bool, true));
  EXPECT_EQ(gifIds(gifs.getFavorites()), (std::vector<std::string>{"b"}));
  EXPECT_EQ(shownIds(qt, "gifColumnA"), (std::vector<std::string>{"b"}));
  QMetaObject::invokeMethod(qt, "isFavorite", Q_RETURN_ARG(bool, favorite), Q_ARG(QString, "b"));
  EXPECT_TRUE(favorite);
  // The last favourite gone: the stored (empty) favourites are loaded and shown.
  invoke("toggleFavoriteGif", Q_ARG(QString, "b"), Q_ARG(bool, true));
  EXPECT_TRUE(gifs.getFavorites().empty());
  ASSERT_TRUE(waitFor([&] { return shownIds(qt, "gifColumnA").empty(); }));
}

TEST_F(ChatContentModuleTest, TheComposerPropertyNamesTheActiveChatUntilItGoes) {
  const std::string first = generatedChat(5);
  ChatContentModule& a = open(first);
  ChatContentModule& b = open(first);
  auto property = [] {
    return qtEngine()
        .rootContext()
        ->contextProperty("chatSectionChatContentInputArea")
        .value<QObject*>();
  };
  EXPECT_EQ(property(), nullptr);
  b.onMadeActive();
  a.onMadeActive();
  EXPECT_EQ(property(), qtObject(a.inputAreaModule().view()));
  b.dispose();  // not the named one: the property stays
  EXPECT_EQ(property(), qtObject(a.inputAreaModule().view()));
  a.dispose();
  EXPECT_EQ(property(), nullptr);
}

TEST(WalletAddressTest, AnAccountMatchesWhateverTheLetterCase) {
  auto account = std::make_shared<wallet_account::WalletAccountDto>();
  account->address = "0xAbCdEf0123456789abcdef0123456789ABCDEF01";
  const std::vector<wallet_account::WalletAccountDtoPtr> accounts = {nullptr, account};
  struct Case {
    const char* address;
    bool owned;
  };
  for (const Case& c :
       {Case{"0xabcdef0123456789abcdef0123456789abcdef01", true},
        Case{"0xABCDEF0123456789ABCDEF0123456789ABCDEF01", true},
        Case{"0xabcdef0123456789abcdef0123456789abcdef0", false}, Case{"", false}}) {
    EXPECT_EQ(chat_section::walletContainsAddress(accounts, c.address), c.owned) << c.address;
  }
}

// Money asked for and answered through the input area's slots, as the chat's
// cards call them: each request and answer is a row of its own state with the
// amount exact, and an answer takes the place of what it answers.
TEST_F(ChatContentModuleTest, MoneyRequestsAndTheirAnswersEndInTheirRows) {
  const std::string alice = peerAct({{"peer", "alice"}, {"act", "key"}}).value("peer", "");
  const auto [created, ok] = chats().createOneToOneChat("", alice, "");
  ASSERT_TRUE(ok);
  chats().updateOrAddChat(created);
  ChatContentModule& module = openAndPage(alice);
  auto& model = module.messagesModule().view().model();
  auto& input = module.inputAreaModule().view();
  const std::string account = "0x00000000000000000000000000000000000000a1";
  const std::string zero = "0x0000000000000000000000000000000000000000";
  const auto parameters = [&](const std::string& id) {
    const auto row = model.getItemWithMessageId(id);
    if (row == nullptr || row->transactionParameters() == nullptr) return Json();
    const auto& t = *row->transactionParameters();
    return Json{{"commandState", t.commandState()},
                {"value", t.value()},
                {"address", t.address()},
                {"transactionHash", t.transactionHash()}};
  };

  // Asked: the amount as the chat's coin reads it, every digit kept.
  callSlot(input, "request", account, "1234567890123456789012", zero);
  const auto asked = model.getLastItemFrom(me_);
  ASSERT_NE(asked, nullptr);
  Json p = parameters(asked->id());
  EXPECT_EQ(p["commandState"], 4);
  EXPECT_EQ(p["value"], "1234.567890123456789012");
  EXPECT_EQ(p["address"], account);
  callSlot(input, "requestAddress", account, "500000000000000000", zero);
  p = parameters(model.getLastItemFrom(me_)->id());
  EXPECT_EQ(p["commandState"], 1);
  EXPECT_EQ(p["value"], "0.5");

  // The peer's requests, each answered from the slots the card calls.
  const auto peerAsks = [&](int state, const std::string& address) {
    const Json said = peerAct({{"peer", "alice"},
                               {"act", "message"},
                               {"contentType", 5},
                               {"text", "request"},
                               {"commandParameters",
                                {{"id", "0xc" + std::to_string(state)},
                                 {"from", ""},
                                 {"address", address},
                                 {"contract", ""},
                                 {"value", "2000000000000000000"},
                                 {"transactionHash", ""},
                                 {"commandState", state},
                                 {"signature", ""}}}});
    const std::string id = said.value("messageId", "");
    EXPECT_TRUE(receives([&] { return model.getItemWithMessageId(id) != nullptr; }));
    return id;
  };
  struct Answer {
    int askedState;
    const char* slot;
    int answeredState;
  };
  for (const Answer& a :
       {Answer{4, "declineRequest", 5}, Answer{1, "declineAddressRequest", 2},
        Answer{1, "acceptAddressRequest", 3}, Answer{4, "acceptRequestTransaction", 6}}) {
    SCOPED_TRACE(a.slot);
    const std::string requestId = peerAsks(a.askedState, a.askedState == 4 ? alice : "");
    const std::string slot = a.slot;
    if (slot == "acceptAddressRequest") {
      callSlot(input, slot, requestId, account);
    } else if (slot == "acceptRequestTransaction") {
      callSlot(input, slot, "0xfeed", requestId, "");
    } else {
      callSlot(input, slot, requestId);
    }
    const auto answer = model.getLastItemFrom(me_);
    ASSERT_NE(answer, nullptr);
    p = parameters(answer->id());
    EXPECT_EQ(p["commandState"], a.answeredState);
    EXPECT_EQ(p["value"], "2");
    if (slot == "acceptAddressRequest") {
      EXPECT_EQ(p["address"], account);
    }
    if (slot == "acceptRequestTransaction") {
      EXPECT_EQ(p["transactionHash"], "0xfeed");
    }
    // The request is answered once: its row goes.
    EXPECT_TRUE(receives([&] { return model.getItemWithMessageId(requestId) == nullptr; }));
  }
}

}  // namespace
}  // namespace velkor::boot::test
