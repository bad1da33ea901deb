/*
 * Reads one wallet entry, taking path and address as text and sending the public key through
 * addAlways, so "04ab" becomes "0x04ab" and an absent key stays empty.
 */
#include "app_service/service/mondrel/dto/card_wallet_account.h"

#include "app_service/service/mondrel/dto/hex_prefix.h"
#include "codecs/accounts/lenient_json.h"

namespace velkor::mondrel {

CardWalletAccount toWalletAccount(const nlohmann::ordered_json& value) {
  CardWalletAccount account;
  account.path = accounts::lenient::text(value, "path");
  account.address = accounts::lenient::text(value, "address");
  account.publicKey = hex_prefix::addAlways(value, "publicKey");
  return account;
}

}  // namespace velkor::mondrel
