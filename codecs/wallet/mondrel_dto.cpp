/*
 * Converts a card record from JSON and back, using the same five keys in both directions, so a key
 * renamed in one function must be renamed in the other.
 */
#include "codecs/wallet/mondrel_dto.h"

#include "codecs/accounts/lenient_json.h"

namespace velkor::wallet_account {

MondrelDto toMondrelDto(const nlohmann::ordered_json& value) {
  namespace lenient = accounts::lenient;
  MondrelDto mondrel;
  mondrel.mondrelUid = lenient::text(value, "mondrel-uid");
  mondrel.mondrelName = lenient::text(value, "mondrel-name");
  mondrel.mondrelLocked = lenient::flag(value, "mondrel-locked");
  mondrel.keyUid = lenient::text(value, "key-uid");
  // A value that is not an array is treated like a missing one: the list stays empty and nothing
  // throws.
  if (const auto* addresses = lenient::member(value, "accounts-addresses");
      addresses && addresses->is_array()) {
    for (const auto& address : *addresses)
      mondrel.accountsAddresses.push_back(lenient::textOf(address));
  }
  return mondrel;
}

nlohmann::ordered_json toJsonNode(const MondrelDto& mondrel) {
  // An ordered_json object keeps insertion order, so the assignments below fix the order of the
  // keys.
  nlohmann::ordered_json node = nlohmann::ordered_json::object();
  node["mondrel-uid"] = mondrel.mondrelUid;
  node["mondrel-name"] = mondrel.mondrelName;
  node["mondrel-locked"] = mondrel.mondrelLocked;
  node["key-uid"] = mondrel.keyUid;
  // Created before the loop so that a card without addresses still writes an empty array.
  node["accounts-addresses"] = nlohmann::ordered_json::array();
  for (const auto& address : mondrel.accountsAddresses)
    node["accounts-addresses"].push_back(address);
  return node;
}

}  // namespace velkor::wallet_account
