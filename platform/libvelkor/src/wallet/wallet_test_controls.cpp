// Test-only control of the wallet: fund an account from the chains' faucet,
// and wait for the watcher's next pass.
#include <chrono>
#include <cstdlib>
#include <cstring>

#include "json_util.h"
#include "libvelkor_testing.h"
#include "signal_dispatcher.h"
#include "velkor_chain/abi.h"
#include "wallet/contract_tx.h"
#include "wallet/wallet_methods.h"
#include "wallet/wallet_runtime.h"

// C linkage keeps the names unmangled so they can be looked up by plain name, and default
// visibility exports them even when the library is built with hidden symbols.
#define VELKOR_EXPORT extern "C" __attribute__((visibility("default")))

// Answers JSON text in both cases: the hash on success, or a reply with just "error" when
// something threw. Exceptions are turned into that reply because they must not cross the C
// boundary.
VELKOR_EXPORT char* VelkorTestFundAccount(long long chainId, const char* address,
                                          const char* symbol, const char* amount) {
  using velkor::standin::Json;
  std::string reply;
  try {
    // Checked before the call because fund takes std::string references, and building a
    // std::string from a null pointer is undefined.
    if (address == nullptr || symbol == nullptr || amount == nullptr)
      throw std::invalid_argument("missing argument");
    const std::string hash =
        velkor::standin::wallet::Runtime::instance().fund(chainId, address, symbol, amount);
    reply = velkor::standin::dump(Json{{"hash", hash}, {"error", ""}});
  } catch (const std::exception& e) {
    reply = velkor::standin::dump(Json{{"error", e.what()}});
  }
  // The copy comes from malloc and belongs to the caller, who releases it with free. The extra
  // byte carries the terminating zero. The result is null when the allocation fails.
  char* out = static_cast<char*>(std::malloc(reply.size() + 1));
  if (out != nullptr) std::memcpy(out, reply.c_str(), reply.size() + 1);
  return out;
}

VELKOR_EXPORT int VelkorTestWalletPass(long long timeoutMs) {
  return velkor::standin::wallet::Runtime::instance().passNow(std::chrono::milliseconds(timeoutMs))
             ? 1
             : 0;
}

// Mints sample collectibles to an address from the faucet account. "erc721" takes a "count" of
// tokens, "erc1155" a "tokenId" and an "amount". The reply is made after sendFromFaucet has seen
// the receipt, so a hash in it stands for a mint that did not revert.
VELKOR_EXPORT char* VelkorTestMintCollectible(long long chainId, const char* requestJson) {
  using velkor::standin::ApiError;
  using velkor::standin::Json;
  namespace chain = velkor::chain;
  std::string reply;
  try {
    const Json req = velkor::standin::parseArgument(requestJson, "request");
    auto& rt = velkor::standin::wallet::Runtime::instance();
    // Keep this shared pointer for the whole block: c points into the manifest, which the runtime
    // may replace with a newer one meanwhile.
    const auto m = rt.manifest();
    const auto* c = m->chain(chainId);
    if (c == nullptr) throw ApiError("chain " + std::to_string(chainId) + " has no local node");
    const std::string standard = velkor::standin::textMember(req, "standard");
    const auto to = chain::abi::parseAddress(velkor::standin::textMember(req, "to"));
    if (!to) throw ApiError("invalid address");
    std::string contract;
    std::string data;
    if (standard == "erc721") {
      contract = c->collectible721;
      const auto count = velkor::standin::intMember(req, "count");
      // One transaction under the block's gas limit.
      if (count <= 0 || count > 400) throw ApiError("count must be 1 to 400");
      data = chain::abi::callHex("mint(address,uint256)", {*to, chain::U256(count)});
    } else if (standard == "erc1155") {
      contract = c->collectible1155;
      // Taken as decimal text, since a 256-bit id or amount can exceed what a JSON integer holds
      // here.
      const auto id = chain::parseDecimal(velkor::standin::textMember(req, "tokenId"));
      const auto amount = chain::parseDecimal(velkor::standin::textMember(req, "amount"));
      if (!id || !amount) throw ApiError("tokenId and amount must be decimal text");
      data = chain::abi::callHex("mint(address,uint256,uint256)", {*to, *id, *amount});
    } else {
      throw ApiError("standard must be erc721 or erc1155");
    }
    // An empty contract address means the manifest names no collection of this standard for the
    // chain.
    if (contract.empty())
      throw ApiError("chain " + std::to_string(chainId) + " has no sample collections");
    Json tx = {{"from", m->faucet}, {"to", contract}, {"data", data}};
    // A fixed limit: estimating a long mint makes the node run it many times.
    const std::int64_t count = standard == "erc721" ? velkor::standin::intMember(req, "count") : 1;
    // The limit grows with the tokens minted: a count of 1 gives 210000, and the maximum of 400
    // gives 24150000. An erc1155 mint uses 1 whatever its amount. Raising the maximum count raises
    // this limit too, and it still has to fit in a block.
    tx["gas"] = chain::toQuantity(chain::U256(150000 + 60000 * count));
    const std::string hash = rt.sendFromFaucet(chainId, tx);
    reply =
        velkor::standin::dump(Json{{"hash", hash}, {"contractAddress", contract}, {"error", ""}});
  } catch (const std::exception& e) {
    reply = velkor::standin::dump(Json{{"error", e.what()}});
  }
  char* out = static_cast<char*>(std::malloc(reply.size() + 1));
  if (out != nullptr) std::memcpy(out, reply.c_str(), reply.size() + 1);
  return out;
}

VELKOR_EXPORT char* VelkorTestRegisterEnsName(long long chainId, const char* label,
                                              const char* address) {
  using velkor::standin::Json;
  std::string reply;
  try {
    // Thrown inside the try, so a null argument comes back as an error reply like other failures.
    if (label == nullptr || address == nullptr) throw std::invalid_argument("missing argument");
    const std::string hash =
        velkor::standin::wallet::registerEnsNameForTest(chainId, label, address);
    reply = velkor::standin::dump(Json{{"hash", hash}, {"error", ""}});
  } catch (const std::exception& e) {
    reply = velkor::standin::dump(Json{{"error", e.what()}});
  }
  char* out = static_cast<char*>(std::malloc(reply.size() + 1));
  if (out != nullptr) std::memcpy(out, reply.c_str(), reply.size() + 1);
  return out;
}

// A nonzero hold stops the node's block making and 0 starts it again. Nothing here ends a hold by
// itself, so a test that holds blocks has to release them, or later sends on that chain wait
// without a receipt. Answers 1 when the node took the call and 0 when it threw, for instance for a
// chain without an endpoint.
VELKOR_EXPORT int VelkorTestHoldBlocks(long long chainId, int hold) {
  try {
    (void)velkor::standin::wallet::Runtime::instance().call(
        chainId, hold != 0 ? "miner_stop" : "miner_start");
    return 1;
  } catch (const std::exception&) {
    return 0;
  }
}

VELKOR_EXPORT void VelkorTestSetActivityFilterCode(int code) {
  velkor::standin::wallet::setNextActivityFilterCode(code);
}

VELKOR_EXPORT void VelkorTestRevertNext(const char* method) {
  // A null method is ignored, so it does not clear a name set earlier.
  if (method != nullptr) velkor::standin::wallet::revertNext(method);
}
