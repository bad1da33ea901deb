// A community's chat section over the real community service and the
// stand-in: the community's channels and categories in the section's list as
// the user runs them, its badges, the token permissions and the permission
// checks' answers.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/support/log_capture.h"
#include "app/global/global_events.h"
#include "app/global/user_profile.h"
#include "app/modules/main/chat_section/chat_section_fixture.h"
#include "app/modules/main/chat_section/module.h"
#include "app/modules/main/module.h"
#include "app/modules/shared_modules/mondrel_popup/shared_mondre_module_events.h"
#include "app_service/service/chat/chat_events.h"
#include "app_service/service/chat/service.h"
#include "app_service/service/collectible/service.h"
#include "app_service/service/community/service.h"
#include "app_service/service/message/message_events.h"
#include "app_service/service/wallet_account/service.h"
#include "libvelkor_testing.h"
#include "support/slot_call.h"

using velkor::test::callSlot;

namespace velkor::boot::test {
namespace {

using chat_section::ChatSectionModule;
using global::GlobalSingleton;
using Json = nlohmann::ordered_json;
using Lines = std::vector<std::string>;

// Hears the permission toasts of GlobalEvents and the section's popup.
class Toasts : public qml::Bridged<Toasts> {
 public:
  // The type is a function-local static, built on the first call and shared afterwards. The slot
  // names given here are the ones that watch() and watchPopup() spell out in their connection
  // strings, so a rename has to be made in both places.
  static const qml::BridgedType<Toasts>& bridgedType() {
    using B = qml::BridgedType<Toasts>;
    static const B type{"Toasts",
                        qml::QObject::staticMetaObject(),
                        {},
                        {B::slot("toast", &Toasts::toast), B::slot("popup", &Toasts::popup)},
                        {}};
    return type;
  }
  // Keeps only the first six characters of the section id, which is why the expected lines in the
  // tests are built with id.substr(0, 6).
  void toast(const std::string& section, const std::string& title, const std::string& text) {
    lines.push_back(section.substr(0, 6) + "|" + title + "|" + text);
  }
  // The leading word "popup" tells these lines from the toasts, since both kinds land in the same
  // list in the order they arrive. The community comes by name and in full; its id is cut to six
  // characters as in toast().
  void popup(const std::string& community, const std::string& user, const std::string& id,
             const std::string& request) {
    lines.push_back("popup " + community + "|" + user + "|" + id.substr(0, 6) + "|" + request);
  }
  // Connects all six outcomes to the one toast slot, so the title and text are what tell them
  // apart. The connections are direct: the slot runs inside the emit, and a test can call take()
  // right after the action without running an event loop.
  void watch() {
    for (const char* kind :
         {"Created", "Updated", "Deleted", "CreationFailed", "UpdateFailed", "DeletionFailed"}) {
      // For "Created" this gives
      // showCommunityTokenPermissionCreatedNotification(QString,QString,QString). The parameter
      // list is part of the signature that is looked up and has to match the signal's.
      const std::string signal = std::string("showCommunityTokenPermission") + kind +
                                 "Notification(QString,QString,QString)";
      qml::signalConnect(GlobalSingleton::globalEvents(), signal.c_str(), *this,
                         "toast(QString,QString,QString)", qml::ConnectionType::Direct);
    }
  }
  // The popup signal belongs to a section's view and not to the global events, so a test calls
  // this once for each section it wants to hear.
  void watchPopup(const qml::QObject& view) {
    qml::signalConnect(view, "openNoPermissionsToJoinPopup(QString,QString,QString,QString)", *this,
                       "popup(QString,QString,QString,QString)", qml::ConnectionType::Direct);
  }
  // Swapping empties the record, so each call returns only what came since the last one. Comparing
  // the whole result therefore also proves that no further toast or popup arrived.
  Lines take() {
    Lines out;
    out.swap(lines);
    return out;
  }
  Lines lines;
};

// Runs the tests on real services with a Toasts listener connected before the test body starts.
// The helpers ask the community service for ids and read the section's list back as short text
// lines, so a test can act through the view and compare the whole list at once.
class ChatSectionCommunityTest : public ChatSectionFixture<BadgesMain> {
 protected:
  void SetUp() override {
    ChatSectionFixture::SetUp();
    // A fatal failure in the base SetUp() returns only from that function, so it has to be asked
    // for here before going on with a fixture that is half built.
    if (HasFatalFailure()) return;
    toasts_->watch();
  }
  void TearDown() override {
    // Several tests switch the request recording on and none switches it off, so it is done here,
    // before the base class takes the services down.
    VelkorTestRecordRequests(0);
    ChatSectionFixture::TearDown();
  }

  community::CommunityService& communities() { return services_->communityService; }

