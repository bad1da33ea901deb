#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "json_util.h"
#include "velkor_chain/u256.h"

// Collectibles on the local chains: who holds what, read from the ERC-721
// Transfer and ERC-1155 TransferSingle logs, and each token's metadata, read
// from the chain and turned into the provider's asset shape.
namespace velkor::standin::wallet::collectibles {

struct Holding {
  std::string contract;  // lower-case
  chain::U256 tokenId;
  chain::U256 balance;  // 1 for an ERC-721 token
  bool multi = false;   // ERC-1155
};

// What `owner` holds on a chain, ordered by contract then token id; only the
// given contracts when the list is not empty. Throws ApiError.
[[nodiscard]] std::vector<Holding> holdingsOf(std::int64_t chainId, const std::string& owner,
                                              const std::vector<std::string>& contracts);

struct OwnerBalance {
  std::string owner;                                          // lower-case
  std::vector<std::pair<chain::U256, chain::U256>> balances;  // token id, balance
};
// Every holder of a contract's tokens, ordered by address.
[[nodiscard]] std::vector<OwnerBalance> ownersOf(std::int64_t chainId, const std::string& contract);

// The asset object of one token, its metadata read from the chain (left out,
// and logged once per contract, when it cannot be read). Images are drawn
// into imageDir under names of our own.
[[nodiscard]] Json asset(std::int64_t chainId, const std::string& contract,
                         const chain::U256& tokenId, std::optional<bool> multi,
                         const std::filesystem::path& imageDir);

// The metadata text as a JSON object: nullopt when it is not one, is longer
// than kMaxMetadataBytes or nests deeper than kMaxMetadataDepth.
inline constexpr std::size_t kMaxMetadataBytes = 16 * 1024;
inline constexpr int kMaxMetadataDepth = 8;
[[nodiscard]] std::optional<Json> parseMetadata(const std::string& text);

}  // namespace velkor::standin::wallet::collectibles
