// The activity centre's module and controller over the real services and a
// logged-in profile of the backend stand-in: the first page once the channel
// groups have loaded, accepting, and the rows made from each kind of record.
#include <libvelkor.h>
#include <libvelkor_testing.h>

#include <QCoreApplication>
#include <QObject>
#include <QVariant>
#include <memory>
#include <string>
#include <vector>

#include "app/core/support/log_capture.h"
#include "app/modules/main/activity_center/module.h"
#include "app/modules/main/io_interface.h"
#include "app_service/service/chat/chat_events.h"
#include "app_service/service/community/community_service_fixture.h"

// The bus has an `emit`; Qt's keyword of that name is not used here.
#undef emit

namespace velkor::activity_center {
namespace {

using Type = ActivityCenterNotificationType;
using velkor::test::waitFor;

class QuietMain final : public main_module::MainInterface {};

std::vector<std::string> addNotifications(const nlohmann::json& options) {
  char* text = VelkorTestAddNotifications(options.dump().c_str());
  const auto out = nlohmann::json::parse(text == nullptr ? "{}" : text, nullptr, false);
  Free(text);
  EXPECT_FALSE(out.contains("error")) << out.dump();
  return out.value("ids", std::vector<std::string>{});
}

message::MessageDto messageOf(const std::string& id, const std::string& from,
                              const std::string& responseTo = "") {
  message::MessageDto m;
  m.id = id;
  m.from = from;
  m.responseTo = responseTo;
  m.text = "text of " + id;
  return m;
}

class ActivityCenterModuleTest : public community::test::CommunityServiceTest {
 protected:
  void SetUp() override {
    CommunityServiceTest::SetUp();
    module_ = std::make_unique<ActivityCenterModule>(main_, events_, *activity_, *contacts_,
                                                     *messages_, *service_, *community_);
  }
  void TearDown() override {
    module_.reset();
    CommunityServiceTest::TearDown();
  }

  std::vector<std::string> rowIds() const {
    std::vector<std::string> ids;
    for (const auto& item : module_->view().model().items()) ids.push_back(item->id());
    return ids;
  }
  int counter(const char* name) const {
    return reinterpret_cast<QObject*>(module_->view().vptr())->property(name).toInt();
  }
  void channelGroupsLoaded() {
    events_.emit(chat::kEventChannelGroupsLoaded, std::make_shared<chat::ChannelGroupsArgs>());
  }
  // Registers the handlers and lets the first page in.
  void loadFirstPage(std::size_t rows) {
    module_->controller().init();
    channelGroupsLoaded();
    ASSERT_TRUE(waitFor([&] { return rowIds().size() == rows; })) << rowIds().size();
  }

