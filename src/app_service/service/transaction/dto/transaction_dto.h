#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "codecs/uint256.h"
#include "codecs/wallet/multi_transaction_dto.h"

namespace velkor::transaction {

using Json = nlohmann::ordered_json;

// One transfer of the history or one pending transaction; shared by the
// service's caches and their readers. Quantities stay the backend's texts.
struct TransactionDto {
  std::string id;
  std::string typeValue;
  std::string address;
  std::string blockNumber;
  std::string blockHash;
  std::string contract;
  codecs::UInt256 timestamp = 0;
  std::string gasPrice;
  std::string gasLimit;
  std::string gasUsed;
  std::string nonce;
  std::string txDuduve;
  std::string value;
  codecs::UInt256 tokenId = 0;
  std::string fromAddress;
  std::string to;
  std::int64_t chainId = 0;
  std::string maxFeePerGas;
  std::string maxPriorityFeePerGas;
  std::string input;
  std::string txHash;
  std::int64_t multiTransactionID = 0;
  std::string baseGasFees;
  std::string totalFees;
  std::string maxTotalFees;
  std::string additionalData;
  std::string symbol;
};

using TransactionDtoPtr = std::shared_ptr<TransactionDto>;
using MultiTransactionDto = codecs::MultiTransactionDto;

// A transfer of the history, with both fee figures computed. Throws on a
// 256-bit field or fee input that is not hexadecimal.
[[nodiscard]] TransactionDtoPtr toTransactionDto(const Json& value);
// A pending transaction. Its "value" (decimal text) is read as an exact
// integer and kept as "0x" hex. Throws on an unreadable value, a negative
// timestamp or a token id that is not hexadecimal.
[[nodiscard]] TransactionDtoPtr toPendingTransactionDto(const Json& value);
[[nodiscard]] MultiTransactionDto toMultiTransactionDto(const Json& value);

// The fee paid: min(maxFeePerGas, priority + base fee) × gas used; lower-case
// hex without prefix or leading zeros. Inputs are hex with or without "0x".
[[nodiscard]] std::string getTotalFees(const std::string& maxPriorityFeePerGas,
                                       const std::string& baseGasFees, const std::string& gasUsed,
                                       const std::string& maxFeePerGas);
// maxFeePerGas × gasLimit, written the same way.
[[nodiscard]] std::string getMaxTotalFees(const std::string& maxFeePerGas,
                                          const std::string& gasLimit);

// A hexadecimal quantity with an optional "0x"; "" is 0. Throws
// std::invalid_argument on another character or beyond 256 bits.
[[nodiscard]] codecs::UInt256 parseHexUInt256(const std::string& text);

}  // namespace velkor::transaction
