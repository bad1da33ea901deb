/*
 * Reads one derived address field by field through the lenient JSON readers. Keys must match the
 * backend's spelling exactly: the public key is under the hyphenated "public-key", the flags under
 * camel-case names.
 */
#include "app_service/service/wallet_account/dto/derived_address_dto.h"

#include "codecs/accounts/lenient_json.h"

namespace velkor::wallet_account {

DerivedAddressDto toDerivedAddressDto(const nlohmann::ordered_json& value) {
  namespace lenient = accounts::lenient;
  DerivedAddressDto derived;
  derived.address = lenient::text(value, "address");
  derived.publicKey = lenient::text(value, "public-key");
  derived.path = lenient::text(value, "path");
  derived.hasActivity = lenient::flag(value, "hasActivity");
  derived.alreadyCreated = lenient::flag(value, "alreadyCreated");
  return derived;
}

}  // namespace velkor::wallet_account
