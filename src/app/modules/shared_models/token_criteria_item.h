#pragma once

#include <cstdint>
#include <string>

namespace velkor::shared_models {

// One condition of a community token permission: hold `amount` of the token
// `symbol` (or an ENS name matching `ensPattern`). A plain value.
struct TokenCriteriaItem {
  std::string symbol;
  std::string name;
  double amount = 0.0;
  std::int64_t type = 0;  // codecs::TokenType: 0 Unknown, 1 ERC20, 2 ERC721, 3 ENS
  std::string ensPattern;
  bool criteriaMet = false;
  // The amount exactly as the community holds it ("10.25"), beside the
  // number shown: what an editor starts from.
  std::string amountText;

  friend bool operator==(const TokenCriteriaItem&, const TokenCriteriaItem&) = default;
};

[[nodiscard]] inline TokenCriteriaItem initTokenCriteriaItem(std::string symbol, std::string name,
                                                             double amount, std::int64_t type,
                                                             std::string ensPattern,
                                                             bool criteriaMet) {
  return TokenCriteriaItem{std::move(symbol),     std::move(name), amount, type,
                           std::move(ensPattern), criteriaMet,     {}};
}

}  // namespace velkor::shared_models
