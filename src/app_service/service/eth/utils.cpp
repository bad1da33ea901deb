/*
 * Checks the texts of a transaction request one after another and stops at the first failure by
 * throwing. Numbers are read by readFloat and readInteger, whose own std::invalid_argument passes
 * straight through, so callers catch a single type for unreadable and out-of-range numbers alike.
 */
#include "app_service/service/eth/utils.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "app_service/service/eth/number_text.h"
#include "codecs/conversion.h"

namespace velkor::eth {

namespace {

bool isHexData(const std::string& text) {
  if (text.size() < 2 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X')) return false;
  // The prefix counts two characters, so an odd length means half a byte: "0xabc" fails, "0xabcd"
  // passes.
  if (text.size() % 2 != 0) return false;
  return std::all_of(text.begin() + 2, text.end(),
                     [](unsigned char c) { return std::isxdigit(c) != 0; });
}

}  // namespace

void EthUtils::validateTransactionInput(const std::string& from, const std::string& to,
                                        const std::string& assetAddress, const std::string& value,
                                        const std::string& gas, const std::string& gasPrice,
                                        const std::string& data, bool isEIP1559Enabled,
                                        const std::string& maxPriorityFeePerGas,
                                        const std::string& maxFeePerGas, const std::string& uuid) {
  const auto fail = [](const char* message) { throw std::invalid_argument(message); };
  if (!common::isAddress(from)) fail("from_addr is not a valid ETH address");
  if (!common::isAddress(to)) fail("to_addr is not a valid ETH address");
  if (readFloat(value) < 0) fail("value should be a number >= 0");
  // readInteger takes neither fraction nor exponent, so "21000.5" and "2.1e4" throw before the
  // sign is looked at.
  if (readInteger(gas) <= 0) fail("gas should be a number > 0");
  if (isEIP1559Enabled) {
    if (!gasPrice.empty() && (!maxPriorityFeePerGas.empty() || !maxFeePerGas.empty()))
      fail("gasPrice can't be used with maxPriorityFeePerGas and maxFeePerGas");
    // Both caps must be given when there is no gas price, since readFloat throws on an empty text.
    if (gasPrice.empty()) {
      if (readFloat(maxPriorityFeePerGas) <= 0) fail("maxPriorityFeePerGas should be a number > 0");
      if (readFloat(maxFeePerGas) <= 0) fail("maxFeePerGas should be a number > 0");
    }
  } else if (readFloat(gasPrice) <= 0) {
    fail("gasPrice should be a number > 0");
  }
  if (isBlank(uuid)) fail("uuid is required");
  // The asset address is optional: empty skips both the format check and the refusal of the zero
  // address.
  if (!assetAddress.empty()) {
    if (!common::isAddress(assetAddress)) fail("assetAddress is not a valid ETH address");
    if (assetAddress == "0x0000000000000000000000000000000000000000")
      fail("assetAddress requires a valid token address");
  }
  if (!data.empty() && !isHexData(data)) fail("data should contain a valid hex string");
}

}  // namespace velkor::eth
