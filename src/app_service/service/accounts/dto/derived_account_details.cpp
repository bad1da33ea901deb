/*
 * Builds the record of one derived account from its JSON object.
 */
#include "app_service/service/accounts/dto/derived_account_details.h"

#include "codecs/accounts/lenient_json.h"

namespace velkor::accounts {

DerivedAccountDetails toDerivedAccountDetails(const nlohmann::ordered_json& value,
                                              const std::string& path) {
  DerivedAccountDetails details;
  details.privateKey = lenient::text(value, "privateKey");
  details.publicKey = lenient::text(value, "publicKey");
  details.address = lenient::text(value, "address");
  // The path comes from the caller, not from the JSON, so it must be the one this value was
  // derived for.
  details.derivationPath = path;
  return details;
}

}  // namespace velkor::accounts
