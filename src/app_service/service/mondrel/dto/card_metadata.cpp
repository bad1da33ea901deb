/*
 * Builds the card's name and wallet list from JSON, passing each element of "wallets" to
 * toWalletAccount in the order received; anything but an array leaves the list empty.
 */
#include "app_service/service/mondrel/dto/card_metadata.h"

#include "codecs/accounts/lenient_json.h"

namespace velkor::mondrel {

CardMetadata toCardMetadata(const nlohmann::ordered_json& value) {
  CardMetadata metadata;
  metadata.name = accounts::lenient::text(value, "name");
  if (const auto* wallets = accounts::lenient::member(value, "wallets");
      wallets && wallets->is_array()) {
    for (const auto& wallet : *wallets) metadata.walletAccounts.push_back(toWalletAccount(wallet));
  }
  return metadata;
}

}  // namespace velkor::mondrel
