/*
 * Drives the node console and the network connection module over the fixture's services: tests
 * emit backend signals on the event bus or call view slots, then compare what the views hold,
 * which Qt signals came out and in what sequence. A shared fixture builds the console with
 * callbacks that record exit codes and echoed replies, so a request to end the process becomes a
 * value to compare. A module is constructed first and loaded second, and several checks depend on
 * what was emitted between or before those steps. The echo test stands apart, needs no fixture and
 * puts its environment variable back at its end.
 */
#include <libvelkor_testing.h>

#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/core/signals/remote_signals/duduve_and_log_signals.h"
#include "app/core/signals/remote_signals/signal_type.h"
#include "app/modules/main/browser_section/browser_section_fixture.h"
#include "app_service/service/network_connection/service.h"
#include "app_service/service/node/service.h"
#include "support/slot_call.h"

using velkor::test::callSlot;

namespace velkor::boot::test {
namespace {

using network_connection_module::NetworkConnectionItem;

// Counts load reports instead of flagging them: the tests compare with 1, so a second report fails
// as well as a missing one.
struct Reports final : main_module::MainInterface {
  void nodeSectionDidLoad() override { ++node; }
  void networkConnectionModuleDidLoad() override { ++connection; }
  int node = 0;
  int connection = 0;
};

class NodeConsoleTest : public SettingsSectionTest {
 protected:
  // The console goes before the app and its event bus.
  void TearDown() override {
    // Leaving this to member destruction would be too late, because the fixture's members go only
    // after the base TearDown has run.
    console_.reset();
    SettingsSectionTest::TearDown();
  }
  // Returns the console constructed but not loaded, so a test can read its state before load() or
  // arm a failure that load() will meet.
  node_section::NodeSectionModule& makeConsole() {
    const auto& s = services();
    console_ = std::make_unique<node_section::NodeSectionModule>(
        reports_, s.events, s.settingsService, s.nodeService, s.nodeConfigurationService,
        [this](int code) { exits_.push_back(code); },
        [this](const std::string& line) { echoed_.push_back(line); });
    return *console_;
  }
  // The type is given twice by callers, here to pick the bus event and in makeSignal for the
  // object; nothing here checks that the two agree.
  template <typename Signal>
  void emitSignal(core::SignalType type, std::shared_ptr<Signal> signal) {
    bus().emit(core::signalEvent(type), signal);
  }

