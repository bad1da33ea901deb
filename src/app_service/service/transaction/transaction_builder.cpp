#include <limits>
#include <stdexcept>

#include "app_service/service/ens/utils.h"
#include "app_service/service/eth/number_text.h"
#include "codecs/conversion.h"

namespace velkor::ens {

namespace {

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\n\v\f\r");
  if (first == std::string::npos) return "";
  const auto last = text.find_last_not_of(" \t\n\v\f\r");
  return text.substr(first, last - first + 1);
}

// Decimal gwei text to wei by its digits, never through a double.
codecs::UInt256 gweiToWei(const std::string& text) {
  return common::gwei2Wei(std::string_view(trimmed(text)));
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

eth::TransactionDataDto EnsUtils::buildTransaction(
    const codecs::Address& source, const codecs::UInt256& value, const std::string& gas,
    const std::string& gasPrice, bool isEIP1559Enabled, const std::string& maxPriorityFeePerGas,
    const std::string& maxFeePerGas, const std::string& data) {
  eth::TransactionDataDto tx;
  tx.source = source;
  tx.value = value;
  if (!eth::isBlank(gas)) tx.gas = common::toUInt64(eth::readFloat(gas));
  if (!eth::isBlank(gasPrice)) {
    const codecs::UInt256 wei = gweiToWei(gasPrice);
    if (wei > codecs::UInt256(std::numeric_limits<std::int64_t>::max())) {
      throw std::out_of_range("the gas price " + trimmed(gasPrice) + " gwei does not fit 64 bits");
    }
    tx.gasPrice = static_cast<std::int64_t>(wei);
  }
  tx.data = data;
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

eth::TransactionDataDto EnsUtils::buildTokenTransaction(
    const codecs::Address& source, const codecs::Address& contractAddress, const std::string& gas,
    const std::string& gasPrice, bool isEIP1559Enabled, const std::string& maxPriorityFeePerGas,
    const std::string& maxFeePerGas) {
  eth::TransactionDataDto tx = buildTransaction(source, 0, gas, gasPrice, isEIP1559Enabled,
                                                maxPriorityFeePerGas, maxFeePerGas);
  tx.to = contractAddress;
  return tx;
}

std::string EnsUtils::hex2Token(const std::string& input, std::int64_t decimals) {
  std::string_view digits = input;
  if (digits.starts_with("0x") || digits.starts_with("0X")) digits.remove_prefix(2);
  codecs::UInt256 value = 0;
  for (const char c : digits) {
    const int d = hexDigit(c);
    if (d < 0) throw std::invalid_argument("invalid hex text: " + input);
    if (value >> 252 != 0) throw std::out_of_range("hex text beyond 256 bits: " + input);
    value = (value << 4) | d;
  }
  if (decimals <= 0) return codecs::toDecimal(value);
  if (decimals > 77) throw std::out_of_range("too many decimals: " + std::to_string(decimals));
  codecs::UInt256 scale = 1;
  for (std::int64_t i = 0; i < decimals; ++i) scale *= 10;
  const codecs::UInt256 whole = value / scale;
  const codecs::UInt256 rest = value % scale;
  if (rest == 0) return codecs::toDecimal(whole);
  std::string fraction = codecs::toDecimal(rest);
  fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
  return codecs::toDecimal(whole) + "." + fraction;
}

}  // namespace velkor::ens
