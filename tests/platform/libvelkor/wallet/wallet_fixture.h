#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "../libvelkor_fixture.h"
#include "velkor_chain/u256.h"

namespace velkor::test {

// The chains' states the wallet reported so far, each a JSON text
// ({"1": "up", "10": "down"}), in order.
std::vector<std::string> chainStateReports();

// A logged-in profile over the chains of VELKOR_CHAINS (the set ctest starts),
// with the steps the wallet services of the app take to send.
class WalletTest : public LibvelkorTest {
 protected:
  void SetUp() override;
  // Settings a test changed through the environment end with it.
  void TearDown() override;

  // JSON-RPC with the chain id in the envelope, as the app's chain calls go.
  Json rpcOnChain(const std::string& method, const Json& params, std::int64_t chainId);
  // A page's read-only request of `chainId` through the stand-in's provider,
  // as the browser hands it over from a page of origin kPageOrigin; the whole
  // answer.
  static constexpr const char* kPageOrigin = "http://127.0.0.1:5173";
  Json pageCall(const std::string& method, const Json& params, std::int64_t chainId = 1);
  void fund(std::int64_t chainId, const std::string& address, const std::string& symbol,
            const std::string& amount);
  // The balance text of wallet_getWalletToken, or "error" when it has an error.
  std::string balance(const std::string& address, const std::string& symbol, std::int64_t chainId);
  chain::U256 rawBalance(const std::string& address, const std::string& symbol,
                         std::int64_t chainId);
  // A fresh address nobody holds keys for.
  static std::string freshAddress();

  struct Send {
    std::string symbol;
    std::string amount;  // whole units, decimal text
    std::string to;
    std::vector<std::int64_t> disabledFrom, disabledTo, preferred;
    Json locked = Json::object();
  };
  // The routes for a send ("Best"), as the send dialog asks for them.
  Json routes(const Send& send);
  // Builds the records from the legs as the transaction service does and
  // sends them; returns the whole reply.
  Json transfer(const Send& send, const Json& legs, const std::string& hashedPassword);
  // Gas paid by a mined transaction, in wei.
  chain::U256 gasPaid(std::int64_t chainId, const std::string& hash);
  void waitMined(std::int64_t chainId, const std::string& hash);

  Created profile;
};

}  // namespace velkor::test
