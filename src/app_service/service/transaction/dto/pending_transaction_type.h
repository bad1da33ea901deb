#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/core/eventemitter/event.h"

namespace velkor::transaction {

struct TransactionMinedArgs;

// The kinds of watched transactions; each travels as its name.
enum class PendingTransactionType : std::uint8_t {
  RegisterENS = 0,
  SetPubKey = 1,
  ReleaseENS = 2,
  BuyStickerPack = 3,
  WalletTransfer = 4,
  CollectibleDeployment = 5,
  CollectibleAirdrop = 6,
  CollectibleRemoteSelfDestruct = 7,
  CollectibleBurn = 8,
};

[[nodiscard]] std::string_view name(PendingTransactionType kind);

// The mined event of a kind: "transaction:" and its name.
[[nodiscard]] std::string event(PendingTransactionType kind);
// The same as a bus event, its name held for the life of the process.
[[nodiscard]] core::Event<TransactionMinedArgs> minedEvent(PendingTransactionType kind);

// The kind whose name matches: the first character exactly, the rest without
// regard to case or underscores. Throws std::invalid_argument
// "Invalid enum value: <text>".
[[nodiscard]] PendingTransactionType parseEnum(std::string_view text);

}  // namespace velkor::transaction
