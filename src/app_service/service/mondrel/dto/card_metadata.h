#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app_service/service/mondrel/dto/card_wallet_account.h"

namespace velkor::mondrel {

// The name and wallet list stored on a card.
struct CardMetadata {
  std::string name;
  std::vector<CardWalletAccount> walletAccounts;  // JSON "wallets", only from an array

  friend bool operator==(const CardMetadata&, const CardMetadata&) = default;
};

[[nodiscard]] CardMetadata toCardMetadata(const nlohmann::ordered_json& value);

}  // namespace velkor::mondrel
