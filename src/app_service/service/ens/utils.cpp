/*
 * Applies the ENS name rules and asks the backend for a name's owner, key, address and expiry.
 * Replies pass through textResult, which makes a missing or non-text result empty. Failures are
 * handled in two ways: ownerOf and getExpirationTime let a backend exception through, while
 * publicKeyOf and addressOf answer "" instead.
 */
#include "app_service/service/ens/utils.h"

#include <exception>
#include <limits>
#include <stdexcept>
#include <string_view>

#include "app_service/common/ens_domain.h"
#include "backend/ens/ens.h"
#include "codecs/uint256.h"

namespace velkor::ens {

namespace {

constexpr std::string_view kZeroAddress = "0x0000000000000000000000000000000000000000";

std::string textResult(const backend::RpcResponse& reply) {
  return reply.result && reply.result->is_string() ? reply.result->get<std::string>()
                                                   : std::string();
}

// Hexadecimal digits only: the caller has taken the one "0x" off.
codecs::UInt256 parseHex(std::string_view text) {
  // An empty text gives 0, so a caller for whom that is no valid number must test first. "3e8"
  // runs 3, then 3*16+14 = 62, then 62*16+8 = 1000.
  codecs::UInt256 value = 0;
  for (const char c : text) {
    int digit = 0;
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
      digit = c - 'A' + 10;
    else
      throw std::invalid_argument("not a hexadecimal number: " + std::string(text));
    if (value >> 252 != 0) throw std::out_of_range("the number does not fit 256 bits");
    value = (value << 4) | digit;
  }
  return value;
}

}  // namespace

std::string EnsUtils::addDomain(const std::string& username) {
  // The test is for ".eth", not for the parent domain: "alice.eth" stays as it is, and only a name
  // without that ending gets the suffix.
  return username.ends_with(".eth") ? username
                                    : username + std::string(common::kEnsParentDomainSuffix);
}

std::string EnsUtils::removeDomain(const std::string& username) {
  const std::string_view suffix = common::kEnsParentDomainSuffix;
  // The ending is tested first, so the subtraction cannot go below zero. A name under another
  // domain stays whole.
  return username.ends_with(suffix) ? username.substr(0, username.size() - suffix.size())
                                    : username;
}

std::string EnsUtils::ownerOf(std::int64_t chainId, const std::string& username) {
  const std::string owner = textResult(backend::ens::ownerOf(chainId, username));
  return owner == kZeroAddress ? std::string() : owner;
}

std::string EnsUtils::publicKeyOf(std::int64_t chainId, const std::string& name) {
  try {
    // addDomain runs inside the try too. The caller cannot tell a failed lookup from a name
    // without a key, as both give "".
    return textResult(backend::ens::publicKeyOf(chainId, addDomain(name)));
  } catch (const std::exception&) {
    return {};
  }
}

std::string EnsUtils::addressOf(std::int64_t chainId, const std::string& name) {
  try {
    return textResult(backend::ens::addressOf(chainId, addDomain(name)));
  } catch (const std::exception&) {
    return {};
  }
}

std::int64_t EnsUtils::getExpirationTime(std::int64_t chainId, const std::string& username) {
  const std::string text = textResult(backend::ens::expireAt(chainId, username));
  std::string_view digits = text;
  if (digits.starts_with("0x") || digits.starts_with("0X")) digits.remove_prefix(2);
  // parseHex would read an empty text as 0, so a reply without a value would pass for an expiry of
  // 0.
  if (digits.empty()) throw std::invalid_argument("the expiry is not a hexadecimal number");
  const codecs::UInt256 value = parseHex(digits);
  // Compared at full width before the cast, so a larger expiry throws instead of turning into a
  // wrong time.
  if (value > std::numeric_limits<std::int64_t>::max())
    throw std::out_of_range("the expiry does not fit 64 bits");
  return static_cast<std::int64_t>(value);
}

}  // namespace velkor::ens
