/*
 * Turns the backend's JSON for past transfers, pending transactions and multi-transactions into
 * DTOs, and works out the two fee figures of a past transfer. The converters fill a fresh record
 * key by key through readText, readInt and readHex, which leave a field at its default when its
 * key is absent. A text or integer field of the wrong type becomes empty or 0, whereas malformed
 * hexadecimal throws out of the converter, so the caller gets no record at all. Hexadecimal input
 * passes through parseHexUInt256, for the fee arithmetic as well.
 */
#include "app_service/service/transaction/dto/transaction_dto.h"

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "app_service/service/eth/transaction_data_dto.h"
#include "codecs/wallet/token_amount.h"

namespace velkor::transaction {

namespace {

// An absent key leaves `out` alone, while a key holding null, a number or another non-string
// clears it: a "nonce" sent as the number 7 arrives as empty text, not as "7".
void readText(const Json& value, const char* key, std::string& out) {
  if (!value.is_object()) return;
  const auto found = value.find(key);
  if (found == value.end()) return;
  out = found->is_string() ? found->get<std::string>() : std::string();
}

// An integer beyond the signed 64-bit range is no integer of the field: 0,
// never a wrapped negative number.
void readInt(const Json& value, const char* key, std::int64_t& out) {
  if (!value.is_object()) return;
  const auto found = value.find(key);
  if (found == value.end()) return;
  // is_number_integer also accepts unsigned numbers, so a large one has to be compared in its
  // unsigned form before get converts it to the signed type.
  const bool fits = found->is_number_integer() &&
                    !(found->is_number_unsigned() &&
                      found->get<std::uint64_t>() >
                          static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()));
  out = fits ? found->get<std::int64_t>() : 0;
}

// A value that is not a string goes in as empty text and gives 0; a string with a bad digit or too
// many digits throws.
void readHex(const Json& value, const char* key, codecs::UInt256& out) {
  if (!value.is_object()) return;
  const auto found = value.find(key);
  if (found == value.end()) return;
  out = parseHexUInt256(found->is_string() ? found->get<std::string>() : std::string());
}

// The cut relies on hexQuantity starting its text with "0x".
std::string bareHex(const codecs::UInt256& value) { return eth::hexQuantity(value).substr(2); }

// The backend's decimal "value" of a pending transaction, read exactly and
// rounded half up to whole wei; a negative number is 0.
std::string pendingValue(const Json& value) {
  const auto found = value.is_object() ? value.find("value") : value.end();
  const std::string text =
      found != value.end() && found->is_string() ? found->get<std::string>() : std::string();
  std::string_view digits = text;
  const bool negative = digits.starts_with('-');
  if (negative || digits.starts_with('+')) digits.remove_prefix(1);
  const auto amount = wallet_account::parseTokenAmount(digits);
  if (!amount) throw std::invalid_argument("invalid float: " + text);
  // Judged only after the digits have parsed, so a negative text with unreadable digits throws
  // instead of turning into "0x0".
  if (negative) return "0x0";
  // `units` holds the digits without the point and `scale` counts the decimals. "2.5" is 25 with
  // scale 1: the divisor is 10, the whole part 2 and the remainder 5, and since 5 * 2 reaches 10
  // the result is "0x3". "2.4" leaves 4 and gives "0x2".
  codecs::UInt256 scale = 1;
  for (std::uint32_t i = 0; i < amount->scale; ++i) scale *= 10;
  codecs::UInt256 whole = amount->units / scale;
  if (amount->units % scale * 2 >= scale && amount->scale > 0) whole += 1;
  return eth::hexQuantity(whole);
}

}  // namespace

codecs::UInt256 parseHexUInt256(const std::string& text) {
  std::string_view digits = text;
  if (digits.starts_with("0x") || digits.starts_with("0X")) digits.remove_prefix(2);
  codecs::UInt256 out = 0;
  for (const char c : digits) {
    int d = -1;
    if (c >= '0' && c <= '9') d = c - '0';
    if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    if (d < 0) throw std::invalid_argument("invalid hex quantity: " + text);
    // Checked before the shift, which would push a digit in the top four bits out of the number.
    // Leading zeros do not count: 64 significant digits fit and a 65th throws.
    if (out >> 252 != 0) throw std::invalid_argument("hex quantity beyond 256 bits: " + text);
    out = (out << 4) | d;
  }
  return out;
}

std::string getTotalFees(const std::string& maxPriorityFeePerGas, const std::string& baseGasFees,
                         const std::string& gasUsed, const std::string& maxFeePerGas) {
  const codecs::UInt256 cap = parseHexUInt256(maxFeePerGas);
  const codecs::UInt256 priority = parseHexUInt256(maxPriorityFeePerGas);
  const codecs::UInt256 base = parseHexUInt256(baseGasFees);
  const codecs::UInt256 used = parseHexUInt256(gasUsed);
  // With priority 0x2, base 0xa and cap 0xb, the sum 12 is cut to 11; times 0x5208 (21000) gas
  // that is 231000, returned as "38658". Empty text counts as 0, so an empty cap makes the whole
  // fee 0.
  codecs::UInt256 price = priority + base;
  if (cap < price) price = cap;
  return bareHex(price * used);
}

