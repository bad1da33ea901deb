/*
 * Parses a token with its per-chain balances and per-currency prices, then answers questions about
 * it for a list of chain ids. Parsing normalises the table keys, chain ids to integers and
 * currency codes to upper case, and the queries depend on that form. Amounts are summed exactly,
 * while currency values are computed in doubles for display.
 */
#include "codecs/wallet/wallet_token_dto.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "codecs/accounts/lenient_json.h"
#include "codecs/wallet/always_visible_tokens.h"

namespace velkor::wallet_account {
namespace {

namespace lenient = accounts::lenient;
using Json = nlohmann::ordered_json;

// Passes a null result on as "table absent", which the caller skips; a member of another kind
// throws instead of being taken as empty.
const Json* objectMember(const Json& value, std::string_view key) {
  const Json* found = lenient::member(value, key);
  if (found != nullptr && !found->is_object()) {
    throw std::invalid_argument("\"" + std::string(key) + "\" is not an object");
  }
  return found;
}

std::int64_t parseChainId(const std::string& text) {
  std::int64_t id = 0;
  const char* end = text.data() + text.size();
  // from_chars takes a leading minus but no plus sign or spaces, and stops at the first character
  // it cannot use. "10x" therefore leaves rest short of end and is refused, and a value past 64
  // bits sets error.
  const auto [rest, error] = std::from_chars(text.data(), end, id);
  if (text.empty() || error != std::errc() || rest != end) {
    throw std::invalid_argument("chain id is not a decimal integer: \"" + text + "\"");
  }
  return id;
}

// Changes only a to z, whatever the locale, so a currency code gives the same key on every
// machine.
std::string asciiUpper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

}  // namespace

WalletTokenDto toWalletTokenDto(const Json& value) {
  WalletTokenDto token;
  token.name = lenient::text(value, "name");
  token.symbol = lenient::text(value, "symbol");
  token.decimals = lenient::integer(value, "decimals");
  token.color = lenient::text(value, "color");
  token.description = lenient::text(value, "description");
  token.assetWebsiteUrl = lenient::text(value, "assetWebsiteUrl");
  token.builtOn = lenient::text(value, "builtOn");
  if (const Json* markets = objectMember(value, "marketValuesPerCurrency")) {
    for (const auto& [currency, values] : markets->items()) {
      // Names differing only in case share one key: with "usd" and then "USD", the later entry
      // replaces the earlier.
      token.marketValuesPerCurrency[asciiUpper(currency)] = toTokenMarketValuesDto(values);
    }
  }
  if (const Json* balances = objectMember(value, "balancesPerChain")) {
    for (const auto& [chain, balance] : balances->items()) {
      // A bad chain id or balance throws out of the whole parse, so a half-filled token is never
      // returned.
      token.balancesPerChain[parseChainId(chain)] = toBalanceDto(balance);
    }
  }
  return token;
}

TokenAmount getAmount(const WalletTokenDto& token, const std::vector<std::int64_t>& chainIds) {
  TokenAmount sum;
  for (const auto chainId : chainIds) {
    if (const auto it = token.balancesPerChain.find(chainId); it != token.balancesPerChain.end()) {
      // Adds the exact amounts, not the display doubles, so no rounding builds up across chains.
      sum = add(sum, it->second.amount);
    }
  }
  return sum;
}

double getBalance(const WalletTokenDto& token, const std::vector<std::int64_t>& chainIds) {
  return toDouble(getAmount(token, chainIds));
}

std::vector<BalanceDto> getBalances(const WalletTokenDto& token,
                                    const std::vector<std::int64_t>& chainIds) {
  std::vector<BalanceDto> balances;
  for (const auto chainId : chainIds) {
    if (const auto it = token.balancesPerChain.find(chainId); it != token.balancesPerChain.end()) {
      // Stores copies in the order of chainIds; chains without an entry are skipped, so positions
      // need not match those of chainIds.
      balances.push_back(it->second);
    }
  }
  return balances;
}

double getCurrencyBalance(const WalletTokenDto& token, const std::vector<std::int64_t>& chainIds,
                          const std::string& currency) {
  // The match is exact: "usd" does not find "USD", and the price then falls back to 0, making the
  // whole result 0 without an error.
  const auto market = token.marketValuesPerCurrency.find(currency);
  const double price = market == token.marketValuesPerCurrency.end() ? 0.0 : market->second.price;
  double result = 0.0;
  for (const auto chainId : chainIds) {
    if (const auto it = token.balancesPerChain.find(chainId); it != token.balancesPerChain.end()) {
      // Uses the entry's double balance: 2.0 and 0.5 on two chains at a price of 10 give 25.
      result += it->second.balance * price;
    }
  }
  return result;
}

bool getVisibleForNetwork(const WalletTokenDto& token, const std::vector<std::int64_t>& chainIds) {
  for (const auto chainId : chainIds) {
    // An entry with a zero amount counts here, unlike in the positive-balance check below.
    if (token.balancesPerChain.contains(chainId)) return true;
  }
  return false;
}

bool getVisibleForNetworkWithPositiveBalance(const WalletTokenDto& token,
                                             const std::vector<std::int64_t>& chainIds) {
  for (const auto chainId : chainIds) {
    // Tested before the balance lookup, so a listed token shows even on a chain where it has no
    // entry.
    if (isAlwaysVisible(chainId, token.symbol)) return true;
    const auto it = token.balancesPerChain.find(chainId);
    if (it != token.balancesPerChain.end() && !isZero(it->second.amount)) return true;
  }
  return false;
}

std::string getAddress(const WalletTokenDto& token) {
  // The hash table's first entry changes between runs: take the lowest chain.
  const auto lowest =
      std::min_element(token.balancesPerChain.begin(), token.balancesPerChain.end(),
                       [](const auto& a, const auto& b) { return a.first < b.first; });
  // With entries for chains 10 and 1, the address on chain 1 is returned.
  return lowest == token.balancesPerChain.end() ? std::string() : lowest->second.address;
}

// Copies field by field, so a field added to WalletTokenDto must be added here too, or the copy
// keeps its default value.
WalletTokenDto copyToken(const WalletTokenDto& token) {
  WalletTokenDto copy;
  copy.name = token.name;
  copy.symbol = token.symbol;
  copy.decimals = token.decimals;
  copy.color = token.color;
  copy.description = token.description;
  copy.assetWebsiteUrl = token.assetWebsiteUrl;
  copy.builtOn = token.builtOn;
  copy.balancesPerChain = token.balancesPerChain;
  copy.marketValuesPerCurrency = token.marketValuesPerCurrency;
  return copy;
}

}  // namespace velkor::wallet_account
