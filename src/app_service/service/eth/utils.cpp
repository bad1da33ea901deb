#include "app_service/service/eth/utils.h"

#include <stdexcept>

#include "app_service/service/eth/number_text.h"
#include "codecs/conversion.h"

namespace velkor::eth {

namespace {

constexpr std::string_view kZeroAddress = "0x0000000000000000000000000000000000000000";

[[noreturn]] void invalid(const char* message) { throw std::invalid_argument(message); }

bool isAddressText(const std::string& text) {
  // The shape first: the conversion also takes longer texts.
  if (text.size() != 42 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X')) return false;
  return common::isAddress(text);
}

bool isHexData(const std::string& data) {
  if (data.size() < 2 || data[0] != '0' || (data[1] != 'x' && data[1] != 'X')) return false;
  if (data.size() % 2 != 0) return false;
  for (std::size_t i = 2; i < data.size(); ++i) {
    const char c = data[i];
    const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    if (!hex) return false;
  }
  return true;
}

}  // namespace

void EthUtils::validateTransactionInput(const std::string& from, const std::string& to,
                                        const std::string& assetAddress, const std::string& value,
                                        const std::string& gas, const std::string& gasPrice,
                                        const std::string& data, bool isEIP1559Enabled,
                                        const std::string& maxPriorityFeePerGas,
                                        const std::string& maxFeePerGas, const std::string& uuid) {
  if (!isAddressText(from)) invalid("from_addr is not a valid ETH address");
  if (!isAddressText(to)) invalid("to_addr is not a valid ETH address");
  if (readFloat(value) < 0) invalid("value should be a number >= 0");
  if (readInteger(gas) <= 0) invalid("gas should be a number > 0");
  if (isEIP1559Enabled) {
    if (!gasPrice.empty() && (!maxPriorityFeePerGas.empty() || !maxFeePerGas.empty())) {
      invalid("gasPrice can't be used with maxPriorityFeePerGas and maxFeePerGas");
    }
    if (gasPrice.empty()) {
      if (readFloat(maxPriorityFeePerGas) <= 0)
        invalid("maxPriorityFeePerGas should be a number > 0");
      if (readFloat(maxFeePerGas) <= 0) invalid("maxFeePerGas should be a number > 0");
    }
  } else if (readFloat(gasPrice) <= 0) {
    invalid("gasPrice should be a number > 0");
  }
  if (isBlank(uuid)) invalid("uuid is required");
  if (!assetAddress.empty()) {
    if (!isAddressText(assetAddress)) invalid("assetAddress is not a valid ETH address");
    if (assetAddress == kZeroAddress) invalid("assetAddress requires a valid token address");
  }
  if (!data.empty() && !isHexData(data)) invalid("data should contain a valid hex string");
}

std::string EthUtils::stripLeadingZeros(std::string_view text) {
  std::size_t start = 0;
  while (start + 1 < text.size() && text[start] == '0') ++start;
  return std::string(text.substr(start));
}

bool EthUtils::isUnique(const std::string& key, std::vector<std::string>& seen) {
  if (std::find(seen.begin(), seen.end(), key) != seen.end()) return false;
  seen.push_back(key);
  return true;
}

}  // namespace velkor::eth
