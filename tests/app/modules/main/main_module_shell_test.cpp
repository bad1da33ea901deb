/*
 * Drives the main module's shell through a logged-in app and checks which sections it lists, which
 * one is shown and saved, and what its view signals. Every test calls logIn first, which starts an
 * AppController with a scripted startup module and keeps the services and the public key that the
 * other helpers use. A test then either looks at the app's own module or calls freshModule, which
 * disposes that one and builds a second over the same services with a chosen saved section. After
 * load, the second shell is fed by hand through the event bus, and it needs both the community
 * data and the channel groups before its sections are built. The bus delivers within emit, so
 * results are checked right after it; lookups and password checks run as tasks and need waitFor or
 * finishTasks.
 */
#include <gtest/gtest.h>
#include <libvelkor.h>

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QObject>
#include <QVariant>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/boot/app_controller_fixture.h"
#include "app/core/custom_urls/urls_manager.h"
#include "app/core/notifications/notification_args.h"
#include "app/core/support/event_loop.h"
#include "app/global/local_account_sensitive_settings.h"
#include "app/global/toggle_section_args.h"
#include "app/global/user_profile.h"
#include "app/modules/main/module.h"
#include "app/modules/shared_modules/mondrel_popup/shared_mondre_module_events.h"
#include "app_service/service/chat/chat_events.h"
#include "app_service/service/chat/service.h"
#include "app_service/service/community/service.h"
#include "app_service/service/community_tokens/community_tokens_events.h"
#include "app_service/service/contacts/dto/contacts_args.h"
#include "app_service/service/contacts/service.h"
#include "libvelkor_testing.h"
#include "support/slot_call.h"

using velkor::test::callSlot;

namespace velkor::boot::test {
namespace {

using global::GlobalSingleton;
using main_module::Module;
using main_module::SectionType;

// Counts the main module's one call back.
class CountingDelegate final : public main_module::DelegateInterface {
 public:
  // Counts instead of setting a flag, so that a second report for the same load shows up as 2.
  void mainDidLoad() override { ++loaded; }
  int loaded = 0;
};

// Hears the main view's signals that carry a text, as "name value".
class ViewSignals : public qml::Bridged<ViewSignals> {
 public:
  // The table is a function-local static, built on first use and shared by all instances. The slot
  // names and their order of parameters must agree with the signatures that watch spells out as
  // text, because the connections are made by those strings.
  static const qml::BridgedType<ViewSignals>& bridgedType() {
    using B = qml::BridgedType<ViewSignals>;
    static const B type{
        "ViewSignals",
        qml::QObject::staticMetaObject(),
        {},
        {B::slot("onProfile", &ViewSignals::onProfile, {"key"}),
         B::slot("onSpectate", &ViewSignals::onSpectate, {"id"}),
         B::slot("onActivityCenter", &ViewSignals::onActivityCenter),
         B::slot("onResolved", &ViewSignals::onResolved, {"key", "address", "uuid"}),
         B::slot("onPopupShown", &ViewSignals::onPopupShown),
         B::slot("onIntroduced", &ViewSignals::onIntroduced, {"id", "name", "intro"})},
        {}};
    return type;
  }
  void onProfile(std::string key) { lines.push_back("profile " + key); }
  void onSpectate(std::string id) { lines.push_back("spectate " + id); }
  void onActivityCenter() { lines.push_back("activity center"); }
  // The address is taken but left out of the line, so expectations compare only key and uuid. An
  // empty key leaves two spaces: key "" with uuid "u1" gives "resolved  u1".
  void onResolved(std::string key, std::string, std::string uuid) {
    lines.push_back("resolved " + key + " " + uuid);
  }
  void onPopupShown() { lines.push_back("popup shown"); }
  void onIntroduced(std::string id, std::string name, std::string intro) {
    lines.push_back("introduced " + id + " " + name + ": " + intro);
  }

  // Direct connections run the slot inside the signal's emission, so a line is there as soon as
  // the call that caused it returns, without turning the event loop. Lines pile up until a test
  // clears them.
  void watch(const main_module::View& view) {
    qml::signalConnect(view.vptr(), "displayUserProfile(QString)", vptr(), "onProfile(QString)",
                       qml::ConnectionType::Direct);
    qml::signalConnect(view.vptr(), "spectateCommunityRequested(QString)", vptr(),
                       "onSpectate(QString)", qml::ConnectionType::Direct);
    qml::signalConnect(view.vptr(), "openActivityCenter()", vptr(), "onActivityCenter()",
                       qml::ConnectionType::Direct);
    qml::signalConnect(view.vptr(), "resolvedENS(QString,QString,QString)", vptr(),
                       "onResolved(QString,QString,QString)", qml::ConnectionType::Direct);
    qml::signalConnect(view.vptr(), "displayMondrelSharedModuleFlow()", vptr(), "onPopupShown()",
                       qml::ConnectionType::Direct);
    qml::signalConnect(view.vptr(), "communityIntroduced(QString,QString,QString)", vptr(),
                       "onIntroduced(QString,QString,QString)", qml::ConnectionType::Direct);
  }

  std::vector<std::string> lines;
};

// Marks the active row with a star, so one comparison checks the rows, their order and which one
// is shown: "wallet*" is the wallet row while it is active.
std::vector<std::string> sectionIds(const Module& module) {
  std::vector<std::string> ids;
  for (const auto& item : module.view().model().items()) {
    ids.push_back(item.id() + (item.active() ? "*" : ""));
  }
  return ids;
}

// Holds what outlives a single module: the services, the delegate and the signal recorder belong
// to the fixture, while the second shell is a local of the test and goes first.
class MainModuleTest : public AppControllerTest {
 protected:
  // Must run before any other helper. Until it has, services_ is empty and pubKey_ is "", so
  // freshModule would dereference an empty optional and personalGroup would have no id.
  void logIn() {
    AppControllerOptions options;
    options.startupModuleFactory = [this](startup::DelegateInterface& delegate,
                                          const StartupModuleServices&) {
      return std::make_unique<ScriptedStartupModule>(delegate, startup_);
    };
    // Builds the real module, but first keeps the services the controller hands over, which is the
    // only place where the fixture gets hold of them.
    options.mainModuleFactory = [this](main_module::DelegateInterface& delegate,
                                       const main_module::MainModuleServices& services) {
      services_.emplace(services);
      return std::make_unique<Module>(delegate, services);
    };
    controller_ = std::make_unique<AppController>(*foundation_, std::move(options));
    controller_->start();
    (void)createProfile();
    // An empty text means the login went through. ASSERT leaves only logIn when it fails, so
    // pubKey_ then stays empty for the rest of the test.
    ASSERT_EQ(controller_->userLoggedIn(false), "");
    controller_->finishAppLoading();
    // Read only now, as the profile is filled by the login. The key doubles as the id of the
    // personal chats' section.
    pubKey_ = GlobalSingleton::userProfile().getPubKey();
  }

