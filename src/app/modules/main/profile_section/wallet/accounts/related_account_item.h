#pragma once

#include <string>
#include <utility>

namespace velkor::profile_section::wallet_accounts {

// An account of the same keypair, as the wallet settings list it.
struct RelatedAccountItem {
  std::string name;
  std::string colorId;
  std::string emoji;
};

[[nodiscard]] inline RelatedAccountItem initRelatedAccountItem(std::string name,
                                                               std::string colorId,
                                                               std::string emoji) {
  return RelatedAccountItem{std::move(name), std::move(colorId), std::move(emoji)};
}

}  // namespace velkor::profile_section::wallet_accounts
