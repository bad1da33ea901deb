// Per-chat and per-community notification exemptions and their cache.
#include "app_service/service/settings/logged_in_fixture.h"
#include "app_service/service/settings/service.h"
#include "qml_bridge/logic/q_object.h"

namespace velkor::settings {
namespace {

class ExemptionsTest : public test::LoggedInTest {
 protected:
  void SetUp() override {
    LoggedInTest::SetUp();
    service_ = qml::makeBridged<SettingsService>(events_);
  }
  void TearDown() override {
    service_.reset();
    LoggedInTest::TearDown();
  }
  std::shared_ptr<SettingsService> service_;
};

TEST_F(ExemptionsTest, FirstReadAsksFourTimesThenTheCacheAnswers) {
  ASSERT_TRUE(service_->setNotifSettingExemptions(
      "chat-1", {true, "TurnOff", "DeliverQuietly", "SendAlerts"}));
  auto fresh = qml::makeBridged<SettingsService>(events_);
  clearCalls();
  const NotificationExemptions read = fresh->getNotifSettingExemptions("chat-1");
  EXPECT_EQ(read, (NotificationExemptions{true, "TurnOff", "DeliverQuietly", "SendAlerts"}));
  EXPECT_EQ(rpcMethods(), (std::vector<std::string>{"settings_notificationsGetExMuteAllMessages",
                                                    "settings_notificationsGetExPersonalMentions",
                                                    "settings_notificationsGetExGlobalMentions",
                                                    "settings_notificationsGetExOtherMessages"}));
  clearCalls();
  EXPECT_EQ(fresh->getNotifSettingExemptions("chat-1"), read);
  EXPECT_TRUE(rpcMethods().empty());
}

TEST_F(ExemptionsTest, AFailedReadStopsAndIsAskedAgainNextTime) {
  struct Case {
    const char* failing;
    NotificationExemptions expected;
  };
  const std::vector<Case> cases = {
      {"settings_notificationsGetExMuteAllMessages", NotificationExemptions{}},
      {"settings_notificationsGetExGlobalMentions",
       NotificationExemptions{true, "TurnOff", "SendAlerts", "TurnOff"}},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.failing);
    const std::string id = "community-" + std::to_string(n++);
    (void)backendResult("settings_notificationsSetExemptions",
                        {id, true, "TurnOff", "DeliverQuietly", "SendAlerts"});
    failNext(c.failing);
    clearCalls();
    EXPECT_EQ(service_->getNotifSettingExemptions(id), c.expected);
    EXPECT_EQ(rpcMethods().back(), c.failing);
    clearCalls();
    const NotificationExemptions stored{true, "TurnOff", "DeliverQuietly", "SendAlerts"};
    EXPECT_EQ(service_->getNotifSettingExemptions(id), stored);
    EXPECT_FALSE(rpcMethods().empty());
    clearCalls();
    EXPECT_EQ(service_->getNotifSettingExemptions(id), stored);
    EXPECT_TRUE(rpcMethods().empty());
  }
  EXPECT_EQ(logs_.withMessage("reading exemptions setting error:").size(), 2u);
}

TEST_F(ExemptionsTest, NullAnswersReadAsEmptyTexts) {
  answerNext("settings_notificationsGetExPersonalMentions", nullptr);
  const NotificationExemptions read = service_->getNotifSettingExemptions("");
  EXPECT_EQ(read.personalMentions, "");
  EXPECT_FALSE(read.muteAllMessages);
}

TEST_F(ExemptionsTest, AFailedStoreKeepsTheEarlierRecord) {
  const NotificationExemptions first{false, "TurnOff", "TurnOff", "TurnOff"};
  ASSERT_TRUE(service_->setNotifSettingExemptions("chat", first));
  EXPECT_EQ(rpcCalls("settings_notificationsSetExemptions")[0],
            Json::array({"chat", false, "TurnOff", "TurnOff", "TurnOff"}));
  failNext("settings_notificationsSetExemptions");
  EXPECT_FALSE(service_->setNotifSettingExemptions(
      "chat", {true, "SendAlerts", "SendAlerts", "SendAlerts"}));
  clearCalls();
  EXPECT_EQ(service_->getNotifSettingExemptions("chat"), first);
  EXPECT_TRUE(rpcMethods().empty());
}

TEST_F(ExemptionsTest, ADeletedRecordLeavesTheCache) {
  ASSERT_TRUE(service_->setNotifSettingExemptions("chat", {true, "TurnOff", "TurnOff", "TurnOff"}));
  failNext("settings_deleteExemptions");
  EXPECT_FALSE(service_->removeNotifSettingExemptions("chat"));
  EXPECT_TRUE(service_->getNotifSettingExemptions("chat").muteAllMessages);
  ASSERT_TRUE(service_->removeNotifSettingExemptions("chat"));
  clearCalls();
  const NotificationExemptions after = service_->getNotifSettingExemptions("chat");
  EXPECT_EQ(rpcMethods().size(), 4u);
  EXPECT_FALSE(after.muteAllMessages);
}

}  // namespace
}  // namespace velkor::settings
