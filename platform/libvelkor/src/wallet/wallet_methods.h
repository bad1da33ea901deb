#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "backend.h"
#include "rpc_router.h"
#include "velkor_chain/u256.h"
#include "wallet/wallet_runtime.h"
#include "wallet/wallet_store.h"

// Shared by the wallet method groups (rpc_wallet*.cpp).
namespace velkor::standin::wallet {

void addChainMethods(RpcTable& t);
void addHistoryMethods(RpcTable& t);
void addSendMethods(RpcTable& t);
void addProfileMethods(RpcTable& t);
void addCollectibleMethods(RpcTable& t);
void addEnsMethods(RpcTable& t);
void addStickerMethods(RpcTable& t);
void addCommunityTokenMethods(RpcTable& t);
void addActivityMethods(RpcTable& t);
// Test control: the next activity filtering answers with this code and no entries.
void setNextActivityFilterCode(int code);
// Test control: the faucet registers label for address and names it in reverse.
std::string registerEnsNameForTest(std::int64_t chainId, const std::string& label,
                                   const std::string& address);

// Runs f(db, session) with the store's lock held; nothing in f may wait for a chain.
template <typename F>
auto withStore(Backend& b, F&& f) {
  std::lock_guard lock(b.mutex());
  auto& session = b.session();
  Database& db = b.db();
  ensureSchema(db);
  return f(db, session);
}

// The chains of the profile's current mode (main or test networks) in list order.
[[nodiscard]] std::vector<std::int64_t> modeChainIds(const Profile& profile);
// Balance in base units; token address "" (or the zero address) for the coin.
[[nodiscard]] chain::U256 balanceAt(std::int64_t chainId, const std::string& token,
                                    const std::string& account,
                                    const std::string& block = "latest");
[[nodiscard]] std::vector<std::int64_t> chainIdList(const Json& value);
[[nodiscard]] bool isZeroAddress(const std::string& address);

}  // namespace velkor::standin::wallet