  // A community the user owns, as the service made it.
  std::string createCommunity(const std::string& name) {
    // The id is not taken from the call but found by name afterwards. The first community of that
    // name wins, so a test that creates several needs different names.
    communities().createCommunity(
        name, "About", "Hi", "Bye", 1, "#4360df", "[]", "", 0, 0, 0, 0, false, false,
        R"({"imagePath":"","cropRect":{"x":0,"y":0,"width":0,"height":0}})");
    for (const auto& community : communities().getAllCommunities()) {
      if (community.name == name) return community.id;
    }
    // An ASSERT cannot be used in a function that returns a value, so the failure is recorded and
    // an empty id returned. The caller has to stop by itself if it cannot go on without one.
    ADD_FAILURE() << "no community " << name;
    return {};
  }
  ChatSectionModule& section(const std::string& id, bool isCommunity = true) {
    return ChatSectionFixture::section(id, isCommunity);
  }

  // The list as the user sees it: "#Talk" a header, "Talk/x" a channel in
  // it; "*" active, "m" muted, "R" gated by a permission, "L" locked.
  Lines rows(ChatSectionModule& module) {
    Lines out;
    for (const auto& row : module.chatsModel().items()) {
      if (row->isCategory()) {
        out.push_back("#" + row->name() + (row->muted() ? "m" : ""));
        continue;
      }
      std::string category;
      if (!row->categoryId().empty()) {
        // A channel whose category has no row in the list is printed with the raw category id, so
        // a missing header shows up in the comparison instead of ending in a null access.
        const auto header = module.chatsModel().getItemById(row->categoryId());
        category = (header != nullptr ? header->name() : row->categoryId()) + "/";
      }
      // The marks follow the name in a fixed order: active, muted, gated, locked. "Talk/banterm"
      // is thus the muted channel banter in Talk, and an open gated and locked channel x would
      // read "x*RL".
      out.push_back(category + row->name() + (row->active() ? "*" : "") +
                    (row->muted() ? "m" : "") + (row->requiresPermissions() ? "R" : "") +
                    (row->isLocked() ? "L" : ""));
    }
    return out;
  }
  // Asks the service and not the section's list, so the id is found independently of what the
  // section shows. The name is the current one, and an unknown name gives an empty id.
  std::string channelId(const std::string& communityId, const std::string& name) {
    for (const auto& chat : communities().getAllChats(communityId)) {
      if (chat.name == name) return chat.id;
    }
    return {};
  }
  std::string categoryId(const std::string& communityId, const std::string& name) {
    for (const auto& category : communities().getCommunityById(communityId).categories) {
      if (category.name == name) return category.id;
    }
    return {};
  }
  // Returns the params of each recorded call of the method, in the order of the log. The first
  // index of the result is the call and the second the parameter: result[0][0] is the first
  // parameter of the first call.
  static Json requests(const std::string& method) {
    char* text = VelkorTestRequestLog();
    const Json log = Json::parse(text);
    // The log text is handed over to the caller, who has to free it. That can happen at once
    // because the parsed Json holds its own copy of the values.
    std::free(text);
    Json out = Json::array();
    for (const auto& call : log) {
      for (const auto& arg : call.value("args", Json::array())) {
        if (!arg.is_string()) continue;
        // With exceptions turned off, an argument that is no JSON parses to a discarded value.
        // That is not an object, so the next check passes over it.
        const Json body = Json::parse(arg.get<std::string>(), nullptr, false);
        if (body.is_object() && body.value("method", "") == "zuvoext_" + method) {
          out.push_back(body["params"]);
        }
      }
    }
    return out;
  }

