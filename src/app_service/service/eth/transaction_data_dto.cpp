/*
 * Turns a transaction record into the JSON object for the backend, with quantities as hex text
 * from hexQuantity and unset optionals left out.
 */
#include "app_service/service/eth/transaction_data_dto.h"

#include <algorithm>

namespace velkor::eth {

std::string hexQuantity(const codecs::UInt256& value, bool upperCase) {
  const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
  // Zero never enters the loop, which would leave "0x" without a digit.
  if (value == 0) return "0x0";
  std::string out;
  codecs::UInt256 rest = value;
  while (rest != 0) {
    // The lowest digit comes first, hence the reverse below: 26 yields "a", then "1", and ends as
    // "0x1a".
    out.push_back(digits[static_cast<unsigned>(rest & 0xF)]);
    rest >>= 4;
  }
  std::reverse(out.begin(), out.end());
  return "0x" + out;
}

codecs::Json toJson(const TransactionDataDto& tx) {
  codecs::Json out = codecs::emptyObject();
  out["from"] = codecs::toHex(tx.source);
  out["type"] = tx.txType;
  if (tx.to) out["to"] = codecs::toHex(*tx.to);
  if (tx.gas) out["gas"] = hexQuantity(*tx.gas, true);
  if (tx.gasPrice) out["gasPrice"] = hexQuantity(static_cast<std::uint64_t>(*tx.gasPrice), true);
  if (tx.maxFeePerGas) out["maxFeePerGas"] = hexQuantity(*tx.maxFeePerGas);
  if (tx.maxPriorityFeePerGas) out["maxPriorityFeePerGas"] = hexQuantity(*tx.maxPriorityFeePerGas);
  if (tx.value) out["value"] = hexQuantity(*tx.value);
  out["data"] = tx.data;
  out["input"] = tx.input;
  return out;
}

}  // namespace velkor::eth