std::string getMaxTotalFees(const std::string& maxFeePerGas, const std::string& gasLimit) {
  return bareHex(parseHexUInt256(maxFeePerGas) * parseHexUInt256(gasLimit));
}

TransactionDtoPtr toTransactionDto(const Json& value) {
  auto tx = std::make_shared<TransactionDto>();
  readText(value, "id", tx->id);
  readText(value, "type", tx->typeValue);
  readText(value, "address", tx->address);
  readText(value, "blockNumber", tx->blockNumber);
  readText(value, "blockHash", tx->blockHash);
  readText(value, "contract", tx->contract);
  readHex(value, "timestamp", tx->timestamp);
  readText(value, "gasPrice", tx->gasPrice);
  readText(value, "gasLimit", tx->gasLimit);
  readText(value, "gasUsed", tx->gasUsed);
  readText(value, "nonce", tx->nonce);
  readText(value, "txDuduve", tx->txDuduve);
  readText(value, "value", tx->value);
  readHex(value, "tokenId", tx->tokenId);
  readText(value, "from", tx->fromAddress);
  readText(value, "to", tx->to);
  readInt(value, "networkId", tx->chainId);
  readText(value, "maxFeePerGas", tx->maxFeePerGas);
  readText(value, "maxPriorityFeePerGas", tx->maxPriorityFeePerGas);
  readText(value, "input", tx->input);
  readText(value, "txHash", tx->txHash);
  readInt(value, "multiTransactionID", tx->multiTransactionID);
  readText(value, "base_gas_fee", tx->baseGasFees);
  // Computed last because both figures are made from the texts read above. Those were copied
  // unchecked, so a bad digit in one of them first shows here, as an exception.
  tx->totalFees =
      getTotalFees(tx->maxPriorityFeePerGas, tx->baseGasFees, tx->gasUsed, tx->maxFeePerGas);
  tx->maxTotalFees = getMaxTotalFees(tx->maxFeePerGas, tx->gasLimit);
  return tx;
}

// The keys differ from the history's: "network_id", "hash" and "data" fill the fields that
// "networkId", "txHash" and "input" fill there. No fee figures are computed, so totalFees and
// maxTotalFees stay empty.
TransactionDtoPtr toPendingTransactionDto(const Json& value) {
  auto tx = std::make_shared<TransactionDto>();
  readText(value, "type", tx->typeValue);
  if (value.is_object() && value.contains("timestamp")) {
    const Json& stamp = value["timestamp"];
    if (stamp.is_number_integer()) {
      const auto seconds = stamp.get<std::int64_t>();
      // An unsigned number above the signed range can look negative after the conversion; the
      // second test keeps it from being refused, and it is then stored from its unsigned form.
      if (seconds < 0 && !stamp.is_number_unsigned()) {
        throw std::invalid_argument("negative pending timestamp");
      }
      tx->timestamp = stamp.is_number_unsigned() ? codecs::UInt256(stamp.get<std::uint64_t>())
                                                 : codecs::UInt256(seconds);
    }
  }
  readText(value, "gasPrice", tx->gasPrice);
  readText(value, "gasLimit", tx->gasLimit);
  tx->value = pendingValue(value);
  readHex(value, "tokenId", tx->tokenId);
  readText(value, "from", tx->fromAddress);
  readText(value, "to", tx->to);
  readInt(value, "network_id", tx->chainId);
  readText(value, "data", tx->input);
  readText(value, "hash", tx->txHash);
  readInt(value, "multi_transaction_id", tx->multiTransactionID);
  readText(value, "additionalData", tx->additionalData);
  readText(value, "symbol", tx->symbol);
  return tx;
}

MultiTransactionDto toMultiTransactionDto(const Json& value) {
  MultiTransactionDto out;
  readInt(value, "id", out.id);
  readInt(value, "timestamp", out.timestamp);
  readText(value, "fromAddress", out.fromAddress);
  readText(value, "toAddress", out.toAddress);
  readText(value, "fromAsset", out.fromAsset);
  readText(value, "toAsset", out.toAsset);
  readText(value, "fromAmount", out.fromAmount);
  readText(value, "toAmount", out.toAmount);
  // Starts at 0 so that a missing "type" ends up as a send, like any number other than 1 or 2.
  std::int64_t type = 0;
  readInt(value, "type", type);
  out.multiTxType = type == 1   ? codecs::MultiTransactionType::MultiTransactionSwap
                    : type == 2 ? codecs::MultiTransactionType::MultiTransactionBridge
                                : codecs::MultiTransactionType::MultiTransactionSend;
  return out;
}

}  // namespace velkor::transaction