  // Made anew with the fixture object of each test, so no toast is carried over from one test to
  // the next.
  std::shared_ptr<Toasts> toasts_ = qml::makeBridged<Toasts>();
};

// One long run through a community's life in which each step builds on the list the previous one
// left: create, edit, reorder, mute, delete, remove. The steps cannot be moved or dropped singly
// without changing the later expectations.
TEST_F(ChatSectionCommunityTest, ChannelsAndCategoriesFollowWhatTheUserDoes) {
  const std::string id = createCommunity("Club");
  ASSERT_FALSE(id.empty());
  ChatSectionModule& club = section(id);
  ChatSectionModule& personal = section(pubKey_, false);
  // Community sections hear the community's events, the personal one does not.
  EXPECT_EQ(club.controller().handlerCount(), 55u);
  // Both counts are exact, so a subscription added to or dropped from the controller changes a
  // number here. The community section has 30 more than the personal one.
  EXPECT_EQ(personal.controller().handlerCount(), 25u);
  activate(id);
  EXPECT_EQ(rows(club), (Lines{"general*"}));
  EXPECT_TRUE(club.view().getAmIMember());

  club.view().createCommunityCategory("Talk", "[]");
  const std::string talk = categoryId(id, "Talk");
  ASSERT_FALSE(talk.empty());
  EXPECT_EQ(rows(club), (Lines{"#Talk", "general*"}));

  // A new channel is listed in its category and opened.
  callSlot(club.view(), "createCommunityChannel", "random", "", "", "#fff", talk);
  EXPECT_EQ(rows(club), (Lines{"#Talk", "Talk/random*", "general"}));
  // Taken while the channel is still called "random". The edit below renames it to "banter" but
  // keeps the id, so this variable stays good to the end of the test while a lookup by the old
  // name would find nothing.
  const std::string random = channelId(id, "random");
  callSlot(club.view(), "editCommunityChannel", random, "banter", "jokes", "", "#000", talk, 0);
  EXPECT_EQ(rows(club), (Lines{"#Talk", "Talk/banter*", "general"}));
  // A row lands at its position and stays there: the screens sort.
  callSlot(club.view(), "createCommunityChannel", "news", "", "", "", "");
  EXPECT_EQ(rows(club), (Lines{"#Talk", "news*", "Talk/banter", "general"}));
  const std::string news = channelId(id, "news");
  // The three are general, banter and news. The category header is a row of the list too but has
  // no chat content.
  EXPECT_EQ(club.chatContentIds().size(), 3u);

  // The edit-category dialog: the free channels by position, then the category's.
  callSlot(club.view(), "prepareEditCategoryModel", talk);
  Lines dialog;
  for (const auto& row : club.view().editCategoryChannelsModel().items()) {
    dialog.push_back(row->name() + (row->categoryId().empty() ? "" : " in Talk"));
  }
  // In the section's list news stands above general; here it comes after it, so the dialog does
  // not simply copy the order of the rows.
  EXPECT_EQ(dialog, (Lines{"general", "news", "banter in Talk"}));

  // The screens count positions from 0, the community from 1.
  VelkorTestRecordRequests(1);
  // Everything sent so far is dropped, so that the size checks below count just the two reorder
  // calls.
  VelkorTestClearRequestLog();
  callSlot(club.view(), "reorderCommunityChat", "", news, 0);
  // Position 0 above goes out as 1. Counting from 1 alone would turn -3 into -2, but 0 is
  // expected, so a negative position is bounded at 0.
  callSlot(club.view(), "reorderCommunityCategories", talk, -3);
  const Json reorderedChat = requests("reorderCommunityChat");
  ASSERT_EQ(reorderedChat.size(), 1u);
  // The fallback of -1 is neither expected position, so a request without the field fails the
  // comparison instead of throwing.
  EXPECT_EQ(reorderedChat[0][0].value("position", -1), 1);
  const Json reorderedCategory = requests("reorderCommunityCategories");
  ASSERT_EQ(reorderedCategory.size(), 1u);
  EXPECT_EQ(reorderedCategory[0][0].value("position", -1), 0);

  // Category mutes of this community only.
  for (const std::string& community : {std::string("0xother"), id}) {
    auto args = std::make_shared<community::CommunityCategoryMuteArgs>();
    args->communityId = community;
    args->categoryId = talk;
    bus().emit(community::kEventCategoryMuted, args);
  }
  // Muting the category marks its header and the channel inside it. news and general lie outside
  // it and stay unmuted.
  EXPECT_EQ(rows(club), (Lines{"#Talkm", "news*", "Talk/banterm", "general"}));

  // Deleting the category keeps its channel, without category.
  callSlot(club.view(), "deleteCommunityCategory", talk);
  const Lines afterDelete = rows(club);
  // The header is searched for with its mute mark, since that is how it was printed just before
  // the deletion.
  EXPECT_EQ(std::count(afterDelete.begin(), afterDelete.end(), "#Talkm"), 0);
  EXPECT_EQ(club.chatsModel().getItemById(random)->categoryId(), "");

  // Removing a channel: only one of this section's, and the list follows.
  club.removeCommunityChat("0xnot-a-channel");
  EXPECT_EQ(club.chatContentIds().size(), 3u);
  callSlot(club.view(), "removeCommunityChat", random);
  EXPECT_EQ(club.chatsModel().getItemById(random), nullptr);
  EXPECT_EQ(club.chatContentIds().size(), 2u);
  EXPECT_TRUE(personal.chatsModel().items().empty());
}

// Both content modules hand out the same UsersModule object, compared by address. The rest of the
// test changes one channel at a time and checks that the shared list still holds the one member,
// the user who owns the community.
TEST_F(ChatSectionCommunityTest, TheChannelsShareTheCommunitysOneMemberList) {
  const std::string id = createCommunity("Members");
  ChatSectionModule& club = section(id);
  activate(id);
  callSlot(club.view(), "createCommunityChannel", "random", "", "", "", "");
  const std::string general = channelId(id, "general");
  const std::string random = channelId(id, "random");
  chat_section::ChatContentModule* first = club.chatContentModule(general);
  chat_section::ChatContentModule* second = club.chatContentModule(random);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  chat_section::UsersModule& members = first->usersModule();
  EXPECT_EQ(&members, &second->usersModule());
  EXPECT_TRUE(members.isLoaded());
  // A lambda that reads the model again on each call, so each expectation sees the list as it is
  // then. It goes through general's module, which stays when random is removed below.
  const auto listed = [&] { return members.view().model().getItemIds(); };
  EXPECT_EQ(listed(), (Lines{pubKey_}));

  // A channel's own member list change is no change of the community's.
  auto changed = std::make_shared<chat::ChatMembersChangedArgs>();
  changed->chatId = general;
  bus().emit(chat::kEventChatMembersChanged, changed);
  EXPECT_EQ(listed(), (Lines{pubKey_}));

  // A channel that goes leaves the list to the section and the other channels.
  callSlot(club.view(), "removeCommunityChat", random);
  ASSERT_EQ(club.chatContentModule(random), nullptr);
  EXPECT_EQ(listed(), (Lines{pubKey_}));

  // Joining a spectated community fills the list with the current members.
  members.view().model().removeItemById(pubKey_);
  club.joinSpectatedCommunity();
  EXPECT_EQ(listed(), (Lines{pubKey_}));
}

TEST_F(ChatSectionCommunityTest, ABadgeOnAChannelRaisesItsCategoryAndTheSection) {
  const std::string id = createCommunity("Badges");
  ChatSectionModule& club = section(id);
  activate(id);
  club.view().createCommunityCategory("Talk", "[]");
  const std::string talk = categoryId(id, "Talk");
  callSlot(club.view(), "createCommunityChannel", "quiet", "", "", "", talk);
  const std::string quiet = channelId(id, "quiet");
  // Creating a channel opens it, so general is opened again to let the unread messages arrive in a
  // channel that is not the open one.
  club.setActiveItem(channelId(id, "general"));

  chat::ChatDto chat = services_->chatService.getChatById(quiet, true);
  chat.unviewedMessagesCount = 3;
  chat.unviewedMentionsCount = 1;
  // The service gets the new counts before the event goes out, so a handler that asks the service
  // finds the same numbers as in the event.
  services_->chatService.updateOrAddChat(chat);
  auto update = std::make_shared<chat::ChatUpdateArgs>();
  update->chats = {chat};
  bus().emit(chat::kEventChatUpdate, update);
  const auto row = club.chatsModel().getItemById(quiet);
  EXPECT_TRUE(row->hasUnreadMessages());
  // With 3 unviewed messages and 1 mention the row shows 1: the number counts the mention, while
  // the messages only set the unread flag. The section's badge below carries the same pair, true
  // and 1.
  EXPECT_EQ(row->notificationsCount(), 1);
  EXPECT_TRUE(club.chatsModel().getItemById(talk)->hasUnreadMessages());
  EXPECT_EQ(main_.badges[id], std::make_pair(true, std::int64_t{1}));
}

// Builds a permission with two criteria, first the ENS name, then the token. The order matters:
// the check answers carry one flag per criterion by position, and a later test spoils the second
// one through its index.
community::CommunityTokenPermissionDto permission(const std::string& id,
                                                  community::TokenPermissionType type,
                                                  std::vector<std::string> chats = {}) {
  community::CommunityTokenPermissionDto p;
  p.id = id;
  p.type = type;
  community::TokenCriteriaDto ens;
  ens.type = codecs::TokenType::ENS;
  ens.ensPattern = "*.club.eth";
  ens.amount = "1";
  community::TokenCriteriaDto token;
  token.type = codecs::TokenType::ERC20;
  token.symbol = "CLUB";
  token.amount = "2.5";
  p.tokenCriteria = {ens, token};
  p.chatIds = std::move(chats);
  return p;
}

// Wraps a check result in the JSON-RPC envelope and puts the identity keys beside it at the top
// level. They name the community, and for a one-channel answer the channel, that the result
// belongs to.
Json checkAnswer(const Json& result, const Json& identity) {
  Json answer = {{"response", {{"jsonrpc", "2.0"}, {"id", 1}, {"result", result}}}};
  for (auto it = identity.begin(); it != identity.end(); ++it) answer[it.key()] = it.value();
  answer["error"] = "";
  return answer;
}

// Feeds the service with updates and check answers as the backend would give them and reads the
// flags from the section's view. The permissions pile up through the test: two from the update, a
// third from the editor, then one is deleted.
TEST_F(ChatSectionCommunityTest, PermissionsAndTheChecksAnswersSetTheFlags) {
  using community::TokenPermissionType;
  const std::string id = createCommunity("Gated");
  ChatSectionModule& club = section(id);
  activate(id);
  callSlot(club.view(), "createCommunityChannel", "vip", "", "", "", "");
  const std::string vip = channelId(id, "vip");
  const std::string general = channelId(id, "general");
  toasts_->watchPopup(club.view());
  shared_models::TokenPermissionsModel& permissions = club.view().tokenPermissionsModel();
  EXPECT_EQ(permissions.getCount(), 0);
  EXPECT_FALSE(club.view().getRequiresTokenPermissionToJoin());

  // The backend reports a member permission and a channel permission.
  community::CommunityDto changed = communities().getCommunityById(id);
  changed.tokenPermissions["member"] = permission("member", TokenPermissionType::BecomeMember);
  changed.tokenPermissions["post"] = permission("post", TokenPermissionType::ViewAndPost, {vip});
  community::CommunityTokensMetadataDto clubToken;
  clubToken.symbol = "CLUB";
  clubToken.name = "Club token";
  // As an ERC721 token it is listed among the collectibles, where hasItem() looks for it below.
  // Its address entry comes back as contract_addresses in the request that the editor sends.
  clubToken.tokenType = codecs::TokenType::ERC721;
  clubToken.addresses = {{1, "0x00000000000000000000000000000000000000c1"}};
  changed.communityTokensMetadata = {clubToken};
  communities().handleCommunityUpdates({changed}, {}, {});
  EXPECT_EQ(permissions.getCount(), 2);
  EXPECT_TRUE(club.view().getRequiresTokenPermissionToJoin());
  EXPECT_EQ(toasts_->take(), (Lines{id.substr(0, 6) + "|Community permission created|A token "
                                                      "permission has been added",
                                    id.substr(0, 6) + "|Community permission created|A token "
                                                      "permission has been added"}));
  EXPECT_TRUE(club.view().collectiblesListModel().hasItem("CLUB"));

  struct Case {
    const char* what;
    Json memberCriteria;  // null: the answer does not name the permission
    bool satisfied;
    bool gated;
    bool met;
    std::vector<bool> criteriaMet;
  };
  // The cases share one section and their order counts. The short answer gives one flag for two
  // criteria, and the missing one reads as not met. The last answer does not name the permission,
  // so the criteria keep the true and false that the short answer left.
  const std::vector<Case> cases = {
      {.what = "met",
       .memberCriteria = Json::array({true, true}),
       .satisfied = true,
       .gated = true,
       .met = true,
       .criteriaMet = {true, true}},
      {.what = "one criterion short",
       .memberCriteria = Json::array({true, false}),
       .satisfied = false,
       .gated = true,
       .met = false,
       .criteriaMet = {true, false}},
      {.what = "a short answer",
       .memberCriteria = Json::array({true}),
       .satisfied = false,
       .gated = true,
       .met = false,
       .criteriaMet = {true, false}},
      {.what = "not named: nothing met since the last rebuild",
       .memberCriteria = nullptr,
       .satisfied = false,
       .gated = true,
       .met = false,
       .criteriaMet = {true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Json named = Json::object();
    if (!c.memberCriteria.is_null()) named["member"] = {{"criteria", c.memberCriteria}};
    communities().onAsyncCheckPermissionsToJoinDone(
        checkAnswer({{"satisfied", c.satisfied}, {"permissions", named}}, {{"communityId", id}})
            .dump());
    EXPECT_EQ(club.view().getRequiresTokenPermissionToJoin(), c.gated);
    EXPECT_EQ(club.view().getAllTokenRequirementsMet(), c.met);
    const auto row = permissions.getItemById("member");
    // The flags are collected in the order of the criteria, so the comparison also shows which
    // criterion was met and not just how many.
    std::vector<bool> met;
    for (const auto& criterion : row.getTokenCriteria()->getItems()) {
      met.push_back(criterion.criteriaMet);
    }
    EXPECT_EQ(met, c.criteriaMet);
  }

  // A channel answer: the gated channel locks, the other stays open.
  const Json closed = {{"satisfied", false},
                       {"permissions", {{"post", {{"criteria", {false, true}}}}}}};
  const Json open = {{"satisfied", true}, {"permissions", Json::object()}};
  communities().onAsyncCheckAllChannelsPermissionsDone(
      checkAnswer(
          {{"channels",
            {{vip, {{"viewOnlyPermissions", open}, {"viewAndPostPermissions", closed}}},
             {general, {{"viewOnlyPermissions", open}, {"viewAndPostPermissions", open}}}}}},
          {{"communityId", id}})
          .dump());
  // For vip the view-only half is satisfied and names no permission, while the view-and-post half
  // names "post" and is not satisfied. That locks the channel. For general both halves are open,
  // so it is neither locked nor gated.
  EXPECT_EQ(club.chatsModel().getItemById(vip)->isLocked(), true);
  EXPECT_EQ(club.chatsModel().getItemById(vip)->requiresPermissions(), true);
  EXPECT_EQ(club.chatsModel().getItemById(general)->isLocked(), false);
  EXPECT_EQ(club.chatsModel().getItemById(general)->requiresPermissions(), false);
  EXPECT_FALSE(permissions.getItemById("post").getTokenCriteriaMet());

  // The same channel opens with the next one-channel answer.
  communities().onAsyncCheckChannelPermissionsDone(
      checkAnswer({{"viewOnlyPermissions", open}, {"viewAndPostPermissions", open}},
                  {{"communityId", id}, {"chatId", vip}})
          .dump());
  EXPECT_FALSE(club.chatsModel().getItemById(vip)->isLocked());

  // The editor: a token that nobody knows fails at once, nothing is sent.
  VelkorTestRecordRequests(1);
  VelkorTestClearRequestLog();
  const std::string unknown = R"([{"type":1,"key":"NOPE","amount":1}])";
  // Four requests that have to stop before the backend: a create and an edit with an unknown
  // token, a permission type 9, and criteria that are no JSON. The one that names "member" counts
  // as an edit and gets the update toast; the other three get the creation toast.
  club.view().createOrEditCommunityTokenPermission(id, "", 2, unknown, "", false);
  club.view().createOrEditCommunityTokenPermission(id, "member", 2, unknown, "", false);
  club.view().createOrEditCommunityTokenPermission(id, "", 9, "[]", "", false);
  club.view().createOrEditCommunityTokenPermission(id, "", 2, "{not json", "", false);
  EXPECT_TRUE(requests("createCommunityTokenPermission").empty());
  EXPECT_TRUE(requests("editCommunityTokenPermission").empty());
  const std::string failed =
      id.substr(0, 6) + "|Failed to create community permission|Something went wrong";
  EXPECT_EQ(toasts_->take(),
            (Lines{failed,
                   id.substr(0, 6) + "|Failed to update community permission|Something went wrong",
                   failed, failed}));

  // An ENS criterion needs no contract, the community's own token has one;
  // only channel permissions keep their channels; amounts keep their digits.
  const std::string created = R"({"communityChanges":[{"tokenPermissionsAdded":{"new":{"id":"new",
      "type":2,"token_criteria":[{"type":3,"ens_pattern":"*.club.eth","amount":"1"}],
      "chat_ids":[],"is_private":false}}}]})";
  // Has to be set before the call, as it is the reply the call receives. It reports "new" as
  // added, which is what brings the list to three, with "member" and "post", and raises the one
  // toast.
  VelkorTestSetNextResult("zuvoext_createCommunityTokenPermission", created.c_str());
  club.view().createOrEditCommunityTokenPermission(
      id, "", 2,
      R"([{"type":3,"key":"*.club.eth","amount":1.1},{"type":2,"key":"CLUB","amount":2}])",
      vip + "," + general, false);
  const Json sent = requests("createCommunityTokenPermission");
  ASSERT_EQ(sent.size(), 1u);
  const Json& request = sent[0][0];
  EXPECT_EQ(request["chat_ids"], Json::array());
  const Json& criteria = request["tokenCriteria"];
  ASSERT_TRUE(criteria.is_array()) << request.dump();
  ASSERT_EQ(criteria.size(), 2u);
  // Amounts leave as text with a fixed number of decimals, not as the numbers the editor passed
  // in: 1.1 and 2 are both padded with zeros.
  EXPECT_EQ(criteria[0]["amount"], "1.1000000000000000");
  EXPECT_EQ(criteria[0]["ens_pattern"], "*.club.eth");
  EXPECT_EQ(criteria[1]["amount"], "2.0000000000000000");
  EXPECT_EQ(criteria[1]["contract_addresses"],
            (Json{{"1", "0x00000000000000000000000000000000000000c1"}}));
  EXPECT_EQ(permissions.getCount(), 3);
  EXPECT_EQ(toasts_->take(), (Lines{id.substr(0, 6) + "|Community permission created|A token "
                                                      "permission has been added"}));

  // A deleted permission rebuilds the list with nothing met.
  community::CommunityDto fewer = communities().getCommunityById(id);
  // Only the copy is changed. The service finds the deletion by comparing the copy with what it
  // holds, and "member" and "new" remain.
  fewer.tokenPermissions.erase("post");
  communities().handleCommunityUpdates({fewer}, {}, {});
  EXPECT_EQ(permissions.getCount(), 2);
  EXPECT_FALSE(permissions.getItemById("member").getTokenCriteriaMet());
  EXPECT_EQ(toasts_->take(), (Lines{id.substr(0, 6) + "|Community permission deleted|A token "
                                                      "permission has been removed"}));

  // An admin's accept that failed for want of permissions: one popup, in
  // this community's section.
  ChatSectionModule& other = section(createCommunity("Other"));
  // Both sections now report to the same listener, so the single line expected below also proves
  // that the other section stayed quiet.
  toasts_->watchPopup(other.view());
  auto failedAccept = std::make_shared<community::CommunityMemberArgs>();
  failedAccept->communityId = id;
  failedAccept->pubKey = "0x04dead";
  failedAccept->requestId = "r1";
  bus().emit(community::kEventAcceptRequestToJoinFailedNoPermission, failedAccept);
  EXPECT_EQ(toasts_->take(), (Lines{"popup Gated||" + id.substr(0, 6) + "|r1"}));
}