  // Casting to a reference throws std::bad_cast if the controller holds some other main module,
  // rather than giving a null to check.
  Module& appModule() { return dynamic_cast<Module&>(controller_->mainModule()); }

  // A second shell over the same services, the app's own let go first so
  // that only this one hears the bus.
  std::unique_ptr<Module> freshModule(const std::string& savedSection) {
    appModule().dispose();
    // Saved before the new module is loaded, because load picks the first section from this
    // setting.
    GlobalSingleton::localAccountSensitiveSettings().setActiveSection(savedSection);
    // Takes the fixture's delegate, not the controller, so delegate_.loaded counts this shell
    // alone and the app's own load does not show in it.
    auto module = std::make_unique<Module>(delegate_, *services_);
    // Connected before the caller runs load, so signals sent during load are recorded too.
    signals_->watch(module->view());
    return module;
  }

  // Stands in for the chat service's report. The handlers have run when this returns, so tests
  // look at the module straight away.
  void emitChannelGroups(std::vector<chat::ChannelGroupDto> groups) {
    auto args = std::make_shared<chat::ChannelGroupsArgs>();
    args->channelGroups = std::move(groups);
    foundation_->events().emit(chat::kEventChannelGroupsLoaded, args);
  }
  void emitCommunityDataLoaded() {
    foundation_->events().emit(community::kEventCommunityDataLoaded);
  }
  chat::ChannelGroupDto personalGroup() {
    chat::ChannelGroupDto group;
    group.id = pubKey_;
    group.channelGroupType = chat::ChannelGroupType::personal;
    // Never reaches the screen: the row built from this group is called "Messages".
    group.name = "ignored";
    // Unread messages without mentions: the row must show that there is something new, yet keep
    // its count at 0, since the count is for mentions.
    group.unviewedMessagesCount = 5;
    group.members.push_back({pubKey_, true, main_module::MemberRole::Owner});
    return group;
  }
  // Mentions and messages differ on purpose, 2 against 3, so the badge's value tells which of the
  // two it was taken from.
  chat::ChannelGroupDto communityGroup(const std::string& id) {
    chat::ChannelGroupDto group;
    group.id = id;
    group.channelGroupType = chat::ChannelGroupType::community;
    group.name = "Community " + id;
    group.unviewedMentionsCount = 2;
    group.unviewedMessagesCount = 3;
    return group;
  }