  Reports reports_;
  std::unique_ptr<node_section::NodeSectionModule> console_;
  // Both vectors are declared after console_ and so destroyed before it. The reset in TearDown is
  // what keeps the console's callbacks from outliving them.
  std::vector<int> exits_;
  std::vector<std::string> echoed_;
};

TEST_F(NodeConsoleTest, RawCallsRepliesAndSignalIntake) {
  auto& console = makeConsole();
  auto& view = console.view();
  EXPECT_EQ(view.callResult(), "Use this tool to call JSONRPC methods");
  console.load();
  EXPECT_EQ(reports_.node, 1);
  EXPECT_TRUE(published("nodeModel"));

  // Attached after load(), so the count starts at 0 whatever loading did to the result.
  QSignalSpy changed(qtObject(view), SIGNAL(callResultChanged(QString)));
  const std::string call = R"({"jsonrpc":"2.0","id":1,"method":"web3_clientVersion","params":[]})";
  view.onSend(call);
  ASSERT_EQ(changed.count(), 1);
  // A JSON-RPC reply carries either a result or an error, so the word alone shows success without
  // fixing the client's version text.
  EXPECT_NE(view.callResult().find("result"), std::string::npos) << view.callResult();
  view.onSend(call);  // the same reply again: echoed, not announced
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(echoed_.size(), 2u);
  // Feeding back the text already held is not a change, so this path stays silent too.
  view.onMessage(view.callResult());
  EXPECT_EQ(changed.count(), 1);

  SignalLog log(
      view, {"receivedMessage(QString)", "statsChanged()", "peerSizeChanged(int)", "log(QString)"});
  // Only this signal accounts for receivedMessage in the list below; the stats and log line
  // signals each bring their own view signal and no second receivedMessage.
  emitSignal(core::SignalType::Wallet,
             core::makeSignal<core::WalletSignal>(core::SignalType::Wallet));
  EXPECT_EQ(view.getLastMessage(), "0");
  auto stats = core::makeSignal<core::StatsSignal>(core::SignalType::Stats);
  // The second rate is 2^64 - 1, which neither a signed 64-bit integer nor a double holds exactly;
  // the view must give all twenty digits as text.
  stats->stats = {1048576, std::numeric_limits<std::uint64_t>::max()};
  emitSignal(core::SignalType::Stats, stats);
  EXPECT_EQ(view.uploadRate(), "1048576");
  EXPECT_EQ(view.downloadRate(), "18446744073709551615");
  auto line = core::makeSignal<core::LogLineSignal>(core::SignalType::LogLine);
  line->content = "a line";
  emitSignal(core::SignalType::LogLine, line);
  view.resetPeers();
  EXPECT_EQ(log.take(), (Lines{"receivedMessage", "statsChanged", "log", "peerSizeChanged"}));
}

// A raw reply can hold anything the backend answers: it reaches standard
// output only when a developer asks for it.
TEST(NodeConsoleEcho, RepliesReachStandardOutputOnlyWithTheDeveloperSwitch) {
  const char* before = std::getenv("VELKOR_CONSOLE_ECHO");
  // Copied at once, because the setenv calls below may change the memory getenv points to.
  // Afterwards the pointer is used only to tell unset from set.
  const std::string saved = before == nullptr ? std::string() : std::string(before);
  // Nothing but the exact text 1 turns the echo on: empty, 0 and even yes give back an empty
  // function.
  for (const char* value : {"", "0", "yes"}) {
    ::setenv("VELKOR_CONSOLE_ECHO", value, 1);
    EXPECT_FALSE(node_section::replyEchoFromEnvironment()) << value;
  }
  ::unsetenv("VELKOR_CONSOLE_ECHO");
  EXPECT_FALSE(node_section::replyEchoFromEnvironment());
  ::setenv("VELKOR_CONSOLE_ECHO", "1", 1);
  const auto echo = node_section::replyEchoFromEnvironment();
  // The echo is called below and needs a target, so the test stops here without one.
  ASSERT_TRUE(echo);
  testing::internal::CaptureStdout();
  echo(R"({"result":1})");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "{\"result\":1}\n");
  // An unset and an empty variable both leave saved empty; only the pointer tells which of the two
  // to restore.
  if (before == nullptr) {
    ::unsetenv("VELKOR_CONSOLE_ECHO");
  } else {
    ::setenv("VELKOR_CONSOLE_ECHO", saved.c_str(), 1);
  }
}

TEST_F(NodeConsoleTest, PeersDecideTheConnectionBeforeTheCountIsShown) {
  auto& console = makeConsole();
  console.load();
  auto& view = console.view();
  Lines order;
  bus().on(node::kEventNetworkConnected, [&] { order.push_back("connected"); });
  bus().on(node::kEventNetworkDisconnected, [&] { order.push_back("disconnected"); });
  SignalLog log(view, {"peerSizeChanged(int)"});
  // Bus handlers write to order themselves during the emit, while view signals are collected in
  // log and appended once the emit has returned.
  const auto peers = [&](std::vector<std::string> list) {
    auto signal = core::makeSignal<core::PeerStatsSignal>(core::SignalType::PeerStats);
    signal->peers = std::move(list);
    emitSignal(core::SignalType::PeerStats, signal);
    for (auto& name : log.take()) order.push_back(name);
  };
  // The stand-in's relay may count as a peer at load: start from none.
  peers({});
  order.clear();
  peers({});
  peers({"a", "b"});
  EXPECT_EQ(view.getPeerSize(), 2);
  peers({});
  // Step by step: no peers again gives only peerSizeChanged, since the connection did not change;
  // two peers give connected and then the count; none again gives disconnected and then the count.
  EXPECT_EQ(order, (Lines{"peerSizeChanged", "connected", "peerSizeChanged", "disconnected",
                          "peerSizeChanged"}));
}

TEST_F(NodeConsoleTest, AFailedFirstPeerQueryStillLoadsTheConsoleAndSignalsBringThePeers) {
  auto& console = makeConsole();
  auto& view = console.view();
  // The four fleets of the second protocol version ask the messaging peers.
  const bool v2 = callSlot(view, "zuvoVersion").intVal() == 2;
  // Armed before load() because the first query is made there, and for the one method the current
  // version asks.
  VelkorTestFailNextCall(v2 ? "zuvoext_peers" : "admin_peers", -32000, "node not started");
  console.load();
  // The failed query neither stops the load nor its report; the count is filled by the signal sent
  // next.
  EXPECT_EQ(reports_.node, 1);
  EXPECT_TRUE(console.isLoaded());
  auto signal = core::makeSignal<core::PeerStatsSignal>(core::SignalType::PeerStats);
  signal->peers = {"a", "b"};
  emitSignal(core::SignalType::PeerStats, signal);
  EXPECT_EQ(view.getPeerSize(), 2);
}

TEST_F(NodeConsoleTest, OnlyASavedOptionEndsTheProcess) {
  auto& console = makeConsole();
  console.load();
  auto& view = console.view();
  const int version = callSlot(view, "zuvoVersion").intVal();
  EXPECT_TRUE(version == 1 || version == 2);
  // An unknown level is not saved, so no exit is requested.
  callSlot(view, "setBloomLevel", "no such level");
  EXPECT_TRUE(exits_.empty());
  // Sending the opposite of the current value makes this a real change whatever the default is;
  // one saved option gives one exit with code 0.
  callSlot(view, "setZuvoV2LightClient", !callSlot(view, "getZuvoV2LightClient").boolVal());
  EXPECT_EQ(exits_, std::vector<int>{0});
}

TEST_F(NodeConsoleTest, ConnectionItemsAnnounceOnlyWhatChangedInFieldOrder) {
  const auto& s = services();
  network_connection_module::NetworkConnectionModule module(
      reports_, s.events, s.networkConnectionService, s.nodeService);
  auto& view = module.view();
  // Published and readable before it is loaded.
  EXPECT_TRUE(published("networkConnectionModule"));
  EXPECT_EQ(view.market().getConnectionState(), 0);
  EXPECT_EQ(view.market().getChainIds(), "");
  module.load();
  EXPECT_EQ(reports_.connection, 1);

  auto* item = qtObject(view.blockchains());
  // QML gets the very object the test listens to, so the item signals logged below are the ones
  // QML would receive.
  EXPECT_EQ(qtObject(view)->property("blockchainNetworkConnection").value<QObject*>(), item);
  Lines order;
  SignalLog itemLog(view.blockchains(), {"completelyDownChanged()", "connectionStateChanged()",
                                         "chainIdsChanged()", "lastCheckedAtChanged()"});
  SignalLog viewLog(view, {"blockchainNetworkConnectionChanged()",
                           "networkConnectionDuduveUpdate(QString,bool,int,QString,QVariant)"});
  // One update with the signals expected from the website's item and, separately, from the view
  // that holds it.
  struct Case {
    const char* website;
    bool down;
    int state;
    const char* chains;
    std::int64_t at;
    Lines item;
    Lines view;
  };
  const std::int64_t late = 4102444800123;  // past 2^31 in milliseconds
  const Lines both{"blockchainNetworkConnectionChanged", "networkConnectionDuduveUpdate"};
  // The cases run in sequence on one module, each judged against what the previous one left. The
  // second repeats the first, so no field changes but the view still announces; the third alters
  // only the chains; the fourth names a website without an item here, so only the general update
  // goes out.
  const Case cases[] = {
      {.website = "blockchains",
       .down = true,
       .state = 1,
       .chains = "1;10",
       .at = late,
       .item = {"completelyDownChanged", "connectionStateChanged", "chainIdsChanged",
                "lastCheckedAtChanged"},
       .view = both},
      {.website = "blockchains",
       .down = true,
       .state = 1,
       .chains = "1;10",
       .at = late,
       .item = {},
       .view = both},
      {.website = "blockchains",
       .down = true,
       .state = 1,
       .chains = "1",
       .at = late,
       .item = {"chainIdsChanged"},
       .view = both},
      {.website = "elsewhere",
       .down = false,
       .state = 0,
       .chains = "",
       .at = 0,
       .item = {},
       .view = {"networkConnectionDuduveUpdate"}},
  };
  for (const Case& c : cases) {
    module.networkConnectionDuduveUpdate(c.website, c.down, c.state, c.chains, c.at);
    EXPECT_EQ(itemLog.take(), c.item) << c.website << c.chains;
    EXPECT_EQ(viewLog.take(), c.view) << c.website << c.chains;
  }
  // The last case sent 0 for another website, so finding the full value here shows that it left
  // this item alone and that the time was not cut to 32 bits.
  EXPECT_EQ(item->property("lastCheckedAt").toLongLong(), late);

  callSlot(view, "refreshMarketValues");
  EXPECT_EQ(view.market().getConnectionState(), 2);
  // Losing the node's peers does not touch the market item, which stays at the state the refresh
  // request gave it.
  bus().emit(node::kEventNetworkDisconnected);
  EXPECT_EQ(view.market().getConnectionState(), 2);
}

// The node console loads first, and its first peer answer may announce the
// connection before this module listens: the module takes the node's state
// at its load. Once it is gone, no announcement reaches it.
TEST_F(NodeConsoleTest, AConnectionAnnouncedBeforeTheLoadIsTakenAtLoad) {
  auto& console = makeConsole();
  console.load();
  const auto& s = services();
  const auto peers = [&](std::vector<std::string> list) {
    auto signal = core::makeSignal<core::PeerStatsSignal>(core::SignalType::PeerStats);
    signal->peers = std::move(list);
    emitSignal(core::SignalType::PeerStats, signal);
  };
  int refreshes = 0;
  // The collectibles refresh is the visible trace of the module taking up a connection, so the
  // test counts it.
  bus().on(network_connection::kEventSignalRefreshCollectibles, [&] { ++refreshes; });
  peers({});
  ASSERT_FALSE(s.nodeService.isConnected());
  {
    network_connection_module::NetworkConnectionModule idle(
        reports_, s.events, s.networkConnectionService, s.nodeService);
    refreshes = 0;
    idle.load();
    EXPECT_EQ(refreshes, 0);  // nothing to take while the node has no peer
  }
  peers({"a"});
  ASSERT_TRUE(s.nodeService.isConnected());
  // Built after the node connected, so it missed that event; the single refresh below can only
  // come from reading the node's state in load().
  network_connection_module::NetworkConnectionModule module(
      reports_, s.events, s.networkConnectionService, s.nodeService);
  refreshes = 0;
  module.load();
  EXPECT_EQ(refreshes, 1);
  // Other listeners may be on the same event, so the test compares with the count before dispose()
  // and expects exactly one fewer.
  const auto heard = bus().handlerCount(node::kEventNetworkConnected);
  module.dispose();
  EXPECT_EQ(bus().handlerCount(node::kEventNetworkConnected), heard - 1);
}

}  // namespace
}  // namespace velkor::boot::test
