/*
 * Runs the search module with fake services and a real event bus, from the search call to the rows
 * shown and the jump made on a click. The fixture sets up a personal group and a community, loads
 * the module and records the jump events. A test calls searchMessages, which notes a request in
 * the services, then deliver, which sends the found messages over the bus, and then reads the
 * result model by columns. Rows hold name matches first and messages after them. The rest covers
 * the location menu, the active chat and disposal.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/core/notifications/notification_args.h"
#include "app/modules/main/app_search/module.h"
#include "app/modules/main/io_interface.h"
#include "app/modules/shared/value_error.h"
#include "app/modules/shared_models/model_log.h"
#include "app_service/service/message/message_events.h"
#include "fake_search_services.h"

// The bus has an `emit`; Qt's keyword of that name is not used here.
#undef emit

namespace velkor::app_search::test {
namespace {

using shared_models::test::roleAt;
using Ids = std::vector<std::string>;

class FakeMain final : public main_module::MainInterface {
 public:
  void appSearchDidLoad() override { ++loaded; }
  int loaded = 0;
};

// The colour is made from the id, so 0xalice gets #c0xalice and an expected colour tells which
// chat it came from.
chat::ChatDto chatOf(const std::string& id, const std::string& name, chat::ChatType type,
                     const std::string& communityId = "", const std::string& icon = "") {
  chat::ChatDto chat;
  chat.id = id;
  chat.name = name;
  chat.chatType = type;
  chat.communityId = communityId;
  chat.icon = icon;
  chat.color = "#c" + id;
  chat.emoji = "🐦";
  return chat;
}

// The one parsed paragraph is what the Content role later shows inside p tags, and the timestamp
// appears unchanged in the Time role.
message::MessageDto messageOf(const std::string& id, const std::string& chatId,
                              const std::string& from,
                              common::ContentType type = common::ContentType::Message) {
  message::MessageDto message;
  message.id = id;
  message.chatId = chatId;
  message.from = from;
  message.contentType = type;
  message.timestamp = 1700000000123;
  message.parsedText = {{"paragraph", "pelican <b>", "", {}}};
  return message;
}

class AppSearchModuleTest : public ::testing::Test {
 protected:
  AppSearchModuleTest() {
    // The module takes ownership of the services further down, and the raw pointer stays behind
    // for the tests. It must not be used once the module is destroyed.
    auto fake = std::make_unique<FakeSearchServices>();
    services = fake.get();
    chat::ChannelGroupDto personal;
    // The personal group has the user's own key as its id, so a jump to one of its chats names kMe
    // as the section.
    personal.id = kMe;
    personal.channelGroupType = chat::ChannelGroupType::personal;
    personal.name = "Personal pelican";
    personal.color = "#p";
    // The one-to-one chat is named by its bare key, so a readable title for it can only come from
    // the contacts below.
    personal.chats = {chatOf("0xalice", "0xalice", chat::ChatType::OneToOne),
                      chatOf("grp", "Pelican friends", chat::ChatType::PrivateGroupChat)};
    chat::ChannelGroupDto club;
    club.id = "0xclub";
    club.channelGroupType = chat::ChannelGroupType::community;
    club.name = "Pelican Club";
    club.color = "#club";
    club.images.thumbnail = "club.png";
    club.chats = {chatOf("0xclubgeneral", "general", chat::ChatType::CommunityChat, "0xclub"),
                  chatOf("0xclubbirds", "pelicans", chat::ChatType::CommunityChat, "0xclub")};
    services->groups = {personal, club};
    services->contacts["0xalice"] = {"@Ålice", "alice.png"};
    services->contacts["0xbob"] = {"Bob", "bob.png"};
    community::CommunityDto clubDto;
    // The club is known both as a channel group and as a community, and the two must agree in
    // name, colour and picture for the expected badges to hold.
    clubDto.id = "0xclub";
    clubDto.name = "Pelican Club";
    clubDto.color = "#club";
    clubDto.images.thumbnail = "club.png";
    clubDto.chats = club.chats;
    services->communities["0xclub"] = clubDto;
    module = std::make_unique<AppSearchModule>(main, events, std::move(fake));
    // A jump is kept as section, chat and message id in this order, with an empty string for a
    // part that is not given.
    events.on(core::kMakeSectionChatActive,
              [this](std::shared_ptr<const core::MakeSectionChatActiveArgs> jump) {
                jumps.push_back({jump->sectionId, jump->chatId, jump->messageId});
              });
    // Loading comes last, when the groups, contacts and communities are in place and the jump
    // handler is listening.
    module->load();
  }
  // The test of a deleted module has already disposed it when this runs, so dispose must bear a
  // second call.
  ~AppSearchModuleTest() override { module->dispose(); }

  // The tests read the rows straight after this call without turning the event loop, so the
  // outcome must be handled inside the emit.
  void deliver(std::vector<message::MessageDto> messages) {
    auto args = std::make_shared<message::MessagesArgs>();
    args->messages = std::move(messages);
    events.emit(message::kEventSearchMessagesLoaded, args);
  }

  // Reads one role down all rows as text, so a test can compare a whole column with a list, order
  // included.
  std::vector<std::string> column(int role) const {
    std::vector<std::string> out;
    const ResultModel& model = module->view().searchResultModel();
    for (int row = 0; row < model.count(); ++row) {
      out.push_back(roleAt(model, row, role).toString().toStdString());
    }
    return out;
  }

  // The bus and the main module are declared before the module that refers to them, so they are
  // destroyed after it.
  core::EventEmitter events;
  FakeMain main;
  FakeSearchServices* services = nullptr;
  std::unique_ptr<AppSearchModule> module;
  std::vector<Ids> jumps;
};

TEST_F(AppSearchModuleTest, LoadReportsToTheMainModuleBeforeReturning) {
  EXPECT_TRUE(module->isLoaded());
  // The report was made during the fixture's load, and no event loop has run since.
  EXPECT_EQ(main.loaded, 1);
  const qml::QVariant first = module->getModuleAsVariant();
  EXPECT_EQ(first.vptr() != nullptr, true);
}

TEST_F(AppSearchModuleTest, LocationDecidesTheIdsAskedAndTheNamesMatched) {
  struct Case {
    std::string location;
    std::string subLocation;
    Ids communityIds;
    Ids chatIds;
    Ids rowIds;  // name matches, before any message
  };
  // With no location the community is asked for as a whole and the personal chats one by one, and
  // group names are matched as well as chat names. A chosen section drops the group rows:
  // "Personal pelican" is found in the first case but not in the second. A sub location narrows
  // the request to one chat, yet names are still matched across the section, so 0xclubbirds
  // remains in the last case.
  const std::vector<Case> cases = {
      {.location = "",
       .subLocation = "",
       .communityIds = {"0xclub"},
       .chatIds = {"0xalice", "grp"},
       .rowIds = {kMe, "0xclub", "grp", "0xclubbirds"}},
      {.location = kMe,
       .subLocation = "",
       .communityIds = {},
       .chatIds = {"0xalice", "grp"},
       .rowIds = {"grp"}},
      {.location = "0xclub",
       .subLocation = "",
       .communityIds = {"0xclub"},
       .chatIds = {},
       .rowIds = {"0xclubbirds"}},
      {.location = "0xclub",
       .subLocation = "0xclubgeneral",
       .communityIds = {},
       .chatIds = {"0xclubgeneral"},
       .rowIds = {"0xclubbirds"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.location + "/" + c.subLocation);
    services->requests.clear();
    module->setSearchLocation(c.location, c.subLocation);
    // The capitals go to the service unchanged, while the names are matched regardless of case.
    module->searchMessages("PELICAN");
    ASSERT_EQ(services->requests.size(), 1u);
    EXPECT_EQ(services->requests[0].communityIds, c.communityIds);
    EXPECT_EQ(services->requests[0].chatIds, c.chatIds);
    EXPECT_EQ(services->requests[0].term, "PELICAN");
    EXPECT_FALSE(services->requests[0].caseSensitive);
    // An outcome without messages leaves just the name matches in the rows.
    deliver({});
    EXPECT_EQ(column(ResultModel::ItemId), c.rowIds);
  }
}

TEST_F(AppSearchModuleTest, NothingToSearchGivesNameMatchesAtOnce) {
  // With no chats left, the chosen personal section yields neither community ids nor chat ids to
  // ask for.
  services->groups[0].chats.clear();
  module->setSearchLocation(kMe, "");
  int completed = 0;
  auto receiver = qml::makeBridged<shared_models::test::SignalReceiver>();
  std::vector<std::string> lines;
  receiver->lines = &lines;
  // The receiver's slot adds one line per signal, so the number of lines is the number of
  // completions. The connection is direct and the count is ready when searchMessages returns.
  qml::signalConnect(module->view().vptr(), "appSearchCompleted()", receiver->vptr(), "onCount()",
                     qml::ConnectionType::Direct);
  module->searchMessages("x");
  completed = static_cast<int>(lines.size());
  EXPECT_TRUE(services->requests.empty());
  EXPECT_EQ(completed, 1);
}

TEST_F(AppSearchModuleTest, RowsOfEveryKind) {
  // The user's contact has a name of its own, and the title of m2 must still be "You".
  services->contacts[kMe] = {"Me myself", "me.png"};
  module->searchMessages("lice");
  // The four messages each take another path: m1 lies in a one-to-one chat and m2 in a community
  // channel, m3 is a sticker and gets no row, and m4 belongs to a chat that nobody knows, so it
  // has a row with an empty badge.
  deliver({messageOf("m1", "0xalice", "0xalice"), messageOf("m2", "0xclubbirds", kMe),
           messageOf("m3", "0xalice", "0xbob", common::ContentType::Sticker),
           messageOf("m4", "gone", "0xbob")});
  // "@Ålice" is found by "lice" without its "@" and keeps it in the title.
  EXPECT_EQ(column(ResultModel::ItemId), (Ids{"0xalice", "m1", "m2", "m4"}));
  EXPECT_EQ(column(ResultModel::Title), (Ids{"@Ålice", "@Ålice", "You", "Bob"}));
  EXPECT_EQ(column(ResultModel::SectionName), (Ids{"Chats", "Messages", "Messages", "Messages"}));
  EXPECT_EQ(column(ResultModel::BadgePrimaryText), (Ids{"", "@Ålice", "Pelican Club", ""}));
  EXPECT_EQ(column(ResultModel::BadgeSecondaryText), (Ids{"", "", "#pelicans", ""}));
  EXPECT_EQ(column(ResultModel::BadgeImage), (Ids{"alice.png", "alice.png", "club.png", ""}));
  EXPECT_EQ(column(ResultModel::Content)[1], "<p>pelican <b></p>");
  EXPECT_EQ(column(ResultModel::Time)[1], "1700000000123");
  EXPECT_TRUE(roleAt(module->view().searchResultModel(), 0, ResultModel::IsUserIcon).toBool());
  // The expected colour id equals the length of the key, 7 characters for 0xalice.
  EXPECT_EQ(roleAt(module->view().searchResultModel(), 0, ResultModel::ColorId).toLongLong(), 7);

  struct Click {
    std::string itemId;
    Ids jump;
  };
  // A name match jumps to the chat without a message, and a message adds its own id. For m4, whose
  // chat is unknown, the jump falls back to the personal section with an empty chat id.
  for (const Click& click : std::vector<Click>{{"0xalice", {kMe, "0xalice", ""}},
                                               {"m1", {kMe, "0xalice", "m1"}},
                                               {"m2", {"0xclub", "0xclubbirds", "m2"}},
                                               {"m4", {kMe, "", "m4"}}}) {
    jumps.clear();
    module->resultItemClicked(click.itemId);
    ASSERT_EQ(jumps.size(), 1u) << click.itemId;
    EXPECT_EQ(jumps[0], click.jump) << click.itemId;
  }
  jumps.clear();
  // The sticker never became a row, so its id has no target, just like an id that was never
  // delivered.
  module->resultItemClicked("m3");
  module->resultItemClicked("nothing");
  EXPECT_TRUE(jumps.empty());
}

TEST_F(AppSearchModuleTest, GroupAndChatRowsLeadToTheirSectionAndChat) {
  module->searchMessages("pelican");
  deliver({});
  // The matching groups come first, the personal one and then the community, followed by the
  // matching chats in the same order. The section name depends on the kind of row: a chat of the
  // community counts as a channel.
  EXPECT_EQ(column(ResultModel::SectionName), (Ids{"Chats", "Communities", "Chats", "Channels"}));
  EXPECT_EQ(column(ResultModel::Image), (Ids{"", "club.png", "", ""}));
  // A community row jumps to the section alone and leaves the chat id empty.
  module->resultItemClicked("0xclub");
  module->resultItemClicked("0xclubbirds");
  EXPECT_EQ(jumps, (std::vector<Ids>{{"0xclub", "", ""}, {"0xclub", "0xclubbirds", ""}}));
}

TEST_F(AppSearchModuleTest, ATermThatBeginsWithAtDoesNotFindAnAtName) {
  // A name is matched without its leading "@" while the term keeps its own, so "@ålice" is
  // compared with a name that has none and finds nothing.
  module->searchMessages("@ålice");
  deliver({});
  EXPECT_EQ(column(ResultModel::ItemId), Ids{});
}

TEST_F(AppSearchModuleTest, SendersAreLookedUpOncePerKey) {
  module->searchMessages("pelican");
  std::vector<message::MessageDto> found;
  // The senders alternate, 15 messages each, so remembering just the previous sender would ask
  // again at every row.
  for (int i = 0; i < 30; ++i) {
    found.push_back(messageOf("m" + std::to_string(i), "0xclubbirds", i % 2 == 0 ? "0xbob" : kMe));
  }
  deliver(found);
  EXPECT_EQ(services->colorHashAsked["0xbob"], 1);
  EXPECT_EQ(services->colorIdAsked["0xbob"], 1);
  EXPECT_EQ(services->contactAsked["0xbob"], 1);
  EXPECT_EQ(services->contactAsked[kMe], 1);
}

TEST_F(AppSearchModuleTest, EachRowShowsItsOwnSenderAndChatWhereTheyMix) {
  services->contacts[kMe] = {"Me myself", "me.png"};
  // No name contains this term, so row i is message i and can be compared with entry i below.
  module->searchMessages("zzz");
  struct Row {
    std::string chatId;
    std::string from;
    Ids shown;  // title id, title, image, colour, badge text, badge second text, badge image, badge
                // colour
  };
  // The row colour belongs to the chat and the picture to the sender: Bob has bob.png both times,
  // with #c0xclubbirds here and #c0xalice in the next case.
  const Ids bobInBirds{"0xbob",        "Bob",       "bob.png",  "#c0xclubbirds",
                       "Pelican Club", "#pelicans", "club.png", "#club"};
  const Ids bobWithAlice{"0xbob",  "Bob", "bob.png",   "#c0xalice",
                         "@Ålice", "",    "alice.png", "#c0xalice"};
  const Ids meInGeneral{kMe,        "You",      "me.png", "#c0xclubgeneral", "Pelican Club",
                        "#general", "club.png", "#club"};
  const Ids meInBirds{kMe,         "You",      "me.png", "#c0xclubbirds", "Pelican Club",
                      "#pelicans", "club.png", "#club"};
  // Sender and chat change from row to row, and two pairs return later, rows 0 and 4 and rows 1
  // and 5. Data shared by rows must therefore be kept per pair of sender and chat, or a row would
  // show its neighbour's badge.
  const std::vector<Row> rows = {
      {"0xclubbirds", "0xbob", bobInBirds}, {"0xalice", "0xbob", bobWithAlice},
      {"0xclubgeneral", kMe, meInGeneral},  {"0xclubbirds", kMe, meInBirds},
      {"0xclubbirds", "0xbob", bobInBirds}, {"0xalice", "0xbob", bobWithAlice}};
  std::vector<message::MessageDto> found;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    found.push_back(messageOf("m" + std::to_string(i), rows[i].chatId, rows[i].from));
    // Times differ by one from row to row, so a time taken from another row is noticed.
    found.back().timestamp = 1700000000000 + static_cast<std::int64_t>(i);
  }
  deliver(found);
  const ResultModel& model = module->view().searchResultModel();
  ASSERT_EQ(model.count(), static_cast<int>(rows.size()));
  const std::vector<int> roles = {ResultModel::TitleId,
                                  ResultModel::Title,
                                  ResultModel::Image,
                                  ResultModel::Color,
                                  ResultModel::BadgePrimaryText,
                                  ResultModel::BadgeSecondaryText,
                                  ResultModel::BadgeImage,
                                  ResultModel::BadgeIconColor};
  std::map<std::string, QObject*> hashOfSender;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    const int row = static_cast<int>(i);
    Ids shown;
    for (int role : roles) shown.push_back(roleAt(model, row, role).toString().toStdString());
    EXPECT_EQ(shown, rows[i].shown);
    EXPECT_EQ(roleAt(model, row, ResultModel::ItemId).toString().toStdString(),
              "m" + std::to_string(i));
    EXPECT_EQ(roleAt(model, row, ResultModel::Time).toString().toStdString(),
              std::to_string(1700000000000 + static_cast<std::int64_t>(i)));
    // The expected id is again the length of the sender's key, 5 for 0xbob.
    EXPECT_EQ(roleAt(model, row, ResultModel::ColorId).toLongLong(),
              static_cast<qlonglong>(rows[i].from.size()));
    // The badge of a one-to-one chat is its person, whose face it shows.
    EXPECT_EQ(roleAt(model, row, ResultModel::BadgeColorId).toLongLong(),
              rows[i].chatId == "0xalice" ? static_cast<qlonglong>(rows[i].chatId.size()) : -1);
    // A sender's rows show one colour-hash model, whichever chat they are in.
    auto* hash = qvariant_cast<QObject*>(roleAt(model, row, ResultModel::ColorHash));
    ASSERT_NE(hash, nullptr);
    // The first row of a sender stores its model pointer; for later rows emplace keeps the stored
    // one, which must be the same object.
    const auto known = hashOfSender.emplace(rows[i].from, hash).first;
    EXPECT_EQ(known->second, hash);
  }
  EXPECT_NE(hashOfSender["0xbob"], hashOfSender[kMe]);
  // Both rows have lookalikes in the list, so the jump must follow the item id to the message's
  // own chat.
  module->resultItemClicked("m1");
  module->resultItemClicked("m3");
  EXPECT_EQ(jumps, (std::vector<Ids>{{kMe, "0xalice", "m1"}, {"0xclub", "0xclubbirds", "m3"}}));
}

TEST_F(AppSearchModuleTest, EmptyTermClearsAndALateOutcomeStaysAway) {
  module->searchMessages("pelican");
  deliver({messageOf("m1", "0xalice", "0xalice")});
  // Four name matches and one message make five rows.
  ASSERT_EQ(module->view().searchResultModel().count(), 5);
  // An empty term clears the rows without asking the service, so the number of requests stays at
  // one.
  module->searchMessages("");
  EXPECT_EQ(services->requests.size(), 1u);
  EXPECT_EQ(module->view().searchResultModel().count(), 0);
  // The targets of the earlier outcome still lead somewhere.
  module->resultItemClicked("m1");
  EXPECT_EQ(jumps, (std::vector<Ids>{{kMe, "0xalice", "m1"}}));

  module->searchMessages("pelican");
  module->searchMessages("");
  // This outcome belongs to a search that the empty term has already ended, so it must not fill
  // the cleared list.
  deliver({messageOf("m1", "0xalice", "0xalice")});
  EXPECT_EQ(module->view().searchResultModel().count(), 0);
  // Ignoring the late outcome must not block the next search, whose four name matches arrive as
  // usual.
  module->searchMessages("pelican");
  deliver({});
  EXPECT_EQ(module->view().searchResultModel().count(), 4);
}

TEST_F(AppSearchModuleTest, NoOutcomeReachesADeletedModule) {
  module->searchMessages("pelican");
  module->dispose();
  // Disposal must take the module's handler off the bus; otherwise the delivery below would call
  // into a module that has shut down.
  EXPECT_EQ(events.handlerCount(message::kEventSearchMessagesLoaded), 0u);
  deliver({messageOf("m1", "0xalice", "0xalice")});
}

TEST_F(AppSearchModuleTest, LocationMenuAndTheActiveLocation) {
  // The chat becomes active before the menu has been built, so there are no items to describe yet
  // and both fields are empty strings.
  module->onActiveChatChange("0xclub", "0xclubbirds");
  EXPECT_EQ(module->getSearchLocationObject(), R"({"location":"","subLocation":""})");
  module->prepareLocationMenuModel();
  const LocationMenuModel& menu = module->view().locationMenuModel();
  ASSERT_EQ(menu.rowCount(qml::QModelIndex()), 2);
  // The personal group appears under a fixed title and icon and not under its own name, "Personal
  // pelican".
  EXPECT_EQ(menu.items()[0]->text(), "Chat");
  EXPECT_EQ(menu.items()[0]->icon(), "chat");
  EXPECT_EQ(menu.items()[1]->text(), "Pelican Club");
  EXPECT_EQ(menu.items()[1]->icon(), "");
  const auto alice = menu.items()[0]->getSubItemForValue("0xalice");
  ASSERT_NE(alice, nullptr);
  EXPECT_EQ(alice->text(), "@Ålice");
  EXPECT_EQ(alice->image(), "alice.png");
  EXPECT_TRUE(alice->isUserIcon());
  EXPECT_EQ(alice->colorId(), 7);
  // A group chat without an icon shows its emoji as the image, and its hash model exists but has
  // no rows.
  const auto group = menu.items()[0]->getSubItemForValue("grp");
  EXPECT_EQ(group->image(), "🐦");
  EXPECT_FALSE(group->isUserIcon());
  EXPECT_EQ(group->colorId(), 0);
  EXPECT_EQ(group->colorHash()->rowCount(qml::QModelIndex()), 0);

  // No search location was chosen, so the active section and chat are described, now from the menu
  // items.
  const auto object = nlohmann::ordered_json::parse(module->getSearchLocationObject());
  EXPECT_EQ(
      object["location"].dump(),
      R"({"value":"0xclub","title":"Pelican Club","imageSource":"club.png","iconName":"","iconColor":"#club"})");
  EXPECT_EQ(object["subLocation"]["value"], "0xclubbirds");
  // Eight keys are the full JSON form of a sub item, whereas the location above has five.
  EXPECT_EQ(object["subLocation"].size(), 8u);
  // A chat that the menu does not know gives an empty string in place of an object.
  module->onActiveChatChange("0xclub", "unknown");
  EXPECT_EQ(nlohmann::ordered_json::parse(module->getSearchLocationObject())["subLocation"], "");
}

TEST_F(AppSearchModuleTest, LeavingTheActiveChatWidensTheLocation) {
  module->onActiveChatChange("0xclub", "0xclubbirds");
  module->setSearchLocation("0xclub", "0xclubgeneral");
  // The chat left here is the search sub location but not the active chat, so nothing changes.
  module->updateSearchLocationIfPointToChatWithId("0xclubgeneral");
  EXPECT_EQ(module->controller().searchSubLocation(), "0xclubgeneral");
  // Now the active chat is the one left: the sub location is cleared even though it named another
  // chat, while the section and the active chat id stay.
  module->updateSearchLocationIfPointToChatWithId("0xclubbirds");
  EXPECT_EQ(module->controller().searchLocation(), "0xclub");
  EXPECT_EQ(module->controller().searchSubLocation(), "");
  EXPECT_EQ(module->controller().activeChatId(), "0xclubbirds");
}

TEST(AppSearchInterfaceTest, BaseOperationsAreNotImplemented) {
  AppSearchInterface base;
  EXPECT_THROW(base.load(), shared::ValueError);
  EXPECT_THROW((void)base.getSearchLocationObject(), shared::ValueError);
  EXPECT_THROW(base.searchMessages("x"), shared::ValueError);
  EXPECT_THROW(base.updateSearchLocationIfPointToChatWithId("x"), shared::ValueError);
  try {
    base.viewDidLoad();
  } catch (const std::exception& e) {
    // The message text is compared as well as the type, so it has to stay exactly as it is.
    EXPECT_STREQ(e.what(), "No implementation available");
  }
}

}  // namespace
}  // namespace velkor::app_search::test
