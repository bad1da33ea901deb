#include <libvelkor_testing.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "app/modules/main/browser_section/dapp_web_view_fixture.h"
#include "app_service/service/network_connection/service.h"
#include "support/chain_set_scope.h"

namespace velkor::boot::test {
namespace {

// A chain of the test's own, whose wallet calls wait two seconds: a page's
// endless call keeps its node busy for longer than that.
class BusyChainWebViewTest : public DappWebViewTest {
 protected:
  void SetUp() override {
    if (const char* timeout = std::getenv("VELKOR_CHAIN_TIMEOUT_MS")) timeout_ = timeout;
    setenv("VELKOR_CHAIN_TIMEOUT_MS", "2000", 1);
    scope_ = std::make_unique<velkor::test::ChainSetScope>(std::vector<std::int64_t>{1});
    DappWebViewTest::SetUp();
  }
  void TearDown() override {
    DappWebViewTest::TearDown();
    if (timeout_.empty()) {
      unsetenv("VELKOR_CHAIN_TIMEOUT_MS");
    } else {
      setenv("VELKOR_CHAIN_TIMEOUT_MS", timeout_.c_str(), 1);
    }
    // Clients made for the shared chains from now on wait as long as before.
    scope_.reset();
  }
  std::string timeout_;
  std::unique_ptr<velkor::test::ChainSetScope> scope_;
};

// A page calls an endless loop (JUMPDEST PUSH1 0 JUMP) with all the gas it
// may name, then without gas: each call ends with the node's answer once its
// capped gas runs out, and all the while the wallet says its chain is up.
TEST_F(BusyChainWebViewTest, APagesEndlessCallsLeaveTheWalletsChainUp) {
  DappServer server(serveFolder_.path(), "busy");
  QObject* tab = openTab(server.url());
  ASSERT_NE(tab, nullptr);
  run(tab, QStringLiteral(R"JS(
(function () {
  var out = document.createElement('output');
  out.id = 'loops';
  document.body.appendChild(out);
  var loop = function (gas) {
    var call = { data: '0x5b600056' };
    if (gas) call.gas = gas;
    return ethereum.request({ method: 'eth_call', params: [call, 'latest'] })
        .then(function () { return 'answered'; }, function (e) { return 'error ' + e.code; });
  };
  loop('0x7fffffffffffffff').then(function (first) {
    out.textContent = first + ', …';
    return loop().then(function (second) { out.textContent = first + ', ' + second; });
  });
})())JS"));
  const auto& connection = app_->services().networkConnectionService;
  bool up = true;
  ASSERT_TRUE(velkor::test::waitFor(
      [&] {
        const auto chains = connection.duduveOf(network_connection::kBlockchains);
        up = up && chains.connectionState == network_connection::ConnectionState::Successful &&
             std::find(chains.chainIds.begin(), chains.chainIds.end(), 1) == chains.chainIds.end();
        const QString loops = pageText(tab, "loops");
        return !loops.isEmpty() && !loops.endsWith("…");
      },
      240000))
      << pageText(tab, "loops").toStdString();
  EXPECT_TRUE(up) << "the wallet said the chain could not be reached";
  EXPECT_EQ(pageText(tab, "loops").toStdString(), "error -32000, error -32000");
}

}  // namespace
}  // namespace velkor::boot::test
