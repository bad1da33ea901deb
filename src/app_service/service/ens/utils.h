#pragma once

#include <cstdint>
#include <string>

#include "app_service/service/eth/transaction_data_dto.h"
#include "codecs/uint256.h"
#include "codecs/wallet/address.h"

namespace velkor::ens {

// Name lookups on the ENS registry of a chain. A name that does not end with
// ".eth" gets the product's parent domain appended. Both answer the empty
// text on any failure; any thread.
struct EnsUtils {
  [[nodiscard]] static std::string publicKeyOf(std::int64_t chainId, const std::string& name);
  [[nodiscard]] static std::string addressOf(std::int64_t chainId, const std::string& name);
  // The name as the registry is asked for it.
  [[nodiscard]] static std::string fullName(const std::string& name);

  // A transaction from a fee suggestion's texts: gas as a decimal number,
  // fees as decimal gwei, each converted exactly; a blank text leaves its
  // field out. Throws on a text that is no number and on a gas price beyond
  // 64 bits.
  [[nodiscard]] static eth::TransactionDataDto buildTransaction(
      const codecs::Address& source, const codecs::UInt256& value, const std::string& gas,
      const std::string& gasPrice, bool isEIP1559Enabled, const std::string& maxPriorityFeePerGas,
      const std::string& maxFeePerGas, const std::string& data = "");
  // A call of the contract with value 0; the caller sets the call data.
  [[nodiscard]] static eth::TransactionDataDto buildTokenTransaction(
      const codecs::Address& source, const codecs::Address& contractAddress,
      const std::string& gas, const std::string& gasPrice, bool isEIP1559Enabled,
      const std::string& maxPriorityFeePerGas, const std::string& maxFeePerGas);
  // A hexadecimal base-unit balance as decimal token text ("1.500000000000000000").
  [[nodiscard]] static std::string hex2Token(const std::string& input, std::int64_t decimals);
};

}  // namespace velkor::ens
