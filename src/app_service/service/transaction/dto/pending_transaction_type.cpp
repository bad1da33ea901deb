/*
 * Maps the kinds of watched transactions to names, event names and back. One name table, indexed
 * by the enum's numeric value, serves both directions, so the two must change together.
 */
#include "app_service/service/transaction/dto/pending_transaction_type.h"

#include <array>
#include <stdexcept>

namespace velkor::transaction {

namespace {

// The order must follow the enum's values: WalletTransfer is 4 and so sits at index 4.
constexpr std::array<std::string_view, 9> kNames{
    "RegisterENS",        "SetPubKey",
    "ReleaseENS",         "BuyStickerPack",
    "WalletTransfer",     "CollectibleDeployment",
    "CollectibleAirdrop", "CollectibleRemoteSelfDestruct",
    "CollectibleBurn"};

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Leaves out the first character, which parseEnum compares exactly. "WALLET_TRANSFER" gives
// "allettransfer".
std::string normalisedTail(std::string_view text) {
  std::string out;
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (text[i] != '_') out.push_back(lowerAscii(text[i]));
  }
  return out;
}

}  // namespace

std::string_view name(PendingTransactionType kind) {
  // A number cast to the enum from outside the table throws std::out_of_range here.
  return kNames.at(static_cast<std::size_t>(kind));
}

std::string event(PendingTransactionType kind) { return "transaction:" + std::string(name(kind)); }

core::Event<TransactionMinedArgs> minedEvent(PendingTransactionType kind) {
  // Built once, on first use, and kept in static storage so that the names outlive the returned
  // events.
  static const auto names = [] {
    std::array<std::string, kNames.size()> all;
    for (std::size_t i = 0; i < all.size(); ++i)
      all[i] = event(static_cast<PendingTransactionType>(i));
    return all;
  }();
  return core::Event<TransactionMinedArgs>(names.at(static_cast<std::size_t>(kind)));
}

PendingTransactionType parseEnum(std::string_view text) {
  if (!text.empty()) {
    const std::string tail = normalisedTail(text);
    for (std::size_t i = 0; i < kNames.size(); ++i) {
      // "WALLET_TRANSFER" finds WalletTransfer, but "wallet_transfer" does not, because its first
      // letter differs in case. The check for empty text above keeps front() valid.
      if (kNames[i].front() == text.front() && normalisedTail(kNames[i]) == tail) {
        return static_cast<PendingTransactionType>(i);
      }
    }
  }
  throw std::invalid_argument("Invalid enum value: " + std::string(text));
}

}  // namespace velkor::transaction
