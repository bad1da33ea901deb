#include "app_service/service/eth/transaction_data_dto.h"

#include <algorithm>
#include <cctype>

namespace velkor::eth {

std::string hexQuantity(const codecs::UInt256& value, bool upperCase) {
  if (value == 0) return "0x0";
  std::string digits;
  codecs::UInt256 rest = value;
  constexpr const char* kLower = "0123456789abcdef";
  constexpr const char* kUpper = "0123456789ABCDEF";
  const char* table = upperCase ? kUpper : kLower;
  while (rest != 0) {
    digits.push_back(table[static_cast<unsigned>(rest & 0xf)]);
    rest >>= 4;
  }
  std::reverse(digits.begin(), digits.end());
  return "0x" + digits;
}

codecs::Json toJson(const TransactionDataDto& tx) {
  codecs::Json out = codecs::emptyObject();
  out["from"] = codecs::toHex(tx.source);
  out["type"] = tx.txType;
  if (tx.to) out["to"] = codecs::toHex(*tx.to);
  if (tx.gas) out["gas"] = hexQuantity(*tx.gas, true);
  if (tx.gasPrice) {
    // Never negative when built here; a negative value has no quantity form.
    out["gasPrice"] = hexQuantity(codecs::UInt256(std::max<std::int64_t>(*tx.gasPrice, 0)), true);
  }
  if (tx.maxFeePerGas) out["maxFeePerGas"] = hexQuantity(*tx.maxFeePerGas);
  if (tx.maxPriorityFeePerGas) out["maxPriorityFeePerGas"] = hexQuantity(*tx.maxPriorityFeePerGas);
  if (tx.value) out["value"] = hexQuantity(*tx.value);
  out["data"] = tx.data;
  out["input"] = tx.input;
  if (tx.nonce) out["nonce"] = *tx.nonce;
  if (tx.chainID) out["chainId"] = *tx.chainID;
  if (tx.symbol) out["symbol"] = *tx.symbol;
  if (tx.recipient) out["recipient"] = codecs::toHex(*tx.recipient);
  if (tx.amount) out["amount"] = hexQuantity(*tx.amount);
  if (tx.amountOutMin) out["amountOutMin"] = hexQuantity(*tx.amountOutMin);
  if (tx.bonderFee) out["bonderFee"] = *tx.bonderFee;
  return out;
}

}  // namespace velkor::eth
