#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "velkor_chain/rpc_client.h"

// The chains.json that chains.js writes: where each local chain answers and
// what was deployed on it.
namespace velkor::chain {

struct TokenInfo {
  std::string symbol;
  std::string name;
  int decimals = 0;
  std::string color;
  std::string address;  // "0x" + 40 lower-case hex
};

struct ChainInfo {
  std::int64_t chainId = 0;
  std::string name;
  bool test = false;
  std::string url;
  std::string genesis;
  std::vector<TokenInfo> tokens;
  std::string bridge;  // empty until seeded
  // The sample collections (empty until seeded).
  std::string collectible721;
  std::string collectible1155;
  // ENS (on the ENS chains only; empty elsewhere), addresses lower-case.
  struct Ens {
    std::string registry;
    std::string resolver;
    std::string reverse;
    std::string registrar;
    std::string parent;  // the registrar's parent domain, "velkor.eth"
  } ens;
  // The sticker market (on the ENS chains only; empty elsewhere).
  std::string stickerMarket;

  [[nodiscard]] const TokenInfo* token(const std::string& symbol) const;
  [[nodiscard]] const TokenInfo* tokenAt(const std::string& address) const;
};

struct Manifest {
  std::vector<ChainInfo> chains;
  std::string faucet;
  std::string bridgeOperator;
  // Creation code of the community collectible ("0x" hex), as compiled.
  std::string communityCollectibleCode;

  [[nodiscard]] const ChainInfo* chain(std::int64_t chainId) const;
};

// Reads a manifest; entries without a loopback URL are left out. nullopt
// when the file is missing or unreadable.
[[nodiscard]] std::optional<Manifest> loadManifest(const std::filesystem::path& file);
[[nodiscard]] Manifest parseManifest(const Json& json);

}  // namespace velkor::chain
