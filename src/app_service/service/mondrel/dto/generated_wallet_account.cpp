/*
 * Reads a generated or exported key pair. Both keys go through addUnlessPresent, so "ab" and
 * "0xab" each end up as "0xab", while the address is kept as received.
 */
#include "app_service/service/mondrel/dto/generated_wallet_account.h"

#include "app_service/service/mondrel/dto/hex_prefix.h"
#include "codecs/accounts/lenient_json.h"

namespace velkor::mondrel {

GeneratedWalletAccount toGeneratedWalletAccount(const nlohmann::ordered_json& value) {
  GeneratedWalletAccount account;
  account.address = accounts::lenient::text(value, "address");
  account.publicKey = hex_prefix::addUnlessPresent(value, "publicKey");
  account.privateKey = hex_prefix::addUnlessPresent(value, "privateKey");
  return account;
}

}  // namespace velkor::mondrel
