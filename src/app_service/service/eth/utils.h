#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velkor::eth {

// Checks of transaction requests and small text and list helpers.
struct EthUtils {
  // Checks, in order, the addresses, value, gas, fees, uuid, asset address
  // and call data; the first failure throws std::invalid_argument with its
  // message. A number that does not read throws the reader's own error.
  static void validateTransactionInput(const std::string& from, const std::string& to,
                                       const std::string& assetAddress, const std::string& value,
                                       const std::string& gas, const std::string& gasPrice,
                                       const std::string& data, bool isEIP1559Enabled,
                                       const std::string& maxPriorityFeePerGas,
                                       const std::string& maxFeePerGas, const std::string& uuid);

  // Without its leading "0" characters, keeping at least the last character.
  [[nodiscard]] static std::string stripLeadingZeros(std::string_view text);

  // True (and the key noted) when the key was not seen yet.
  static bool isUnique(const std::string& key, std::vector<std::string>& seen);

  // Keeps, in order, the elements whose key is seen first.
  template <typename T, typename KeyOf>
  static void deduplicate(std::vector<T>& list, KeyOf keyOf) {
    std::vector<std::string> seen;
    std::vector<T> kept;
    kept.reserve(list.size());
    for (auto& element : list) {
      if (isUnique(keyOf(element), seen)) kept.push_back(std::move(element));
    }
    list = std::move(kept);
  }
};

}  // namespace velkor::eth
