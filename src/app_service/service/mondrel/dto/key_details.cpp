/*
 * Reads one exported key. Only the public key gets a prefix; the private key is kept as received,
 * unlike the one toGeneratedWalletAccount reads.
 */
#include "app_service/service/mondrel/dto/key_details.h"

#include "app_service/service/mondrel/dto/hex_prefix.h"
#include "codecs/accounts/lenient_json.h"

namespace velkor::mondrel {

KeyDetails toKeyDetails(const nlohmann::ordered_json& value) {
  KeyDetails key;
  key.address = accounts::lenient::text(value, "address");
  key.publicKey = hex_prefix::addAlways(value, "publicKey");
  key.privateKey = accounts::lenient::text(value, "privateKey");
  return key;
}

}  // namespace velkor::mondrel
