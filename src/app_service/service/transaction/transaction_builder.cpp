/*
 * Turns the texts of a fee suggestion into a transaction record. buildTransaction fills the common
 * fields and picks the transaction type, and buildTokenTransaction runs it with value 0 and then
 * adds the contract as the receiver. Fee texts go through gweiToWei, so surrounding whitespace
 * does not matter.
 */
#include "app_service/service/transaction/transaction_builder.h"

#include <limits>
#include <stdexcept>

#include "app_service/service/eth/number_text.h"
#include "codecs/conversion.h"

namespace velkor::transaction {

namespace {

// Cuts whitespace at both ends only; blanks inside the text stay. For " 1.5\n", first is 1 and
// last is 3, so 3 characters from index 1 give "1.5".
std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\n\v\f\r");
  if (first == std::string::npos) return "";
  const auto last = text.find_last_not_of(" \t\n\v\f\r");
  return text.substr(first, last - first + 1);
}

// Decimal gwei text to wei by its digits, never through a double.
codecs::UInt256 gweiToWei(const std::string& text) {
  // The view points into the temporary string from trimmed, which lives until the end of this full
  // expression. Storing the view in a variable first would leave it dangling. "1.5" gives
  // 1500000000 wei.
  return common::gwei2Wei(std::string_view(trimmed(text)));
}

}  // namespace

eth::TransactionDataDto buildTransaction(const codecs::Address& source,
                                         const codecs::UInt256& value, const std::string& gas,
                                         const std::string& gasPrice, bool isEIP1559Enabled,
                                         const std::string& maxPriorityFeePerGas,
                                         const std::string& maxFeePerGas, const std::string& data) {
  eth::TransactionDataDto tx;
  tx.source = source;
  tx.value = value;
  if (!eth::isBlank(gas)) tx.gas = common::toUInt64(eth::readFloat(gas));
  if (!eth::isBlank(gasPrice)) {
    const codecs::UInt256 wei = gweiToWei(gasPrice);
    // Compared while still 256 bits wide, because the cast below could no longer show an overflow.
    // The limit is 9223372036854775807 wei, so "10000000000" gwei (10^19 wei) throws.
    if (wei > codecs::UInt256(std::numeric_limits<std::int64_t>::max())) {
      throw std::out_of_range("the gas price " + trimmed(gasPrice) + " gwei does not fit 64 bits");
    }
    tx.gasPrice = static_cast<std::int64_t>(wei);
  }
  tx.data = data;
  // The priority fee and the maximum fee are read only for type "0x02". With the flag off their
  // texts are ignored, so even a malformed one does not throw.
  if (isEIP1559Enabled) {
    tx.txType = "0x02";
    if (!eth::isBlank(maxPriorityFeePerGas))
      tx.maxPriorityFeePerGas = gweiToWei(maxPriorityFeePerGas);
    if (!eth::isBlank(maxFeePerGas)) tx.maxFeePerGas = gweiToWei(maxFeePerGas);
  } else {
    tx.txType = "0x00";
  }
  return tx;
}

eth::TransactionDataDto buildTokenTransaction(const codecs::Address& source,
                                              const codecs::Address& contractAddress,
                                              const std::string& gas, const std::string& gasPrice,
                                              bool isEIP1559Enabled,
                                              const std::string& maxPriorityFeePerGas,
                                              const std::string& maxFeePerGas) {
  eth::TransactionDataDto tx = buildTransaction(source, 0, gas, gasPrice, isEIP1559Enabled,
                                                maxPriorityFeePerGas, maxFeePerGas);
  // buildTransaction leaves the receiver untouched, so it is set here; a caller of
  // buildTransaction itself has to set its own.
  tx.to = contractAddress;
  return tx;
}

}  // namespace velkor::transaction
