#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/core/eventemitter/args.h"

// What the features that send a transaction need of the transaction service's
// watches: the kind names they tag a watch with, the event each kind's
// outcome arrives under, its payload, and the pending record they restore
// from. Kept apart from the service so the service proper can take it over.
namespace velkor::transaction {

inline constexpr std::string_view kRegisterEns = "RegisterENS";
inline constexpr std::string_view kSetPubKey = "SetPubKey";
inline constexpr std::string_view kReleaseEns = "ReleaseENS";
inline constexpr std::string_view kBuyStickerPack = "BuyStickerPack";

// "transaction:" followed by the kind's name.
[[nodiscard]] inline std::string minedEvent(std::string_view kind) {
  return "transaction:" + std::string(kind);
}

// The outcome of a watched transaction; `data` is the text stored with the
// watch.
struct TransactionMinedArgs : core::Args {
  std::string data;
  std::string transactionHash;
  std::int64_t chainId = 0;
  bool success = false;
};

// The fields of a pending transaction that its sender restores from.
struct PendingTransaction {
  std::string hash;
  std::string typeValue;
  std::int64_t chainId = 0;
  std::string additionalData;
};

}  // namespace velkor::transaction