  QuietMain main_;
  std::unique_ptr<ActivityCenterModule> module_;
};

TEST_F(ActivityCenterModuleTest, TheFirstChannelGroupsLoadAsksForOnePageAndItsCounters) {
  const auto added = addNotifications({{"count", 3}, {"types", {3, 4, 5}}});
  ASSERT_EQ(added.size(), 3u);
  clearCalls();
  module_->controller().init();
  for (int turn = 0; turn < 5; ++turn) QCoreApplication::processEvents();
  EXPECT_TRUE(paramsOf("activityCenterNotifications").empty());
  EXPECT_TRUE(rowIds().empty());

  channelGroupsLoaded();
  ASSERT_TRUE(waitFor([&] { return rowIds().size() == 3; }));
  EXPECT_EQ(rowIds(), std::vector<std::string>(added.rbegin(), added.rend()));
  // The counters follow the first page rather than reading 0 until a change.
  EXPECT_EQ(counter("mentionsCount"), 1);
  EXPECT_EQ(counter("repliesCount"), 1);
  EXPECT_EQ(counter("contactRequestsCount"), 1);

  // Later loads of the channel groups ask for nothing.
  channelGroupsLoaded();
  EXPECT_FALSE(waitFor([&] { return paramsOf("activityCenterNotifications").size() > 1; }, 500));
  EXPECT_EQ(paramsOf("activityCenterNotifications").size(), 1u);
}

TEST_F(ActivityCenterModuleTest, AFailingAcceptKeepsTheRowsAndASuccessfulOneRemovesThem) {
  const auto added = addNotifications({{"count", 2}, {"types", {5}}});
  ASSERT_EQ(added.size(), 2u);
  loadFirstPage(2);
  // The counters count unread ones: they drop as the accepted requests are read.
  module_->setActivityCenterReadType(2);
  EXPECT_EQ(rowIds().size(), 2u);
  EXPECT_EQ(counter("contactRequestsCount"), 2);

  failNext("acceptActivityCenterNotifications", "backend said no");
  const std::string refused = module_->acceptActivityCenterNotifications(added);
  EXPECT_NE(refused.find("backend said no"), std::string::npos) << refused;
  EXPECT_EQ(rowIds().size(), 2u);
  EXPECT_EQ(counter("contactRequestsCount"), 2);

  EXPECT_EQ(module_->acceptActivityCenterNotifications(added), "");
  EXPECT_TRUE(rowIds().empty());
  EXPECT_EQ(counter("contactRequestsCount"), 0);
}

TEST_F(ActivityCenterModuleTest, RowsByNotificationType) {
  const std::string author = newChatKey();
  struct Case {
    const char* name;
    Type type;
    std::string messageId;
    std::string responseTo;
    bool carriesReply;
    bool message;
    bool replied;
  };
  const std::vector<Case> cases = {
      {.name = "reply",
       .type = Type::Reply,
       .messageId = "m1",
       .responseTo = "q1",
       .carriesReply = true,
       .message = true,
       .replied = true},
      {.name = "reply without responseTo",
       .type = Type::Reply,
       .messageId = "m2",
       .responseTo = "",
       .carriesReply = true,
       .message = true,
       .replied = false},
      {.name = "mention carrying a reply",
       .type = Type::Mention,
       .messageId = "m3",
       .responseTo = "q1",
       .carriesReply = true,
       .message = true,
       .replied = false},
      {.name = "verification without a reply",
       .type = Type::ContactVerification,
       .messageId = "m4",
       .responseTo = "",
       .carriesReply = false,
       .message = true,
       .replied = true},
      {.name = "reply without a message id",
       .type = Type::Reply,
       .messageId = "",
       .responseTo = "q1",
       .carriesReply = true,
       .message = false,
       .replied = false},
      {.name = "verification without a message id",
       .type = Type::ContactVerification,
       .messageId = "",
       .responseTo = "",
       .carriesReply = true,
       .message = false,
       .replied = false},
      {.name = "contact request",
       .type = Type::ContactRequest,
       .messageId = "m5",
       .responseTo = "",
       .carriesReply = false,
       .message = true,
       .replied = false},
  };
  std::vector<ActivityCenterNotificationDtoPtr> records;
  for (const Case& c : cases) {
    auto n = std::make_shared<ActivityCenterNotificationDto>();
    n->id = std::string("n-") + c.name;
    n->notificationType = c.type;
    n->message = messageOf(c.messageId, author, c.responseTo);
    if (c.carriesReply) n->replyMessage = messageOf("q1", myKey_);
    records.push_back(std::move(n));
  }
  const velkor::test::LogCapture logs;
  const auto rows = module_->convertToItems(records);
  // A personal chat's notice asks for no community.
  EXPECT_TRUE(logs.withMessage("requested community doesn't exists").empty());
  ASSERT_EQ(rows.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    const auto& row = *rows[i];
    EXPECT_EQ(row.id(), records[i]->id) << c.name;
    EXPECT_EQ(row.chatType(), chat::ChatType::Unknown) << c.name;
    EXPECT_EQ(row.sectionId(), myKey_) << c.name;
    ASSERT_EQ(row.messageItem() != nullptr, c.message) << c.name;
    ASSERT_EQ(row.repliedMessageItem() != nullptr, c.replied) << c.name;
    if (c.message) {
      EXPECT_EQ(row.messageItem()->messageItem()->id(), c.messageId) << c.name;
      EXPECT_EQ(row.messageItem()->messageItem()->communityId(), myKey_) << c.name;
    }
    if (c.replied) {
      EXPECT_EQ(row.repliedMessageItem()->messageItem()->id(), c.carriesReply ? "q1" : "")
          << c.name;
    }
  }
}

TEST_F(ActivityCenterModuleTest, ACommunityRecordTakesTheCommunityAsItsSection) {
  auto n = std::make_shared<ActivityCenterNotificationDto>();
  n->id = "n1";
  n->communityId = "0x02community";
  n->notificationType = Type::Mention;
  n->message = messageOf("m1", newChatKey());
  const auto rows = module_->convertToItems({n});
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->sectionId(), "0x02community");
  EXPECT_EQ(rows[0]->messageItem()->messageItem()->communityId(), "0x02community");
}

TEST_F(ActivityCenterModuleTest, QuotedAuthorsAndAlbums) {
  const std::string sender = newChatKey();
  const std::string other = newChatKey();
  const std::string senderName = contacts_->getContactDetails(sender).defaultDisplayName;
  const std::string otherName = contacts_->getContactDetails(other).defaultDisplayName;
  ASSERT_NE(senderName, otherName);
  struct Case {
    std::string quotedFrom;
    std::string albumId;
    std::string quotedAuthorName;
    std::vector<std::string> albumImages;
    std::vector<std::string> albumIds;
  };
  const std::vector<Case> cases = {
      {.quotedFrom = "", .albumId = "", .quotedAuthorName = "", .albumImages = {}, .albumIds = {}},
      {.quotedFrom = sender,
       .albumId = "album-1",
       .quotedAuthorName = senderName,
       .albumImages = {"image.png"},
       .albumIds = {"m1"}},
      {.quotedFrom = other,
       .albumId = "",
       .quotedAuthorName = otherName,
       .albumImages = {},
       .albumIds = {}},
  };
  for (const Case& c : cases) {
    message::MessageDto m = messageOf("m1", sender, c.quotedFrom.empty() ? "" : "q1");
    m.quotedMessage.from = c.quotedFrom;
    m.quotedMessage.text = c.quotedFrom.empty() ? "" : "quoted";
    m.image = "image.png";
    m.albumId = c.albumId;
    const auto item = module_->createMessageItemFromDto(m, myKey_, {});
    const auto& row = *item->messageItem();
    EXPECT_EQ(row.senderDisplayName(), senderName);
    EXPECT_EQ(row.quotedMessageAuthorDetails().defaultDisplayName, c.quotedAuthorName)
        << c.quotedFrom;
    EXPECT_EQ(row.albumMessageImages(), c.albumImages) << c.albumId;
    EXPECT_EQ(row.albumMessageIds(), c.albumIds) << c.albumId;
  }
}

}  // namespace
}  // namespace velkor::activity_center