// Counts the check requests that reach the backend, first for opening the section and then for
// three failures and one real change. It uses EXPECT throughout, so that the handlers at the end
// are disconnected even when a count is wrong.
TEST_F(ChatSectionCommunityTest, PermissionChangesStartTheChecksAndFailuresDoNot) {
  const std::string id = createCommunity("Checks");
  VelkorTestRecordRequests(1);
  VelkorTestClearRequestLog();
  // The wallet's own refreshes after login recheck too; on a loaded machine
  // they land inside this test, so they are counted and expected.
  std::size_t walletRefreshes = 0;
  const auto refreshed = [&](const core::ArgsPtr&) { ++walletRefreshes; };
  const core::HandlerId tokens = bus().onWithUUID(wallet_account::kEventTokensRebuilt, refreshed);
  const core::HandlerId owned =
      bus().onWithUUID(collectible::kEventOwnedCollectiblesUpdateFinished, refreshed);
  ChatSectionModule& club = section(id);
  activate(id);
  // Opening the section checks joining twice (list built, section shown),
  // all channels once and the opened channel once.
  const auto counts = [] {
    // The three numbers are, in order, checks for joining, for all channels and for a single
    // channel.
    return std::vector<std::size_t>{requests("checkPermissionsToJoinCommunity").size(),
                                    requests("checkAllCommunityChannelsPermissions").size(),
                                    requests("checkCommunityChannelPermissions").size()};
  };
  const auto opened = [&] {
    // Each wallet refresh adds one joining check and one check of all channels, but none for a
    // single channel. With one refresh the expected counts are 3, 2 and 1.
    return std::vector<std::size_t>{2 + walletRefreshes, 1 + walletRefreshes, 1};
  };
  // The requests come in over time, so both sides are worked out again on each poll; a refresh
  // that lands while waiting raises the expectation together with the count.
  EXPECT_TRUE(velkor::test::waitFor([&] { return counts() == opened(); }))
      << counts()[0] << " " << counts()[1] << " " << counts()[2] << " after " << walletRefreshes
      << " wallet refreshes";
  VelkorTestClearRequestLog();
  // Reset together with the log. Otherwise the next expectation would include refreshes whose
  // requests have just been cleared.
  walletRefreshes = 0;

  for (const auto& failure : {community::kEventCommunityTokenPermissionCreationFailed,
                              community::kEventCommunityTokenPermissionUpdateFailed,
                              community::kEventCommunityTokenPermissionDeletionFailed}) {
    auto args = std::make_shared<community::CommunityTokenPermissionArgs>();
    args->communityId = id;
    bus().emit(failure, args);
  }
  community::CommunityDto changed = communities().getCommunityById(id);
  changed.tokenPermissions["p"] = permission("p", community::TokenPermissionType::BecomeMember);
  communities().handleCommunityUpdates({changed}, {}, {});
  // Only the change rechecks; the three failures do not.
  const auto changedOnce = [&] {
    return std::vector<std::size_t>{1 + walletRefreshes, 1 + walletRefreshes, 0};
  };
  EXPECT_TRUE(velkor::test::waitFor([&] { return counts() == changedOnce(); }))
      << counts()[0] << " " << counts()[1] << " " << counts()[2];
  // The wait above ends at the first match, so a surplus request from one of the failures could
  // still be on its way. Once the tasks are finished the counts are compared again to catch it.
  finishTasks();
  EXPECT_EQ(counts(), changedOnce());
  EXPECT_EQ(club.view().tokenPermissionsModel().getCount(), 1);
  // Both handlers hold a reference to the local counter and have to be gone before it goes out of
  // scope.
  bus().disconnect(tokens);
  bus().disconnect(owned);
}

