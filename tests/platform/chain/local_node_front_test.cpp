// The front of a local chain hands sends to the node one at a time: a send
// the node never answers must not hold the ones after it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/local_chains.h"
#include "velkor_chain/manifest.h"
#include "velkor_chain/rpc_client.h"

namespace velkor::chain {
namespace {

TEST(LocalNodeFront, ASendTheNodeNeverAnswersIsRefusedAndTheNextOneGoesThrough) {
  ::setenv("VELKOR_CHAIN_SEND_PATIENCE_MS", "1500", 1);
  velkor::test::LocalChains chains({1});
  ::unsetenv("VELKOR_CHAIN_SEND_PATIENCE_MS");
  const auto manifest = loadManifest(chains.manifest());
  ASSERT_TRUE(manifest.has_value());
  const ChainInfo* node = manifest->chain(1);
  ASSERT_NE(node, nullptr);
  RpcClient client(node->url, std::chrono::milliseconds(20000));
  const Json count =
      client.call("eth_getTransactionCount", Json::array({manifest->faucet, "pending"}));
  const auto next = std::stoull(count.get<std::string>(), nullptr, 16);

  // A nonce past the account's count: the node keeps it and never answers.
  Json ahead = {{"from", manifest->faucet}, {"to", manifest->faucet}, {"value", "0x1"}};
  char nonce[32];
  std::snprintf(nonce, sizeof nonce, "0x%llx", static_cast<unsigned long long>(next + 5));
  ahead["nonce"] = nonce;
  try {
    (void)client.call("eth_sendTransaction", Json::array({ahead}));
    ADD_FAILURE() << "a send with a nonce gap was answered";
  } catch (const NodeError& e) {
    EXPECT_NE(std::string(e.what()).find("did not answer eth_sendTransaction"), std::string::npos)
        << e.what();
  }

  // The next send and call still have their turn.
  const Json fine = {{"from", manifest->faucet}, {"to", manifest->faucet}, {"value", "0x1"}};
  const Json hash = client.call("eth_sendTransaction", Json::array({fine}));
  EXPECT_TRUE(hash.is_string()) << hash.dump();
  EXPECT_NO_THROW((void)client.call("eth_call", Json::array({fine, "latest"})));
}

}  // namespace
}  // namespace velkor::chain
