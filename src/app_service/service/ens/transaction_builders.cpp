/*
 * Builds transaction data from decimal fee texts and writes hexadecimal token amounts as decimal
 * text. The gas price and the fee caps pass through gweiToWei, and a blank text leaves its field
 * at the default.
 */
#include <limits>
#include <stdexcept>
#include <string_view>

#include "app_service/service/ens/utils.h"
#include "app_service/service/eth/number_text.h"
#include "codecs/conversion.h"

namespace velkor::ens {

namespace {

// White space alone gives an empty view. The result points into the caller's text and is valid
// only as long as that is.
std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n\f\v");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n\f\v");
  return text.substr(first, last - first + 1);
}

// Decimal gwei text to wei by its digits, never through a double.
codecs::UInt256 gweiToWei(const std::string& text) {
  (void)eth::readFloat(text);  // the same texts as any other number
  // "1.5" gwei becomes 1500000000 wei.
  return common::gwei2Wei(trimmed(text));
}

}  // namespace

eth::TransactionDataDto EnsUtils::buildTransaction(
    const codecs::Address& source, const codecs::UInt256& value, const std::string& gas,
    const std::string& gasPrice, bool isEIP1559Enabled, const std::string& maxPriorityFeePerGas,
    const std::string& maxFeePerGas, const std::string& data) {
  eth::TransactionDataDto tx;
  tx.source = source;
  tx.value = value;
  // Gas is a count of units, not an amount in gwei, so it is not scaled.
  if (!eth::isBlank(gas)) tx.gas = common::toUInt64(eth::readFloat(gas));
  if (!eth::isBlank(gasPrice)) {
    const codecs::UInt256 wei = gweiToWei(gasPrice);
    // Tested before the cast, which would otherwise change the value. The limit is about 9.22
    // billion gwei.
    if (wei > std::numeric_limits<std::int64_t>::max())
      throw std::out_of_range("the gas price does not fit 64 bits");
    tx.gasPrice = static_cast<std::int64_t>(wei);
  }
  tx.data = data;
  // Type 0x02 is an EIP-1559 transaction and 0x00 a legacy one, for which the two fee caps are
  // ignored even when given. A gas price that was given is set in either case.
  if (isEIP1559Enabled) {
    tx.txType = "0x02";
    if (!eth::isBlank(maxPriorityFeePerGas)) tx.maxPriorityFeePerGas = gweiToWei(maxPriorityFeePerGas);
    if (!eth::isBlank(maxFeePerGas)) tx.maxFeePerGas = gweiToWei(maxFeePerGas);
  } else {
    tx.txType = "0x00";
  }
  return tx;
}

std::string EnsUtils::hex2Token(const std::string& input, std::int64_t decimals) {
  std::string_view text = input;
  if (text.starts_with("0x") || text.starts_with("0X")) text.remove_prefix(2);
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
      throw std::invalid_argument("not a hexadecimal number: " + input);
    // Each digit adds four bits, so the top four must still be free before the shift.
    if (value >> 252 != 0) throw std::out_of_range("the number does not fit 256 bits");
    value = (value << 4) | digit;
  }
  if (decimals <= 0) return codecs::toDecimal(value);
  if (decimals > 77) throw std::out_of_range("too many decimals");
  codecs::UInt256 unit = 1;
  for (std::int64_t i = 0; i < decimals; ++i) unit *= 10;
  const codecs::UInt256 rest = value % unit;
  // 0x7d0 with 3 decimals is 2000 and gives "2"; 0x5dc is 1500, leaves 500 and gives "1.500",
  // since trailing zeros are kept.
  if (rest == 0) return codecs::toDecimal(value / unit);
  std::string fraction = codecs::toDecimal(rest);
  fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
  return codecs::toDecimal(value / unit) + "." + fraction;
}

}  // namespace velkor::ens
