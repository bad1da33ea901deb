/*
 * Builds a shared keypair record from a JSON node: the scalar fields are read first, then each
 * element of "accounts" goes through toWalletAccountDto.
 */
#include "codecs/wallet/keypair_dto.h"

#include <stdexcept>

#include "codecs/accounts/lenient_json.h"
#include "logging/logger.h"

namespace velkor::wallet_account {

KeypairDtoPtr toKeypairDto(const nlohmann::ordered_json& value) {
  namespace lenient = accounts::lenient;
  auto keypair = std::make_shared<KeypairDto>();
  keypair->keyUid = lenient::text(value, "key-uid");
  keypair->name = lenient::text(value, "name");
  keypair->keypairType = lenient::text(value, "type");
  keypair->derivedFrom = lenient::text(value, "derived-from");
  keypair->lastUsedDerivationIndex = lenient::integer(value, "last-used-derivation-index");
  keypair->syncedFrom = lenient::text(value, "synced-from");
  if (keypair->keypairType != keypair_type::kProfile &&
      keypair->keypairType != keypair_type::kSeed && keypair->keypairType != keypair_type::kKey) {
    // Static, so the logger is built once, at the first unknown type, and reused afterwards.
    static const logging::Logger log{"wallet-account-service"};
    // Logging is the only reaction: the keypair keeps its text and its accounts are still read.
    log.error("unknown keypair type", {{"kpType", keypair->keypairType}});
  }
  if (const auto* accounts = lenient::member(value, "accounts")) {
    // An absent member leaves the list empty, whereas another kind throws and the half-filled
    // keypair is released with its shared pointer.
    if (!accounts->is_array()) throw std::invalid_argument("keypair \"accounts\" is not an array");
    for (const auto& account : *accounts) keypair->accounts.push_back(toWalletAccountDto(account));
  }
  return keypair;
}

}  // namespace velkor::wallet_account
