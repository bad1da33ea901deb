#include "app/core/main/velkor_foundation.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QUrl>
#include <QtGui/QFileOpenEvent>  // the event the system sends for an opened link
#include <atomic>
#include <chrono>
#include <thread>

#include "app/core/custom_urls/velkor_url_args.h"
#include "qml_bridge/desktop/velkor_event.h"
#include "qml_bridge/logic/signal_handler.h"
#include "qml_bridge/qb_application.h"
#include "support/event_loop.h"
#include "support/log_capture.h"
// Qt's `emit` keyword macro would swallow calls of EventEmitter::emit.
#undef emit

namespace velkor::core {
namespace {

constexpr const char* kFleets =
    R"({"fleets":{"velkor.prod":{"boot":{"b":"enode://b"}}},"meta":{"hostname":"h","timestamp":1}})";

struct SlowTaskArg : QObjectTaskArg {
  static constexpr std::string_view typeName = "SlowTaskArg";
  static constexpr auto fields() { return std::tuple{}; }
};

std::atomic<int> gFinished{0};

void slowTask(const std::string&) {
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ++gFinished;
}

TEST(VelkorFoundationTest, PartsExistAndTheSignalsManagerPublishesOnTheSameBus) {
  test::LogCapture logs;
  VelkorFoundation foundation(kFleets);
  EXPECT_EQ(foundation.fleetConfiguration().getNodes(Fleet::VelkorProd, FleetNodes::Bootnodes),
            (std::vector<std::string>{"enode://b"}));
  EXPECT_EQ(foundation.urlsManager(), nullptr);
  int ready = 0;
  foundation.events().on(Event<Signal>("signal:node.ready"), [&] { ++ready; });
  qml::signal_handler(foundation.signalsManager().vptr(), R"({"type":"node.ready"})",
                      "receiveSignal");
  ASSERT_TRUE(test::waitFor([&] { return ready == 1; }));
}

TEST(VelkorFoundationTest, BadFleetsTextFailsTheWholeFoundation) {
  EXPECT_THROW(VelkorFoundation foundation("{"), FleetConfigurationError);
  EXPECT_THROW(VelkorFoundation foundation(R"({"fleets":{}})"), FleetConfigurationError);
}

TEST(VelkorFoundationTest, LoginHandlesTheHeldLinkFirstAndOpensTheGateOnlyWhenRestoring) {
  test::LogCapture logs;
  for (const bool restoring : {false, true}) {
    VelkorFoundation foundation(kFleets);
    foundation.initUrlSchemeManager(nullptr, nullptr, "velkor-app://u/held");
    std::vector<std::string> order;
    foundation.events().on(kVelkorUrlRequested, [&](const VelkorUrlArgs& args) {
      order.push_back("link:" + args.userId);
      order.push_back(foundation.signalsManager().ignoreBackedUpData() ? "gate-closed"
                                                                       : "gate-open");
    });
    foundation.userLoggedIn(restoring);
    EXPECT_EQ(order, (std::vector<std::string>{"link:held", "gate-closed"}));
    EXPECT_EQ(foundation.signalsManager().ignoreBackedUpData(), !restoring);
    foundation.userLoggedIn(false);  // no second link event; an open gate stays open
    EXPECT_EQ(order.size(), 2U);
    EXPECT_EQ(foundation.signalsManager().ignoreBackedUpData(), !restoring);
  }
}

TEST(VelkorFoundationTest, LinkOpenedByTheSystemReachesTheBusThroughTheUrlSchemeObject) {
  test::LogCapture logs;
  VelkorFoundation foundation(kFleets);
  auto urlScheme = qml::VelkorEvent::newVelkorUrlSchemeEventObject();
  qb_qguiapplication_installEventFilter(urlScheme->vptr());
  foundation.initUrlSchemeManager(urlScheme->vptr(), nullptr, "");
  std::vector<std::string> users;
  foundation.events().on(kVelkorUrlRequested,
                         [&](const VelkorUrlArgs& args) { users.push_back(args.userId); });

  auto open = [](const char* link) {
    QFileOpenEvent event(QUrl(QString::fromUtf8(link)));
    QCoreApplication::sendEvent(QCoreApplication::instance(), &event);
  };
  open("velkor-app://u/before-login");
  test::drainEvents();
  EXPECT_TRUE(users.empty());  // held until login
  foundation.userLoggedIn(false);
  EXPECT_EQ(users, (std::vector<std::string>{"before-login"}));

  open("velkor-app://u/after-login");
  EXPECT_EQ(users.size(), 1U);  // queued: handled on a later turn of the loop
  ASSERT_TRUE(test::waitFor([&] { return users.size() == 2; }));
  EXPECT_EQ(users[1], "after-login");
  urlScheme->dispose();
}

TEST(VelkorFoundationTest, ReleaseRunsQueuedTasksFirstAndLeavesTheBusUsable) {
  test::LogCapture logs;
  gFinished = 0;
  std::shared_ptr<EventEmitter> bus;
  {
    VelkorFoundation foundation(kFleets);
    foundation.initUrlSchemeManager(nullptr, nullptr, "");
    bus = foundation.sharedEvents();
    const int tasks = 3 * foundation.threadpool().workerCount() + 2;
    for (int i = 0; i < tasks; ++i) foundation.threadpool().start(SlowTaskArg{}, &slowTask);
    foundation.release();
    EXPECT_EQ(gFinished.load(), tasks);
    EXPECT_TRUE(foundation.signalsManager().isNil());
    EXPECT_TRUE(foundation.urlsManager()->isNil());
    foundation.release();
  }
  int heard = 0;
  constexpr Event<NoPayload> kAfter{"after"};
  bus->on(kAfter, [&] { ++heard; });
  bus->emit(kAfter);
  EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace velkor::core
