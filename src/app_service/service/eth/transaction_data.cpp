/*
 * Builds a transaction record from fee texts, turns such a record into JSON with hex quantities,
 * and checks a request's texts. A gwei text is read twice: parseNumber only decides whether it is
 * an acceptable number, then common::gwei2Wei gets the trimmed text itself, so the wei amount is
 * not taken from a rounded double. A blank fee text leaves its optional unset in buildTransaction,
 * and toJson then leaves out the key.
 */
#include "app_service/service/eth/transaction_data.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "codecs/conversion.h"

namespace velkor::eth {

namespace {

using Json = nlohmann::ordered_json;

// Takes the lowest four bits each round, so the digits come out last first and are reversed at the
// end: 21000 gives 8, 0, 2, 5 and becomes "0x5208".
std::string hexDigits(codecs::UInt256 value, bool upper) {
  const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  // The loop adds no digit for zero and would leave a bare "0x".
  if (value == 0) return "0x0";
  std::string out;
  while (value != 0) {
    out.push_back(digits[static_cast<unsigned>(value & 0xF)]);
    value >>= 4;
  }
  std::reverse(out.begin(), out.end());
  return "0x" + out;
}

// The prefix has two characters, so an even length means whole bytes: "0xabc" has five characters
// and fails, while "0x" alone passes as empty data.
bool isHexData(std::string_view text) {
  if (text.size() < 2 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X')) return false;
  if (text.size() % 2 != 0) return false;
  return std::all_of(text.begin() + 2, text.end(),
                     [](unsigned char c) { return std::isxdigit(c) != 0; });
}

std::string trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n\f\v");
  // An all-blank text has to leave here, since substr with npos as its start would throw.
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n\f\v");
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace

// ordered_json keeps the keys in the order they are assigned here. An optional that holds zero is
// still written, as "0x0"; only an unset one is dropped.
Json toJson(const TransactionDataDto& tx) {
  Json out = Json::object();
  out["from"] = codecs::toHex(tx.source);
  out["type"] = tx.txType;
  if (tx.to) out["to"] = codecs::toHex(*tx.to);
  if (tx.gas) out["gas"] = hexDigits(*tx.gas, true);
  if (tx.gasPrice) out["gasPrice"] = hexDigits(static_cast<std::uint64_t>(*tx.gasPrice), true);
  if (tx.maxFeePerGas) out["maxFeePerGas"] = hexDigits(*tx.maxFeePerGas, false);
  if (tx.maxPriorityFeePerGas)
    out["maxPriorityFeePerGas"] = hexDigits(*tx.maxPriorityFeePerGas, false);
  if (tx.value) out["value"] = hexDigits(*tx.value, false);
  out["data"] = tx.data;
  out["input"] = tx.input;
  return out;
}

bool isBlank(std::string_view text) { return trimmed(text).empty(); }

double parseNumber(std::string_view text) {
  const std::string t = trimmed(text);
  double value = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  // from_chars reads "inf" and "nan" as numbers, hence the isfinite check. It takes no leading
  // plus, so "+5" throws.
  if (t.empty() || ec != std::errc() || end != t.data() + t.size() || !std::isfinite(value))
    throw std::invalid_argument("not a number: \"" + t + "\"");
  return value;
}

// The text passes through a double, so an exponent form such as "2.1e4" is read as well.
std::uint64_t parseGas(std::string_view text) { return common::toUInt64(parseNumber(text)); }

std::int64_t parseGasPriceWei(std::string_view gwei) {
  (void)parseNumber(gwei);  // the same texts as every other fee
  const codecs::UInt256 wei = common::gwei2Wei(trimmed(gwei));
  // Compared while still 256 bits wide, because the cast below would drop the upper bits. The
  // limit is a little over 9.22 billion gwei.
  if (wei > std::numeric_limits<std::int64_t>::max())
    throw std::out_of_range("the gas price does not fit 64 bits");
  return static_cast<std::int64_t>(wei);
}

// `to` stays unset and `input` empty, so the JSON of the bare result has no "to" key. A gas price
// text is used with either type.
TransactionDataDto buildTransaction(const codecs::Address& source, const codecs::UInt256& value,
                                    const std::string& gas, const std::string& gasPrice,
                                    bool isEIP1559, const std::string& maxPriorityFeePerGas,
                                    const std::string& maxFeePerGas, const std::string& data) {
  TransactionDataDto tx;
  tx.source = source;
  tx.value = value;
  if (!isBlank(gas)) tx.gas = parseGas(gas);
  if (!isBlank(gasPrice)) tx.gasPrice = parseGasPriceWei(gasPrice);
  tx.data = data;
  if (isEIP1559) {
    tx.txType = "0x02";
    if (!isBlank(maxPriorityFeePerGas)) {
      (void)parseNumber(maxPriorityFeePerGas);
      tx.maxPriorityFeePerGas = common::gwei2Wei(trimmed(maxPriorityFeePerGas));
    }
    if (!isBlank(maxFeePerGas)) {
      (void)parseNumber(maxFeePerGas);
      tx.maxFeePerGas = common::gwei2Wei(trimmed(maxFeePerGas));
    }
  } else {
    tx.txType = "0x00";
  }
  return tx;
}

void validateTransactionInput(const std::string& from, const std::string& to,
                              const std::string& assetAddress, const std::string& value,
                              const std::string& gas, const std::string& gasPrice,
                              const std::string& data, bool isEIP1559,
                              const std::string& maxPriorityFeePerGas,
                              const std::string& maxFeePerGas, const std::string& uuid) {
  // The lambda always throws, so each check can rely on those before it, and the order decides
  // which message a request with several errors gets.
  const auto fail = [](const char* message) { throw std::invalid_argument(message); };
  if (!common::isAddress(from)) fail("from_addr is not a valid ETH address");
  if (!common::isAddress(to)) fail("to_addr is not a valid ETH address");
  if (parseNumber(value) < 0) fail("value should be a number >= 0");
  // Comparing with the truncated value refuses fractions: 21000.5 becomes 21000 and differs, while
  // "21000.0" passes.
  if (parseNumber(gas) <= 0 || std::trunc(parseNumber(gas)) != parseNumber(gas))
    fail("gas should be a number > 0");
  if (isEIP1559) {
    if (!gasPrice.empty() && (!maxPriorityFeePerGas.empty() || !maxFeePerGas.empty()))
      fail("gasPrice can't be used with maxPriorityFeePerGas and maxFeePerGas");
    // Without a gas price both caps are required, as parseNumber throws on an empty text.
    if (gasPrice.empty()) {
      if (parseNumber(maxPriorityFeePerGas) <= 0) fail("maxPriorityFeePerGas should be a number > 0");
      if (parseNumber(maxFeePerGas) <= 0) fail("maxFeePerGas should be a number > 0");
    }
  } else if (parseNumber(gasPrice) <= 0) {
    fail("gasPrice should be a number > 0");
  }
  if (isBlank(uuid)) fail("uuid is required");
  // An empty asset address skips these checks; the zero address gets a message of its own.
  if (!assetAddress.empty()) {
    if (!common::isAddress(assetAddress)) fail("assetAddress is not a valid ETH address");
    if (assetAddress == "0x0000000000000000000000000000000000000000")
      fail("assetAddress requires a valid token address");
  }
  if (!data.empty() && !isHexData(data)) fail("data should contain a valid hex string");
}

}  // namespace velkor::eth