  // Empty until the main module factory in logIn has run.
  std::optional<main_module::MainModuleServices> services_;
  CountingDelegate delegate_;
  std::shared_ptr<ViewSignals> signals_ = qml::makeBridged<ViewSignals>();
  std::string pubKey_;
};

TEST_F(MainModuleTest, AfterLoginThePersonalChatsAreShownAndRemembered) {
  logIn();
  Module& module = appModule();
  // The app's own shell gets its data in the event loop, so its sections appear some time after
  // logIn returns.
  ASSERT_TRUE(velkor::test::waitFor([&] { return module.view().getSectionsLoaded(); }));
  // Five built-in sections, then the personal chats, which are shown because nothing else was
  // saved. The loading placeholder is gone by now.
  EXPECT_EQ(sectionIds(module),
            (std::vector<std::string>{"communitiesPortal", "wallet", "browser", "nodeManagement",
                                      "profileSettings", pubKey_ + "*"}));
  EXPECT_EQ(GlobalSingleton::localAccountSensitiveSettings().getActiveSection(), pubKey_);
  EXPECT_TRUE(module.isLoaded());
  // The main module reported once: the screens moved on once.
  EXPECT_EQ(std::count(startup_.calls.begin(), startup_.calls.end(), "moveToAppState"), 1);

  // QML reads "mainModule".
  QObject* view = qtEngine().rootContext()->contextProperty("mainModule").value<QObject*>();
  ASSERT_NE(view, nullptr);
  EXPECT_STREQ(view->metaObject()->className(), "View");
  EXPECT_TRUE(view->property("sectionsLoaded").toBool());
  auto* sections = view->property("sectionsModel").value<QAbstractItemModel*>();
  ASSERT_NE(sections, nullptr);
  // Checks the model's consistency now and on every later change, and ends the program at the
  // first breach instead of only recording a failure.
  QAbstractItemModelTester tester(sections, QAbstractItemModelTester::FailureReportingMode::Fatal);
  // The same six rows as in the list above, this time counted through the interface QML uses.
  EXPECT_EQ(sections->rowCount(), 6);
  // This one pointer is kept across the click further down and read again there.
  auto* active = view->property("activeSection").value<QObject*>();
  ASSERT_NE(active, nullptr);
  EXPECT_EQ(active->property("id").toString().toStdString(), pubKey_);
  EXPECT_EQ(active->property("name").toString(), "Messages");

  // A click in the navigation, as QML makes it.
  QMetaObject::invokeMethod(view, "setActiveSectionById", Q_ARG(QString, "wallet"));
  EXPECT_EQ(module.getActiveSectionId(), "wallet");
  EXPECT_EQ(GlobalSingleton::localAccountSensitiveSettings().getActiveSection(), "wallet");
  // Read through the pointer fetched before the click: the active section object is refilled in
  // place, so QML bindings that hold it keep working.
  EXPECT_EQ(active->property("id").toString(), "wallet");
}

// One saved section and what becomes of it in the two stages of a start: after load alone, and
// after both data events have built the sections.
struct LoadCase {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  const char* saved;  // "@me" stands for the personal chats' id
  // True when the saved section cannot be shown yet and the "loadingSection" row fills in for it.
  bool placeholderAfterLoad;
  const char* activeAfterLoad;
  const char* activeAfterBuild;
};

class MainModuleLoadTest : public MainModuleTest, public ::testing::WithParamInterface<LoadCase> {};

// Walks one saved section through load, the first event and the second. For "0xc1" the active id
// goes from "loadingSection" to "0xc1"; for "wallet" it is "wallet" all along.
TEST_P(MainModuleLoadTest, RestoresTheSavedSection) {
  const LoadCase c = GetParam();
  logIn();
  ASSERT_TRUE(velkor::test::waitFor([&] { return appModule().view().getSectionsLoaded(); }));
  // The cases are made before any login, when the public key is not known yet, so they carry a
  // token that is swapped for the key here.
  const auto resolve = [&](std::string id) { return id == "@me" ? pubKey_ : id; };
  auto module = freshModule(resolve(c.saved));
  module->load();
  EXPECT_EQ(module->view().model().isItemExist("loadingSection"), c.placeholderAfterLoad);
  EXPECT_EQ(module->getActiveSectionId(), resolve(c.activeAfterLoad));
  EXPECT_EQ(delegate_.loaded, 1);  // the nine sections loaded inside load

  emitCommunityDataLoaded();
  EXPECT_FALSE(module->view().getSectionsLoaded());  // the channel groups are not there yet
  emitChannelGroups({personalGroup(), communityGroup("0xc1")});
  // The second event completes the pair: the sections are built within the emit and the
  // placeholder row is taken out.
  EXPECT_TRUE(module->view().getSectionsLoaded());
  EXPECT_FALSE(module->view().model().isItemExist("loadingSection"));
  EXPECT_EQ(module->getActiveSectionId(), resolve(c.activeAfterBuild));
  // The id the module reports and the object QML shows are read separately, as both have to follow
  // the change.
  EXPECT_EQ(module->view().activeSection().getId(), resolve(c.activeAfterBuild));
  const std::string saved = GlobalSingleton::localAccountSensitiveSettings().getActiveSection();
  // The section finally shown is saved too, so a saved id that no longer leads anywhere is
  // replaced: "0xgone" becomes the public key.
  EXPECT_EQ(saved, resolve(c.activeAfterBuild));
  // Still 1: building the sections after load is not reported as a second load.
  EXPECT_EQ(delegate_.loaded, 1);
  EXPECT_EQ(module->channelGroupIds(), (std::vector<std::string>{pubKey_, "0xc1"}));
  module->dispose();
}

// Only the wallet is restored by load itself. A community has no row before the channel groups
// arrive, so "0xc1" waits behind the placeholder. The empty text, the settings, a community absent
// from the groups and the switched-off browser all end at the personal chats.
INSTANTIATE_TEST_SUITE_P(
    Saved, MainModuleLoadTest,
    ::testing::Values(LoadCase{"Empty", "", true, "loadingSection", "@me"},
                      LoadCase{"Wallet", "wallet", false, "wallet", "wallet"},
                      LoadCase{"Settings", "profileSettings", true, "loadingSection", "@me"},
                      LoadCase{"Community", "0xc1", true, "loadingSection", "0xc1"},
                      LoadCase{"LeftCommunity", "0xgone", true, "loadingSection", "@me"},
                      LoadCase{"SwitchedOffBrowser", "browser", true, "loadingSection", "@me"}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs both orders of the two events, because the source of the groups depends on it: the payload
// when the channel groups come last, the chat service when the community data does.
TEST_F(MainModuleTest, SectionsAreBuiltOnTheLaterOfTheTwoEvents) {
  logIn();
  ASSERT_TRUE(velkor::test::waitFor([&] { return appModule().view().getSectionsLoaded(); }));
  {
    // Community data first: the channel groups of the later event are used.
    auto module = freshModule("");
    module->load();
    emitCommunityDataLoaded();
    // One event alone builds nothing, whichever it is.
    EXPECT_EQ(module->channelGroupIds().size(), 0u);
    emitChannelGroups({personalGroup(), communityGroup("0xc1")});
    EXPECT_EQ(module->channelGroupIds(), (std::vector<std::string>{pubKey_, "0xc1"}));
    const auto personal = module->view().model().getItemById(pubKey_);
    EXPECT_EQ(personal.name(), "Messages");
    EXPECT_EQ(personal.icon(), "chat");
    // Five unread messages and no mentions: the row is flagged, but its count stays 0.
    EXPECT_TRUE(personal.hasNotification());
    EXPECT_EQ(personal.notificationsCount(), 0);
    EXPECT_TRUE(personal.joined() && personal.canJoin() && personal.isMember());
    EXPECT_FALSE(personal.members()->getItems().front()->joined());
    const auto community = module->view().model().getItemById("0xc1");
    EXPECT_EQ(community.sectionType(), SectionType::Community);
    // The 2 mentions of communityGroup, not its 3 unread messages.
    EXPECT_EQ(community.notificationsCount(), 2);
    EXPECT_FALSE(community.joined());  // the community service does not know it
    // Disposed before the next block builds its own shell, so the events sent there are not
    // handled by this one as well.
    module->dispose();
  }
  {
    // Channel groups first: the chat service's own groups are used.
    auto module = freshModule("");
    module->load();
    emitChannelGroups({communityGroup("0xpayload")});
    EXPECT_TRUE(module->chatsLoaded());
    // The groups are noted as loaded but not built, since the community data is still missing.
    EXPECT_EQ(module->channelGroupIds().size(), 0u);
    emitCommunityDataLoaded();
    // "0xpayload" is absent: at this point the groups come from the chat service, which holds only
    // the personal one.
    EXPECT_EQ(module->channelGroupIds(), (std::vector<std::string>{pubKey_}));
    module->dispose();
  }
}

// Builds one personal and one community section with known chats, then compares every row of the
// search model as text, including the order and the colour hash.
TEST_F(MainModuleTest, TheChatSearchListsEveryRowOfTheSectionsChatLists) {
  logIn();
  ASSERT_TRUE(velkor::test::waitFor([&] { return appModule().view().getSectionsLoaded(); }));
  const auto chatOf = [](std::string id, std::string name, chat::ChatType type) {
    chat::ChatDto chat;
    chat.id = std::move(id);
    chat.name = std::move(name);
    chat.chatType = type;
    chat.color = "#4360df";
    chat.active = true;
    return chat;
  };
  char* answer = VelkorTestPeerAct(R"({"peer":"searched","act":"key"})");
  // The value is copied into a std::string before Free releases the answer, so nothing points into
  // the freed text afterwards.
  const std::string peer = nlohmann::json::parse(answer).value("peer", "");
  Free(answer);
  chat::ChannelGroupDto personal = personalGroup();
  // The one-to-one chat has no name of its own, so whatever the search shows for it must have been
  // filled in by the module.
  personal.chats = {chatOf(peer, "", chat::ChatType::OneToOne),
                    chatOf("g1", "Friends", chat::ChatType::PrivateGroupChat)};
  personal.chats[1].members = {{pubKey_, true, main_module::MemberRole::Owner}};
  chat::ChannelGroupDto community = communityGroup("0xc1");
  community.categories = {{"cat1", "Talk", 0}};
  chat::ChatDto channel = chatOf("0xc1-general", "general", chat::ChatType::CommunityChat);
  channel.communityId = "0xc1";
  channel.categoryId = "cat1";
  community.chats = {channel};
  // The groups go into the chat service as well as into the event below, so the service knows the
  // same chats as the payload.
  services_->chatService.updateOrAddChannelGroup(personal, false);
  services_->chatService.updateOrAddChannelGroup(community, true);

  auto module = freshModule("");
  module->load();
  emitCommunityDataLoaded();
  emitChannelGroups({personal, community});
  // The community's section has not been shown: its chats are listed all the same.
  auto* view = reinterpret_cast<QObject*>(module->view().vptr());
  auto* search = view->property("chatSearchModel").value<QAbstractItemModel*>();
  ASSERT_NE(search, nullptr);
  QAbstractItemModelTester tester(search, QAbstractItemModelTester::FailureReportingMode::Fatal);
  // The model does not follow the sections by itself. It stays empty, although the chats are
  // loaded, until QML asks for a rebuild.
  EXPECT_EQ(search->rowCount(), 0);  // as fresh as the last rebuild
  QMetaObject::invokeMethod(view, "rebuildChatSearchModel");

  const auto roles = search->roleNames();
  // Looks a role number up by its name, the reverse of what the hash is built for. An unknown name
  // would give 0, Qt's display role, so a misspelt name does not fail here but in the text
  // compared below.
  const auto role = [&](const char* name) { return roles.key(name); };
  std::vector<std::string> rows;
  for (int i = 0; i < search->rowCount(); ++i) {
    const QModelIndex at = search->index(i, 0);
    std::string line;
    for (const char* name : {"chatId", "name", "color", "sectionId", "sectionName"})
      line += at.data(role(name)).toString().toStdString() + "|";
    // Only whether there is a hash is compared, not its value: a JSON list of objects begins with
    // "[{".
    line += at.data(role("colorHash")).toString().startsWith("[{") ? "hash" : "no hash";
    rows.push_back(line);
  }
  // Takes the name the chat section itself shows, so the search is held to the same name instead
  // of a fixed text.
  const std::string peerName = module->chatSectionModule(pubKey_)->chatsModel().items()[0]->name();
  // Without this, two empty names would match in the comparison below.
  EXPECT_FALSE(peerName.empty());
  // Rows follow the sections, and a category stands before its channel. The category has no
  // colour, hence the two bars in a row after "Talk". Of the four rows only the one-to-one chat
  // has a colour hash.
  EXPECT_EQ(rows, (std::vector<std::string>{
                      peer + "|" + peerName + "|#4360df|" + pubKey_ + "|Messages|hash",
                      "g1|Friends|#4360df|" + pubKey_ + "|Messages|no hash",
                      "cat1|Talk||0xc1|Community 0xc1|no hash",
                      "0xc1-general|general|#4360df|0xc1|Community 0xc1|no hash"}));
  module->dispose();
}

// With the channel groups failed, no second event will come to build the sections, so the
// placeholder stays and the view's failure flag is what the screen can act on.
TEST_F(MainModuleTest, FailedChatsLeaveThePlaceholderAndStillComplete) {
  logIn();
  ASSERT_TRUE(velkor::test::waitFor([&] { return appModule().view().getSectionsLoaded(); }));
  auto module = freshModule("");
  module->load();
  foundation_->events().emit(chat::kEventChannelGroupsLoadingFailed);
  EXPECT_TRUE(module->view().getChatsLoadingFailed());
  EXPECT_TRUE(module->view().model().isItemExist("loadingSection"));
  // The load was already reported within load, and the failure neither takes that back nor reports
  // again.
  EXPECT_EQ(delegate_.loaded, 1);
  module->dispose();
}

// Sends a run of events through one shell, each step starting from the state the last one left:
// "0xc2" is shown, then left, then the browser is switched on and off, and so on. Moving a step
// changes what the later ones see.
TEST_F(MainModuleTest, ControllerHandlersAndTheirRouting) {
  logIn();
  ASSERT_TRUE(velkor::test::waitFor([&] { return appModule().view().getSectionsLoaded(); }));
  auto module = freshModule("");
  module->load();
  // 47, and the two that tell a refused group change and a refused request
  // to join on the screen.
  EXPECT_EQ(module->controller().handlerCount(), 49u);
  emitCommunityDataLoaded();
  emitChannelGroups({personalGroup(), communityGroup("0xc1"), communityGroup("0xc2")});
  core::EventEmitter& events = foundation_->events();

  // "makeSectionChatActive" only for sections that exist.
  auto show = std::make_shared<core::MakeSectionChatActiveArgs>();
  show->sectionId = "0xc2";
  events.emit(core::kMakeSectionChatActive, show);
  EXPECT_EQ(module->getActiveSectionId(), "0xc2");
  show = std::make_shared<core::MakeSectionChatActiveArgs>();
  show->sectionId = "0xnone";
  events.emit(core::kMakeSectionChatActive, show);
  // The unknown id changes neither the shown section nor, as the next line checks, the saved one.
  EXPECT_EQ(module->getActiveSectionId(), "0xc2");
  EXPECT_EQ(GlobalSingleton::localAccountSensitiveSettings().getActiveSection(), "0xc2");

  // Leaving the shown community gives way to the personal chats.
  auto left = std::make_shared<community::CommunityIdArgs>();
  left->communityId = "0xc2";
  events.emit(community::kEventCommunityLeft, left);
  EXPECT_EQ(module->getActiveSectionId(), pubKey_);
  // The row is gone as well, not just hidden, and the shown section has moved to one that still
  // exists.
  EXPECT_FALSE(module->view().model().isItemExist("0xc2"));

  // The browser switched on and off; off while shown gives way too.
  auto toggle = std::make_shared<global::ToggleSectionArgs>();
  toggle->sectionType = SectionType::Browser;
  // The event names a section but no direction, so the same arguments switch the browser on here
  // and off again below.
  events.emit(global::kToggleSection, toggle);
  EXPECT_TRUE(module->view().model().getItemById("browser").enabled());
  module->setActiveSectionById("browser");
  EXPECT_TRUE(module->browserSectionModule().bookmarkModule().bookmarksLoaded());
  events.emit(global::kToggleSection, toggle);
  EXPECT_FALSE(module->view().model().getItemById("browser").enabled());
  // A disabled row cannot stay active, so the personal chats take over, as they do for a community
  // that was left.
  EXPECT_EQ(module->getActiveSectionId(), pubKey_);
  EXPECT_FALSE(GlobalSingleton::localAccountSensitiveSettings().getIsBrowserEnabled());

  // Settings saved as the empty text; shown again is not announced again.
  module->setActiveSectionById("profileSettings");
  // A later start therefore reads an empty setting, which the load cases show opening the personal
  // chats.
  EXPECT_EQ(GlobalSingleton::localAccountSensitiveSettings().getActiveSection(), "");
  // The portal asks for the directory once per time it is shown.
  int directoryLoads = 0;
  const core::HandlerId counter =
      events.onWithUUID(community::kEventCuratedCommunitiesLoading, [&] { ++directoryLoads; });
  module->setActiveSectionById("communitiesPortal");
  module->setActiveSectionById("communitiesPortal");
  // Two calls, one request: showing the section that is already shown does not ask again.
  EXPECT_EQ(directoryLoads, 1);
  EXPECT_TRUE(module->communitiesModule().view().getCuratedCommunitiesLoading());
  // The handler refers to the local counter, so it is taken off the bus once the count has been
  // read.
  events.disconnect(counter);

  // "communityUpdated" refreshes rows in place; "communityMuted" mutes.
  auto muted = std::make_shared<community::CommunityMutedArgs>();
  muted->communityId = "0xc1";
  muted->muted = true;
  events.emit(community::kEventCommunityMuted, muted);
  EXPECT_TRUE(module->view().model().getItemById("0xc1").muted());

  // An edit renames the row in place and keeps its place in the navigation
  // (shown, switched off); a community without a row adds none.
  module->setActiveSectionById("0xc1");
  // Puts the row into a state the update does not carry, active but disabled, so that a row
  // rebuilt from the update would be caught.
  module->view().model().disableSection(SectionType::Community);
  auto updated = std::make_shared<community::CommunitiesArgs>();
  // One community with a row and one without: the first must change its row, the second must not
  // create one.
  updated->communities.resize(2);
  updated->communities[0].id = "0xc1";
  updated->communities[0].name = "Renamed";
  updated->communities[1].id = "0xnone";
  const int rows = module->view().model().getCount();
  events.emit(community::kEventCommunityUpdated, updated);
  const auto edited = module->view().model().getItemById("0xc1");
  EXPECT_EQ(edited.name(), "Renamed");
  EXPECT_TRUE(edited.active());
  EXPECT_FALSE(edited.enabled());
  // The active section object takes the new name too, not only the row in the list.
  EXPECT_EQ(module->view().activeSection().getName(), "Renamed");
  EXPECT_EQ(module->view().model().getCount(), rows);

  // The mention badges reach the model.
  module->onNotificationsUpdated("0xc1", true, 4);
  // The total comes to 4 because the other rows add nothing: "0xc2", which came with 2 mentions,
  // was left above, and the personal chats count none.
  EXPECT_EQ(module->view().model().allMentionsCount(), 4);
  module->dispose();
}

// A community joined while the program runs greets its new member with its
// intro message; one without an intro, one only looked at, or the owner's
// own, says nothing.
TEST_F(MainModuleTest, AJoinedCommunityGreetsWithItsIntroMessage) {
  logIn();
  ASSERT_TRUE(velkor::test::waitFor([&] { return appModule().view().getSectionsLoaded(); }));
  auto module = freshModule("");
  module->load();
  emitCommunityDataLoaded();
  emitChannelGroups({personalGroup()});
  core::EventEmitter& events = foundation_->events();
  // Makes a joined member's community by default, so each silent case below differs from the
  // greeted one in a single point.
  const auto community = [](const std::string& id, const std::string& intro) {
    auto args = std::make_shared<community::CommunityArgs>();
    args->community.id = id;
    args->community.name = "Book club";
    args->community.introMessage = intro;
    args->community.joined = true;
    args->community.isMember = true;
    return args;
  };
  // Drops whatever was signalled up to here, so the final comparison sees only the four events
  // below.
  signals_->lines.clear();
  // The intro is there, but the community was only spectated, so the event decides and not the
  // text.
  events.emit(community::kEventCommunitySpectated, community("0xc7", "Read the rules"));
  events.emit(community::kEventCommunityJoined, community("0xc8", ""));
  auto own = community("0xca", "Read the rules");
  // Same event and same intro as the greeted community: only the role keeps this one silent.
  own->community.memberRole = main_module::MemberRole::Owner;
  events.emit(community::kEventCommunityJoined, own);
  events.emit(community::kEventCommunityJoined, community("0xc9", "Read the rules"));
  // The greeted community is sent last, so this single line also proves that the three before it
  // said nothing.
  EXPECT_EQ(signals_->lines,
            (std::vector<std::string>{"introduced 0xc9 Book club: Read the rules"}));
  module->dispose();
}

// Joined after spectating, a community keeps its one row, which takes the
// new standing, and the module that replaces the shown section's learns it
// is shown, so its channels open.
TEST_F(MainModuleTest, JoiningASpectatedCommunityEditsItsRowAndKeepsItShown) {
  logIn();
  ASSERT_TRUE(velkor::test::waitFor([&] { return appModule().view().getSectionsLoaded(); }));
  auto module = freshModule("");
  module->load();
  emitCommunityDataLoaded();
  emitChannelGroups({personalGroup()});
  core::EventEmitter& events = foundation_->events();
  auto args = std::make_shared<community::CommunityArgs>();
  args->community.id = "0xc7";
  args->community.name = "Book club";
  args->community.spectated = true;
  // Marks the event as the person's own doing, which is why the new section is shown at once and
  // not merely added.
  args->fromUserAction = true;
  events.emit(community::kEventCommunitySpectated, args);
  const int rows = module->view().model().getCount();
  ASSERT_TRUE(module->view().model().isItemExist("0xc7"));
  ASSERT_EQ(module->getActiveSectionId(), "0xc7");

  // A copy, so the arguments of the first event stay as they were sent.
  auto joined = std::make_shared<community::CommunityArgs>(*args);
  joined->community.spectated = false;
  joined->community.joined = true;
  joined->community.isMember = true;
  joined->community.name = "Book club, joined";
  // The join does not ask to be shown. If the section is still active afterwards, it is because
  // the edit kept it so.
  joined->fromUserAction = false;
  events.emit(community::kEventCommunityJoined, joined);
  // The same number of rows as after spectating: the join edits the existing row instead of adding
  // a second one.
  EXPECT_EQ(module->view().model().getCount(), rows);
  EXPECT_EQ(module->view().model().getItemById("0xc7").name(), "Book club, joined");
  EXPECT_EQ(module->view().activeSection().getName(), "Book club, joined");
  EXPECT_EQ(module->getActiveSectionId(), "0xc7");
  auto* section = module->chatSectionModule("0xc7");
  ASSERT_NE(section, nullptr);
  // The section's module is replaced on joining, and the new one starts without knowing that it is
  // on screen. It has to be told, or its channels would stay closed.
  EXPECT_TRUE(section->controller().getIsCurrentSectionActive());
  module->dispose();
}

// Sends one notification of each chosen type, checks the toast it makes, then clicks some of the
// toasts and follows where each click leads.
TEST_F(MainModuleTest, ToastsAndTheirClicks) {
  logIn();
  ASSERT_TRUE(velkor::test::waitFor([&] { return appModule().view().getSectionsLoaded(); }));
  auto module = freshModule("");
  module->load();
  emitCommunityDataLoaded();
  emitChannelGroups({personalGroup(), communityGroup("0xc1")});
  core::EventEmitter& events = foundation_->events();
  std::vector<std::string> switches;
  // Listens beside the shell on the same event, writing each switch as section/chat/message, so an
  // empty id shows as nothing between the slashes.
  events.on(
      core::kMakeSectionChatActive,
      [&](std::shared_ptr<const core::MakeSectionChatActiveArgs> payload) {
        switches.push_back(payload->sectionId + "/" + payload->chatId + "/" + payload->messageId);
      });

  // What one notification type should give: whether there is a toast at all and, if so, its icon
  // and kind.
  struct Case {
    core::NotificationType type;
    bool shown;
    const char* icon;
    main_module::EphemeralNotificationType kind;
  };
  using core::NotificationType;
  using Kind = main_module::EphemeralNotificationType;
  // The first two types make no toast, so the rows in the toast model are shifted against this
  // table: row 0 is the new message and row 1 the contact request.
  const Case cases[] = {
      {.type = NotificationType::UnknownNotification,
       .shown = false,
       .icon = "",
       .kind = Kind::Default},
      {.type = NotificationType::JoinCommunityRequest,
       .shown = false,
       .icon = "",
       .kind = Kind::Default},
      {.type = NotificationType::NewMessage, .shown = true, .icon = "", .kind = Kind::Default},
      {.type = NotificationType::NewContactRequest,
       .shown = true,
       .icon = "contact",
       .kind = Kind::Default},
      {.type = NotificationType::AcceptedContactRequest,
       .shown = true,
       .icon = "checkmark-circle",
       .kind = Kind::Success},
      {.type = NotificationType::CommunityTokenPermissionDeleted,
       .shown = true,
       .icon = "",
       .kind = Kind::Default}};
  auto& toasts = module->view().ephemeralNotificationModel();
  for (const Case& c : cases) {
    auto args = std::make_shared<core::NotificationContentArgs>();
    args->title = "t";
    args->message = "m";
    args->details.notificationType = c.type;
    args->details.sectionId = "0xc1";
    args->details.chatId = "chat";
    args->details.messageId = "msg";
    // Toasts are not removed between cases, so the test compares growth, by 1 or 0, and reads the
    // newest from the back.
    const std::size_t before = toasts.items().size();
    events.emit(core::kDisplayAppNotification, args);
    ASSERT_EQ(toasts.items().size(), before + (c.shown ? 1 : 0)) << static_cast<int>(c.type);
    if (!c.shown) continue;
    EXPECT_EQ(toasts.items().back().icon(), c.icon);
    EXPECT_EQ(toasts.items().back().ephNotifType(), c.kind);
    EXPECT_EQ(toasts.items().back().durationInMs(), 5000);
    EXPECT_EQ(toasts.items().back().subTitle(), "m");
  }
  // Ids strictly increase, also within one clock tick.
  for (std::size_t i = 1; i < toasts.items().size(); ++i) {
    // A toast's timestamp text is its id, and clicks and removals find the toast by it. Two equal
    // ids would send a click to the wrong toast.
    EXPECT_LT(toasts.items()[i - 1].id(), toasts.items()[i].id());
  }

  // A message toast switches to its chat; a contact request opens the
  // activity centre; a QML toast does nothing.
  module->view().ephemeralNotificationClicked(toasts.items()[0].timestamp());
  module->view().ephemeralNotificationClicked(toasts.items()[1].timestamp());
  module->view().displayEphemeralNotification("qml", "", "", false, 2, "");
  EXPECT_EQ(toasts.items().back().ephNotifType(), Kind::Default);
  module->view().ephemeralNotificationClicked(toasts.items().back().timestamp());
  // Text that is no id is ignored: no toast is found, and no switch or signal follows.
  module->view().ephemeralNotificationClicked("not a number");
  // The contact request also switches, but only to its section, so its chat and message ids are
  // empty. The QML toast and the bad id add nothing.
  EXPECT_EQ(switches, (std::vector<std::string>{"0xc1/chat/msg", "0xc1//"}));
  EXPECT_EQ(signals_->lines, (std::vector<std::string>{"activity center"}));
  // Copied out first, because the item it is read from is gone after the removal.
  const std::string last = toasts.items().back().timestamp();
  module->view().removeEphemeralNotification(last);
  EXPECT_EQ(toasts.findIndexById(std::stoll(last)), -1);

  events.emit(community::kEventCommunityMyRequestAdded, community::CommunityRequestArgs{});
  EXPECT_EQ(toasts.items().back().title(), "Your request has been submitted");
  EXPECT_EQ(toasts.items().back().ephNotifType(), Kind::Success);
  module->dispose();
}

// Follows links from the address to what the person sees: a profile is shown after a lookup, a
// known community is switched to, and an unknown one is held as pending until its data is
// imported.
TEST_F(MainModuleTest, DeepLinksOpenTheProfileAndAskBeforeShowingACommunity) {
  logIn();
  ASSERT_TRUE(velkor::test::waitFor([&] { return appModule().view().getSectionsLoaded(); }));
  auto module = freshModule("");
  module->load();
  emitCommunityDataLoaded();
  emitChannelGroups({personalGroup(), communityGroup("0xc1")});

  // A pasted profile link opens the profile once the lookup answers.
  callSlot(module->view(), "activateVelkorDeepLink", "velkor-app://u/" + pubKey_);
  // The link's key is looked up in a task, so the signal comes some time after the slot returns.
  ASSERT_TRUE(velkor::test::waitFor([&] { return !signals_->lines.empty(); }));
  EXPECT_EQ(signals_->lines, (std::vector<std::string>{"profile " + pubKey_}));
  signals_->lines.clear();

  // Answers to lookups the shell did not start are not its own.
  auto foreign = std::make_shared<contacts::ResolvedContactArgs>();
  foreign->pubkey = "0xother";
  foreign->uuid = "someone else's";
  foundation_->events().emit(contacts::kEventEnsResolved, foreign);
  // QML's lookup of an empty name is answered at once: nothing was found.
  module->view().resolveENS("", "u1");
  // Lets queued answers arrive before the lines are compared, so a late answer to the foreign
  // lookup would be seen too.
  finishTasks();
  // The two spaces stand around the empty key. The foreign answer has left no line.
  EXPECT_EQ(signals_->lines, (std::vector<std::string>{"resolved  u1"}));
  signals_->lines.clear();

  // A known community just switches; an unknown one is fetched, then the
  // person is asked.
  module->onVelkorUrlRequested(core::VelkorUrlAction::OpenCommunity, "0xc1", "", "", "");
  EXPECT_EQ(module->getActiveSectionId(), "0xc1");
  const std::string unknown = "0x" + std::string(66, 'a');
  module->onVelkorUrlRequested(core::VelkorUrlAction::OpenCommunity, unknown, "", "", "");
  // The id is kept while the community's data is on its way, and the imports below are measured
  // against it.
  EXPECT_EQ(module->velkorUrlCommunityToSpectate(), unknown);
  community::CommunityDto other;
  other.id = "0xsomethingelse";
  module->communityDataImported(other);
  // An import of some other community neither clears the pending id nor asks the person anything.
  EXPECT_EQ(module->velkorUrlCommunityToSpectate(), unknown);
  community::CommunityDto fetched;
  fetched.id = unknown;
  module->communityDataImported(fetched);
  EXPECT_EQ(module->velkorUrlCommunityToSpectate(), "");
  // Asked exactly once, and only for the community of the link. The pending id is cleared with it,
  // so a later import would not ask again.
  EXPECT_EQ(signals_->lines, (std::vector<std::string>{"spectate " + unknown}));

  // A channel link whose head is no community id is dropped.
  module->onVelkorUrlRequested(core::VelkorUrlAction::OpenCommunityChannel, "", "0xshort-chat", "",
                               "");
  EXPECT_EQ(module->velkorUrlCommunityToSpectate(), "");
  module->onVelkorUrlRequested(core::VelkorUrlAction::OpenCommunityChannel, "",
                               unknown + "-general", "", "");
  // The channel's name after the dash is cut off: from "0xaa…a-general" only the community's id is
  // kept as pending.
  EXPECT_EQ(module->velkorUrlCommunityToSpectate(), unknown);
  module->dispose();
}

// No sections are built in this test: lookups work as soon as load has run.
TEST_F(MainModuleTest, ALookupIsAnsweredUnderTheUuidItWasAskedWith) {
  logIn();
  ASSERT_TRUE(velkor::test::waitFor([&] { return appModule().view().getSectionsLoaded(); }));
  auto module = freshModule("");
  module->load();
  // Two of the three lookups share the empty uuid, so the shell must count open lookups and not
  // just remember which uuids were used, or one answer would be lost.
  for (const std::string uuid : {"", "u-2", ""}) module->view().resolveENS(pubKey_, uuid);
  ASSERT_TRUE(velkor::test::waitFor([&] { return signals_->lines.size() == 3; }));
  // The answers come from separate tasks and may arrive in any order, so a sorted copy is
  // compared. The lines ending in an empty uuid sort before "u-2".
  std::vector<std::string> sorted = signals_->lines;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted,
            (std::vector<std::string>{"resolved " + pubKey_ + " ", "resolved " + pubKey_ + " ",
                                      "resolved " + pubKey_ + " u-2"}));
  // Each lookup is answered once; an answer nobody here asked for is not the shell's.
  signals_->lines.clear();
  // Its uuid is left empty, like two of the lookups above. Both are answered by now, so this one
  // matches nothing that is still open.
  auto again = std::make_shared<contacts::ResolvedContactArgs>();
  again->pubkey = pubKey_;
  foundation_->events().emit(contacts::kEventEnsResolved, again);
  // Run first, so that emptiness means no answer is coming rather than none yet.
  finishTasks();
  EXPECT_TRUE(signals_->lines.empty());
  module->dispose();
}

// Compares the controller's answers with those of the contacts service itself, so the test needs
// no fixed names.
TEST_F(MainModuleTest, TheControllerAnswersForContactsThroughTheContactsService) {
  logIn();
  const main_module::Controller& controller = appModule().controller();
  auto& contacts = services_->contactsService;
  EXPECT_EQ(controller.getContact(pubKey_).id, contacts.getContactById(pubKey_).id);
  EXPECT_EQ(controller.getContactNameAndImage(pubKey_), contacts.getContactNameAndImage(pubKey_));
  // Keeps the comparison above from passing on two empty names.
  EXPECT_FALSE(std::get<0>(controller.getContactNameAndImage(pubKey_)).empty());
  // The contact JSON for QML reads the record through it.
  const auto json = nlohmann::json::parse(appModule().getContactDetailsAsJson(pubKey_, false));
  EXPECT_EQ(json.value("publicKey", ""), pubKey_);
}

// Two requesters ask at the same moment and are served one after the other. Each answer carries
// its requester's identifier, so nobody takes another's password.
TEST_F(MainModuleTest, EveryAuthenticationRequesterGetsItsOwnAnswer) {
  logIn();
  ASSERT_TRUE(velkor::test::waitFor([&] { return appModule().view().getSectionsLoaded(); }));
  auto module = freshModule("");
  module->load();
  core::EventEmitter& events = foundation_->events();
  std::vector<std::string> answers;
  events.on(mondrel_popup::kSharedMondreModuleUserAuthenticated,
            [&](std::shared_ptr<const mondrel_popup::SharedMondreModuleArgs> answer) {
              answers.push_back(answer->uniqueIdentifier + ":" + answer->password);
            });
  // Asks as a module would, over the bus, with the logged-in profile's own key uid.
  const auto ask = [&](const std::string& who) {
    auto args = std::make_shared<mondrel_popup::SharedMondreModuleAuthenticationArgs>();
    args->uniqueIdentifier = who;
    args->keyUid = GlobalSingleton::userProfile().getKeyUid();
    events.emit(mondrel_popup::kSharedMondreModuleAuthenticateUser, args);
  };
  EXPECT_FALSE(module->getMondrelSharedModule().isValid());
  ask("wallet-send");
  ask("community-join");  // waits for the first flow
  // Two requests but one popup: the second is held back until the first flow ends.
  EXPECT_EQ(signals_->lines, (std::vector<std::string>{"popup shown"}));
  ASSERT_TRUE(module->getMondrelSharedModule().isValid());
  EXPECT_EQ(module->controller().authenticateUserFlowRequestedBy(), "wallet-send");

  // The person types a wrong password, then the right one, through the
  // popup's step as the screen does.
  QObject* popup = module->getMondrelSharedModule().vptr() != nullptr
                       ? qvariant_cast<QObject*>(
                             *reinterpret_cast<QVariant*>(module->getMondrelSharedModule().vptr()))
                       : nullptr;
  ASSERT_NE(popup, nullptr);
  // The step is fetched anew on each call, since the popup may have moved to another one. The
  // password is set on the popup, the button pressed on its step, and the check runs as a task
  // that finishTasks waits for.
  const auto submit = [&](QObject* view, const char* password) {
    QMetaObject::invokeMethod(view, "setPassword", Q_ARG(QString, password));
    QObject* step = view->property("currentState").value<QObject*>();
    ASSERT_NE(step, nullptr);
    QMetaObject::invokeMethod(step, "doPrimaryAction");
    finishTasks();
  };
  EXPECT_EQ(popup->property("currentState").value<QObject*>()->property("stateType").toString(),
            "EnterPassword");
  submit(popup, "wrong one");
  // A wrong password answers nobody. The flow stays open, which is why the same popup can be used
  // again below.
  EXPECT_TRUE(answers.empty());
  // The wrong-password flag of the popup's data.
  EXPECT_EQ(popup->property("mondrelData").toString(), "8");
  submit(popup, kPassword);
  ASSERT_EQ(answers.size(), 1u);
  // The answer goes out under the first requester's name, although the second has been waiting
  // meanwhile.
  EXPECT_EQ(answers[0], std::string("wallet-send:") + kPassword);
  // The second requester's popup is up now; it cancels.
  EXPECT_EQ(module->controller().authenticateUserFlowRequestedBy(), "community-join");
  ASSERT_TRUE(module->getMondrelSharedModule().isValid());
  // Fetched again, because the second flow has its own popup and the earlier pointer belongs to
  // the finished one.
  popup = qvariant_cast<QObject*>(
      *reinterpret_cast<QVariant*>(module->getMondrelSharedModule().vptr()));
  QMetaObject::invokeMethod(popup->property("currentState").value<QObject*>(), "doCancelAction");
  finishTasks();
  // Cancelling is answered as well, with an empty password, so the requester is not left waiting.
  EXPECT_EQ(answers,
            (std::vector<std::string>{std::string("wallet-send:") + kPassword, "community-join:"}));
  // With nobody left in the queue, no popup is kept.
  EXPECT_FALSE(module->getMondrelSharedModule().isValid());
  // Neither the right password nor the mistyped one may turn up in the log.
  EXPECT_FALSE(logs_.contains(kPassword));
  EXPECT_FALSE(logs_.contains("wrong one"));
  module->dispose();
}

// Follows one token through the two events of its deployment, with the contract's answer set up
// before each emit, because the supply is asked for while the event is handled.
TEST_F(MainModuleTest, ADeployedCollectibleShowsWhatIsLeftToMint) {
  logIn();
  ASSERT_TRUE(velkor::test::waitFor([&] { return appModule().view().getSectionsLoaded(); }));
  auto module = freshModule("");
  module->load();
  emitCommunityDataLoaded();
  emitChannelGroups({personalGroup(), communityGroup("0xc1")});
  community_tokens::CommunityTokenDto token;
  token.tokenType = codecs::TokenType::ERC721;
  token.communityId = "0xc1";
  token.address = "0x00000000000000000000000000000000000000c0";
  token.name = "Badge";
  token.supply = 5;
  token.chainId = 10;
  token.deployState = codecs::DeployState::InProgress;
  // Gives -1 when the community has no token row at all, so a missing row is not taken for a token
  // with 0 left. The row is fetched anew on each call.
  const auto remaining = [&] {
    const auto row = module->view().model().getItemById("0xc1");
    const auto& items = row.communityTokens()->items();
    return items.empty() ? -1 : items.front().remainingSupply;
  };
  // Sent: the contract is not on chain yet and answers nothing.
  VelkorTestFailNextCall("collectibles_remainingSupply", -32000, "contract gave no answer");
  auto sent = std::make_shared<community_tokens::CommunityTokenDeployedArgs>();
  sent->communityToken = token;
  sent->transactionHash = "0xfeed";
  foundation_->events().emit(community_tokens::kEventCommunityTokenDeployed, sent);
  // The failed call leaves 0 and not -1: the token is listed even though its contract did not
  // answer.
  ASSERT_EQ(remaining(), 0);

  // Mined: the whole supply is there to mint.
  VelkorTestSetNextResult("collectibles_remainingSupply", "5");
  auto mined = std::make_shared<community_tokens::CommunityTokenDeployedDuduveArgs>();
  mined->communityId = token.communityId;
  mined->contractAddress = token.address;
  mined->chainId = token.chainId;
  // Community, contract address, chain and transaction hash are those of the token sent above, so
  // the event speaks of the row that already exists.
  mined->transactionHash = "0xfeed";
  mined->deployState = codecs::DeployState::Deployed;
  foundation_->events().emit(community_tokens::kEventCommunityTokenDeployDuduve, mined);
  // The supply is asked for again on this event, so the 0 from the first attempt gives way to 5.
  EXPECT_EQ(remaining(), 5);
  const auto row = module->view().model().getItemById("0xc1");
  // The same row has moved on from InProgress, which is the state the token was sent with.
  EXPECT_EQ(row.communityTokens()->items().front().tokenDto.deployState,
            codecs::DeployState::Deployed);
  module->dispose();
}

}  // namespace
}  // namespace velkor::boot::test