// The request passes through three stages: the ask keeps the community id as pending, the
// authentication answer clears it, and the join request then goes to the backend. The answer is
// broadcast, so both sections are checked for what they do with it.
TEST_F(ChatSectionCommunityTest, AnAuthenticatedJoinRequestLeavesFromTheSectionThatAsked) {
  const std::string id = createCommunity("Door");
  ChatSectionModule& door = section(id);
  ChatSectionModule& personal = section(pubKey_, false);
  std::vector<std::string> asked;
  bus().on(mondrel_popup::kSharedMondreModuleAuthenticateUser,
           [&](std::shared_ptr<const mondrel_popup::SharedMondreModuleAuthenticationArgs> request) {
             asked.push_back(request->uniqueIdentifier + "|" + request->keyUid);
           });
  // From the personal section, for another community; the second ask wins.
  callSlot(personal.view(), "requestToJoinCommunityWithAuthentication", "0xfirst", "");
  callSlot(personal.view(), "requestToJoinCommunityWithAuthentication", "0xcafe", "me.eth");
  // Both asks carry the same identifier, so an answer does not say which one it belongs to. The
  // pending id decides, and that is by now the second community's.
  EXPECT_EQ(asked,
            (Lines{"MainModule-Action-Authentication|", "MainModule-Action-Authentication|"}));
  EXPECT_EQ(personal.controller().pendingRequestToJoinCommunityId(), "0xcafe");

  VelkorTestRecordRequests(1);
  VelkorTestClearRequestLog();
  // Sends the authentication answer on the bus under the given identifier. One with a foreign
  // identifier has to leave the pending request alone.
  const auto answer = [&](const std::string& identifier) {
    auto args = std::make_shared<mondrel_popup::SharedMondreModuleArgs>();
    args->uniqueIdentifier = identifier;
    args->password = "secret";
    bus().emit(mondrel_popup::kSharedMondreModuleUserAuthenticated, args);
  };
  answer("SomeoneElse");
  EXPECT_EQ(personal.controller().pendingRequestToJoinCommunityId(), "0xcafe");
  answer("MainModule-Action-Authentication");
  EXPECT_TRUE(personal.controller().pendingRequestToJoinCommunityId().empty());
  EXPECT_TRUE(door.controller().pendingRequestToJoinCommunityId().empty());
  // The pending id is cleared at once but the request arrives later, hence the wait. The size
  // check after it shows that the first community was not asked for as well.
  ASSERT_TRUE(velkor::test::waitFor([] { return !requests("requestToJoinCommunity").empty(); }));
  const Json sent = requests("requestToJoinCommunity");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0][0].value("communityId", ""), "0xcafe");
  EXPECT_EQ(sent[0][0].value("ensName", ""), "me.eth");
}

