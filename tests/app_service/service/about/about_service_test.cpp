// The about service over a logged-in profile of the backend stand-in.
#include <libvelkor_testing.h>

#include "app/core/signals/remote_signals/network_signals.h"
#include "app/core/signals/remote_signals/signal_type.h"
#include "app_service/service/about/service.h"
#include "app_service/service/settings/logged_in_fixture.h"
#include "qml_bridge/logic/q_object.h"

namespace velkor::about {
namespace {

using test::Json;

// The service is built on the event bus and task pool that come from the base fixture, so it is
// created after the base SetUp and released before the base TearDown.
class AboutServiceTest : public test::LoggedInTest {
 protected:
  void SetUp() override {
    LoggedInTest::SetUp();
    service_ = qml::makeBridged<AboutService>(events_, *pool_);
  }
  void TearDown() override {
    service_.reset();
    LoggedInTest::TearDown();
  }
  // Puts an update signal straight on the bus, without any check having been asked for. The url
  // follows from the version, so a test can tell from it which signal an event came from.
  void updateSignal(bool available, const std::string& version) {
    auto signal = core::makeSignal<core::UpdateAvailableSignal>(core::SignalType::UpdateAvailable);
    signal->available = available;
    signal->version = version;
    signal->url = "https://releases.example/" + version;
    events_.emit(core::signalEvent(core::SignalType::UpdateAvailable), signal);
  }
  std::shared_ptr<AboutService> service_;
};

TEST_F(AboutServiceTest, VersionsOfTheAppAndTheNode) {
  EXPECT_EQ(service_->getAppVersion(), "0.13.3");
  EXPECT_EQ(service_->getNodeVersion(), "VelkorStandIn/v0.1.0");
  // Fails one call only. The version then reads as the empty text and one error line is logged,
  // instead of an exception reaching the caller.
  failNext("web3_clientVersion");
  EXPECT_EQ(service_->getNodeVersion(), "");
  EXPECT_EQ(logs_.withMessage("Error getting Node version").size(), 1u);
  // A successful answer of the wrong type, a number, ends in the empty text too.
  answerNext("web3_clientVersion", 5);
  EXPECT_EQ(service_->getNodeVersion(), "");
}

TEST_F(AboutServiceTest, EveryUpdateSignalAfterInitBecomesVersionFetched) {
  auto& fetched = record(kEventVersionFetched);
  // Nobody listens before init, so this signal is lost; it is not kept and delivered later.
  updateSignal(true, "9.9.9");
  EXPECT_TRUE(fetched.empty());
  service_->init();
  // init asks for one check by itself, passing the app version. The later checkForUpdates makes
  // the second call counted at the end.
  EXPECT_EQ(rpcCalls("updates_check"),
            std::vector<Json>{Json::array({1, "desktop.velkor.eth", "0.13.3"})});
  updateSignal(false, "0.13.3");
  EXPECT_TRUE(service_->checkForUpdates());
  updateSignal(true, "1.0.0");
  // Two events for the two signals after init. The first has available set to false: it is passed
  // on, not filtered out.
  ASSERT_EQ(fetched.size(), 2u);
  const auto first = fetched[0];
  EXPECT_FALSE(first->available);
  EXPECT_EQ(first->version, "0.13.3");
  EXPECT_EQ(fetched[1]->url, "https://releases.example/1.0.0");
  EXPECT_EQ(rpcCalls("updates_check").size(), 2u);
}

TEST_F(AboutServiceTest, AFailedCheckIsLoggedAndAnnouncesNothing) {
  auto& fetched = record(kEventVersionFetched);
  failNext("updates_check", "offline");
  service_->init();
  // The failure stays inside init, which returns normally; its reason can be found only in the msg
  // property of the log line.
  EXPECT_TRUE(fetched.empty());
  const auto lines = logs_.withMessage("Error checking for updates");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].property("msg").value_or("").find("offline"), std::string::npos);
}

}  // namespace
}  // namespace velkor::about
