#include "codecs/devices/local_pairing_account_data.h"

#include "codecs/accounts/lenient_json.h"

namespace velkor::devices {

LocalPairingAccountData toLocalPairingAccountData(const nlohmann::ordered_json& value) {
  LocalPairingAccountData data;
  data.password = accounts::lenient::text(value, "password");
  if (const auto* account = accounts::lenient::member(value, "account")) {
    data.account = accounts::toAccountDto(*account);
  }
  return data;
}

}  // namespace velkor::devices