// A permission whose amount does not read is left out of the list with a
// warning; the others are listed.
TEST_F(ChatSectionCommunityTest, APermissionThatDoesNotReadIsSkippedAndTheOthersListed) {
  using community::TokenPermissionType;
  // Has to exist before the update, because the warning is logged while the permissions are being
  // read.
  velkor::test::LogCapture logs;
  const std::string id = createCommunity("Odd");
  ChatSectionModule& club = section(id);
  activate(id);
  community::CommunityDto changed = communities().getCommunityById(id);
  changed.tokenPermissions["member"] = permission("member", TokenPermissionType::BecomeMember);
  community::CommunityTokenPermissionDto odd = permission("odd", TokenPermissionType::BecomeAdmin);
  // Spoils only the second criterion; the ENS one still reads. One amount that is no number is
  // enough to leave out the whole permission.
  odd.tokenCriteria[1].amount = "two";
  changed.tokenPermissions["odd"] = odd;
  communities().handleCommunityUpdates({changed}, {}, {});
  club.onWalletAccountTokensRebuilt();

  shared_models::TokenPermissionsModel& permissions = club.view().tokenPermissionsModel();
  ASSERT_EQ(permissions.getCount(), 1);
  EXPECT_EQ(permissions.getItems()[0].getId(), "member");
  const auto skipped = logs.withMessage("token permission skipped");
  // Asserted because back() on an empty list is undefined. The last entry is taken, as the warning
  // may be logged each time the list is built.
  ASSERT_FALSE(skipped.empty());
  EXPECT_EQ(skipped.back().level, logging::LogLevel::Warn);
  EXPECT_EQ(skipped.back().property("permissionId"), "odd");
}

}  // namespace
}  // namespace velkor::boot::test
