#pragma once

#include <string>

namespace velkor::eth {

// Checks of transaction requests.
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
};

}  // namespace velkor::eth
