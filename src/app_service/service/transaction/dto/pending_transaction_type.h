#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velkor::transaction {

// The kinds of watched transactions; each travels as its name.
enum class PendingTransactionType : std::uint8_t {
  RegisterENS = 0,
  SetPubKey = 1,
  ReleaseENS = 2,
  BuyStickerPack = 3,
};

[[nodiscard]] std::string_view name(PendingTransactionType kind);
// The mined event of a kind: "transaction:" and its name.
[[nodiscard]] std::string event(PendingTransactionType kind);

}  // namespace velkor::transaction
