// The notification exemptions model and page over the real services and the
// backend stand-in.
#include <gtest/gtest.h>
#include <libvelkor.h>
#include <libvelkor_testing.h>

#include <QSignalSpy>
#include <string>
#include <vector>

#include "app/modules/main/profile_section/settings_section_fixture.h"
#include "app_service/service/chat/chat_events.h"
#include "app_service/service/community/community_events.h"
#include "app_service/service/settings/service.h"
#include "support/slot_call.h"

using velkor::test::callSlot;

namespace velkor::boot::test {
namespace {

using namespace profile_section::notifications;

// A group chat row with no rule off its default, so the model tests vary only the id and the join
// time. The id doubles as the name.
NotificationsItem row(const std::string& id, std::int64_t joined) {
  return initItem(id, id, "", "", joined, NotificationsItemType::GroupChat, false, "SendAlerts",
                  "SendAlerts", "TurnOff");
}

// The rows' ids in model order, so an expected order can be compared as one list.
std::vector<std::string> ids(const NotificationsModel& model) {
  std::vector<std::string> out;
  for (const auto& item : model.items()) out.push_back(item.id);
  return out;
}

// Each case fills a fresh model through setItems, then adds rows one at a time. With 300, 200, 100
// in place, an added 200 goes in front of the existing 200 and gives s0, a0, s1, s2. With 500, 0,
// 0, an added 0 lands at index 1, ahead of both zeros.
TEST(NotificationsModelTest, RowsRunFromTheNewestJoinedAndNewOnesGoAheadOfTheirEquals) {
  struct Case {
    // Join times of the rows set at once, named s0, s1 and so on by position; the added ones
    // become a0, a1 likewise. The start lists are already newest first, so only addItem has to
    // find a place.
    std::vector<std::int64_t> start;
    std::vector<std::int64_t> added;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {{}, {300, 100, 200}, {"a0", "a2", "a1"}},
      {{300, 200, 100}, {200}, {"s0", "a0", "s1", "s2"}},
      {{500, 0, 0}, {0}, {"s0", "a0", "s1", "s2"}},
      {{}, {}, {}},
  };
  for (const auto& c : cases) {
    auto model = NotificationsModel::newModel();
    // Attached before the first change, so it watches every insert; in Fatal mode a breach of the
    // item model contract aborts the run.
    QAbstractItemModelTester tester(qobject_cast<QAbstractItemModel*>(qtObject(*model)),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy count(qtObject(*model), SIGNAL(countChanged()));
    std::vector<NotificationsItem> start;
    for (std::size_t i = 0; i < c.start.size(); ++i) {
      start.push_back(row("s" + std::to_string(i), c.start[i]));
    }
    model->setItems(start);
    for (std::size_t i = 0; i < c.added.size(); ++i) {
      model->addItem(row("a" + std::to_string(i), c.added[i]));
    }
    EXPECT_EQ(ids(*model), c.expected);
    // A non-empty setItems signals the count once however many rows it brings, an empty one not at
    // all, and each addItem once. The first case expects 0 + 3, the second 1 + 1, the last 0.
    EXPECT_EQ(count.size(), static_cast<int>((c.start.empty() ? 0 : 1) + c.added.size()));
    model->dispose();
  }
}

// The first case holds the defaults and each later one moves a single rule off them. An empty
// value and a different letter case both count as customized, so the comparison is exact.
TEST(NotificationsModelTest, CustomizedIsAnyRuleOffItsDefault) {
  struct Case {
    bool mute;
    const char* personal;
    const char* global;
    const char* other;
    bool customized;
  };
  const Case cases[] = {
      {.mute = false,
       .personal = "SendAlerts",
       .global = "SendAlerts",
       .other = "TurnOff",
       .customized = false},
      {.mute = true,
       .personal = "SendAlerts",
       .global = "SendAlerts",
       .other = "TurnOff",
       .customized = true},
      {.mute = false,
       .personal = "",
       .global = "SendAlerts",
       .other = "TurnOff",
       .customized = true},
      {.mute = false,
       .personal = "SendAlerts",
       .global = "DeliverQuietly",
       .other = "TurnOff",
       .customized = true},
      {.mute = false,
       .personal = "SendAlerts",
       .global = "SendAlerts",
       .other = "SendAlerts",
       .customized = true},
      {.mute = false,
       .personal = "sendalerts",
       .global = "SendAlerts",
       .other = "TurnOff",
       .customized = true},
  };
  auto model = NotificationsModel::newModel();
  model->setItems({row("x", 1)});
  QSignalSpy changed(qtObject(*model), SIGNAL(dataChanged(QModelIndex, QModelIndex, QVector<int>)));
  for (const auto& c : cases) {
    // All four rules are written each time, so one row serves every case and nothing carries over
    // from the case before.
    model->updateExemptions("x", c.mute, c.personal, c.global, c.other);
    EXPECT_EQ(model->items()[0].customized(), c.customized) << c.personal << c.global << c.other;
  }
  // One signal per update, even for the first case, which writes the values the row already holds.
  // The assert also guards the read of the first signal below.
  ASSERT_EQ(changed.size(), static_cast<int>(std::size(cases)));
  // Customized is worked out from the other four, so it must be announced with them or a view
  // showing it would go stale. The comparison also fixes the order of the roles.
  EXPECT_EQ(changed[0][2].value<QVector<int>>(),
            (QVector<int>{NotificationsModel::MuteAllMessages, NotificationsModel::PersonalMentions,
                          NotificationsModel::GlobalMentions, NotificationsModel::OtherMessages,
                          NotificationsModel::Customized}));
  // Ids without a row must change nothing and emit nothing, so the signal count stays where it
  // was.
  model->updateName("nobody", "n");
  model->updateExemptions("nobody", true, "", "", "");
  EXPECT_EQ(changed.size(), static_cast<int>(std::size(cases)));
  model->dispose();
}

// Takes the parent section's place and counts how often the page reports that it has loaded.
class PageRoot final : public profile_section::ProfileSectionInterface {
 public:
  void notificationsModuleDidLoad() override { ++reports; }
  int reports = 0;
};

// Builds a page of its own on the running app's bus and services, with the counting parent above
// it.
class NotificationsPageTest : public SettingsSectionTest {
 protected:
  void SetUp() override {
    SettingsSectionTest::SetUp();
    page_ =
        std::make_unique<NotificationsModule>(root_, bus(), services().settingsService,
                                              services().chatService, services().contactsService);
  }
  void TearDown() override {
    // The page goes before the base teardown because it was built on that fixture's bus and
    // services.
    page_->dispose();
    page_.reset();
    SettingsSectionTest::TearDown();
  }
  NotificationsModel& model() { return page_->view().exemptionsModel(); }
  static chat::ChatDto chatOf(const std::string& id, chat::ChatType type, std::int64_t joined) {
    chat::ChatDto chat;
    chat.id = id;
    chat.name = "Chat " + id;
    chat.chatType = type;
    chat.joined = joined;
    return chat;
  }

  PageRoot root_;
  std::unique_ptr<NotificationsModule> page_;
};

TEST_F(NotificationsPageTest, RowsFollowChatAndCommunityEventsAndSavedRules) {
  page_->load();
  EXPECT_TRUE(page_->isLoaded());
  EXPECT_EQ(root_.reports, 1);
  QAbstractItemModelTester tester(qobject_cast<QAbstractItemModel*>(qtObject(model())),
                                  QAbstractItemModelTester::FailureReportingMode::Fatal);
  // Rows may exist already after login, so later counts are measured against this list.
  const auto before = ids(model());

  auto update = std::make_shared<chat::ChatUpdateArgs>();
  update->chats = {chatOf("g-old", chat::ChatType::PrivateGroupChat, 100),
                   chatOf("public", chat::ChatType::Public, 500),
                   chatOf("g-new", chat::ChatType::PrivateGroupChat, 300)};
  bus().emit(chat::kEventChatUpdate, update);
  // Checked first because a missing row gives -1, which would pass the less-than check below.
  ASSERT_GE(model().findIndexForItemId("g-new"), 0);
  EXPECT_LT(model().findIndexForItemId("g-new"), model().findIndexForItemId("g-old"));
  EXPECT_EQ(model().findIndexForItemId("public"), -1);

  // A joined community gets one row, after the chats. (Called directly: a
  // made-up join on the bus would make the shell open a section for it.)
  community::CommunityDto cafe;
  cafe.id = "0xcafe";
  cafe.name = "Cafe";
  page_->addCommunity(cafe);
  // The second add of the same id must not make a second row: the total grows by three, for the
  // two group chats and this community.
  page_->addCommunity(cafe);
  EXPECT_EQ(model().getCount(), static_cast<int>(before.size()) + 3);
  EXPECT_GT(model().findIndexForItemId("0xcafe"), model().findIndexForItemId("g-old"));

  // Muting one chat is stored and shown.
  callSlot(page_->view(), "saveExemptions", "g-old", true, "SendAlerts", "SendAlerts", "TurnOff");
  const auto& shown =
      model().items()[static_cast<std::size_t>(model().findIndexForItemId("g-old"))];
  EXPECT_TRUE(shown.muteAllMessages);
  EXPECT_TRUE(shown.customized());
  // Read back from the service, to show that the rule was stored and not just displayed.
  EXPECT_TRUE(services().settingsService.getNotifSettingExemptions("g-old").muteAllMessages);

  // A refused save leaves the row as it was.
  VelkorTestFailNextCall("settings_notificationsSetExemptions", -32000, "database is locked");
  // Asks for the opposite of the current value, so a row updated despite the failed save would
  // show.
  callSlot(page_->view(), "saveExemptions", "g-old", false, "SendAlerts", "SendAlerts", "TurnOff");
  EXPECT_TRUE(model()
                  .items()[static_cast<std::size_t>(model().findIndexForItemId("g-old"))]
                  .muteAllMessages);

  auto renamed = std::make_shared<chat::ChatRenameArgs>();
  renamed->id = "g-new";
  renamed->newName = "Renamed";
  bus().emit(chat::kEventChatRenamed, renamed);
  EXPECT_EQ(model().items()[static_cast<std::size_t>(model().findIndexForItemId("g-new"))].name,
            "Renamed");

  // A member's rename arrives as an update of the group: the row follows it,
  // and keeps its rules and place. A one-to-one row keeps the contact's name.
  // The secp256k1 generator point: a key the backend can name.
  const std::string peer =
      "0x0479be667ef9dcbbac55a06295ce870b07029bfcdb2dce28d959f2815b16f81798"
      "483ada7726a3c4655da4fbfc0e1108a8fd17b448a68554199c47d08ffb10d4b8";
  // The id must have a row: an index of -1 would turn into a huge position here.
  const auto nameOf = [&](const std::string& id) {
    return model().items()[static_cast<std::size_t>(model().findIndexForItemId(id))].name;
  };
  page_->addChat(chatOf(peer, chat::ChatType::OneToOne, 50));
  const std::string contactName = nameOf(peer);
  const int place = model().findIndexForItemId("g-old");
  auto peerRename = std::make_shared<chat::ChatUpdateArgs>();
  // The join time is the same as before, so the row has no reason to move.
  peerRename->chats = {chatOf("g-old", chat::ChatType::PrivateGroupChat, 100),
                       chatOf(peer, chat::ChatType::OneToOne, 50)};
  peerRename->chats[0].name = "Book club";
  peerRename->chats[1].name = "Not the contact";
  bus().emit(chat::kEventChatUpdate, peerRename);
  EXPECT_EQ(nameOf("g-old"), "Book club");
  EXPECT_EQ(model().findIndexForItemId("g-old"), place);
  EXPECT_TRUE(model().items()[static_cast<std::size_t>(place)].muteAllMessages);
  EXPECT_EQ(nameOf(peer), contactName);

  // A left chat's row goes even when its stored rules could not be deleted.
  VelkorTestFailNextCall("settings_deleteExemptions", -32000, "database is locked");
  auto left = std::make_shared<chat::ChatArgs>();
  left->chatId = "g-old";
  bus().emit(chat::kEventChannelLeft, left);
  EXPECT_EQ(model().findIndexForItemId("g-old"), -1);

  // After dispose no event reaches the page.
  page_->dispose();
  // This update would bring the group rows back if the page still listened. No expectation
  // follows; the emits only have to run through.
  bus().emit(chat::kEventChatUpdate, update);
  bus().emit(chat::kEventChannelLeft, left);
}

}  // namespace
}  // namespace velkor::boot::test
