/*
 * Reads route legs and their fees from two JSON forms: the backend's answer, with capitalised keys
 * and hex amounts, and a short form with camel-case keys and decimal amounts. Both fill the same
 * types through shared helpers, which separate required keys, optional keys and values that fall
 * back to a default. Networks and fee objects are required in both forms, so a leg that is
 * returned has them set. Failures are thrown, leaving the caller to decide what becomes of the
 * other legs.
 */
#include "app_service/service/transaction/dto/route_readers.h"

#include <cctype>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app_service/service/eth/number_text.h"
#include "app_service/service/transaction/dto/transaction_dto.h"
#include "codecs/wallet/network_dto.h"

namespace velkor::transaction {

namespace {

using OJson = nlohmann::ordered_json;

// The check must come first, because reading an absent key through a const JSON object is
// undefined. The reference points into the given value and lives no longer than it.
const OJson& required(const OJson& value, const char* key) {
  if (!value.is_object() || !value.contains(key)) {
    throw std::invalid_argument(std::string("key not found: ") + key);
  }
  return value[key];
}

// A null pointer means that the key is absent. A key holding JSON null gives a valid pointer, so a
// caller that then asks for a string or number gets a type exception.
const OJson* optional(const OJson& value, const char* key) {
  if (!value.is_object()) return nullptr;
  const auto found = value.find(key);
  return found == value.end() ? nullptr : &*found;
}

// Returns a view into the caller's text, which must stay alive. The casts matter because isspace
// is undefined for negative char values.
std::string_view trimmedView(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
    text.remove_prefix(1);
  }
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
    text.remove_suffix(1);
  }
  return text;
}

std::string stringOrEmpty(const OJson* value) {
  return value != nullptr && value->is_string() ? value->get<std::string>() : std::string();
}

// A fee of the backend: a decimal string, kept exactly. Anything else, a
// sign or an exponent beyond the amounts' range fails.
wallet_account::TokenAmount feeText(const OJson& value, const char* key) {
  // The text needs a named owner here, since the trimmed view below points into it.
  const std::string held = stringOrEmpty(optional(value, key));
  const std::string_view text = trimmedView(held);
  const auto fee = wallet_account::parseTokenAmount(text);
  if (!fee) throw std::invalid_argument("invalid float: " + std::string(text));
  return *fee;
}

// Only a JSON true counts; text such as "true" or the number 1 reads as false.
bool boolOrFalse(const OJson& value, const char* key) {
  const OJson* found = optional(value, key);
  return found != nullptr && found->is_boolean() && found->get<bool>();
}

double numberOrZero(const OJson& value, const char* key) {
  const OJson* found = optional(value, key);
  return found != nullptr && found->is_number() ? found->get<double>() : 0.0;
}

// A short-form fee: its exact text beside the number when that reads, else
// the number's shortest decimal form; a negative number or another type is 0.
wallet_account::TokenAmount shortFee(const OJson& value, const char* key) {
  // For "gasPrice" the exact text is looked up under "gasPriceText".
  const OJson* text = optional(value, (std::string(key) + "Text").c_str());
  // Text that does not parse is no error: reading goes on with the number.
  if (text != nullptr && text->is_string()) {
    if (auto exact = wallet_account::parseTokenAmount(text->get<std::string>())) return *exact;
  }
  const double number = numberOrZero(value, key);
  // Written as a negated comparison so that NaN, which compares false with everything, is caught
  // along with zero and negatives.
  if (!(number > 0.0) || !std::isfinite(number)) return {};
  return wallet_account::parseTokenAmount(eth::floatText(number))
      .value_or(wallet_account::TokenAmount{});
}

std::shared_ptr<codecs::NetworkDto> network(const OJson& value, const char* key) {
  // The network reader takes text, so the nested object is written out again first. A null result
  // becomes an exception here, which lets later code use a leg's networks without checking them.
  auto read = codecs::readNetwork(required(value, key).dump());
  if (read == nullptr)
    throw std::invalid_argument(std::string("a leg has no network under ") + key);
  return read;
}

// Just an absent key gives 0. A value that is not a string, or a string that is no 256-bit
// decimal, throws, so a damaged amount is not taken for zero.
codecs::UInt256 decimalOrZero(const OJson& value, const char* key) {
  const OJson* found = optional(value, key);
  if (found == nullptr) return 0;
  const std::string text = found->get<std::string>();
  const auto parsed = codecs::parseDecimalUInt256(text);
  if (!parsed)
    throw std::invalid_argument(std::string("invalid amount under ") + key + ": " + text);
  return *parsed;
}

std::uint64_t gasAmountOf(const OJson& found) {
  // Unsigned values go first because the upper half of their range, from 9223372036854775808 on,
  // would not fit the signed read below.
  if (found.is_number_unsigned()) return found.get<std::uint64_t>();
  // Fractional JSON numbers are refused even when whole, so 21000.0 throws while 21000 passes.
  if (!found.is_number_integer()) throw std::invalid_argument("gas amount is no integer");
  const auto value = found.get<std::int64_t>();
  // Without this test the cast would turn -1 into 18446744073709551615.
  if (value < 0) throw std::invalid_argument("negative gas amount");
  return static_cast<std::uint64_t>(value);
}

}  // namespace

// The strict reader for backend fees: each fee must parse as an exact amount, or the leg fails.
// Just the EIP-1559 flag may be absent, and then reads as false.
std::shared_ptr<SuggestedFeesDto> toSuggestedFeesDto(const OJson& value) {
  (void)required(value, "gasPrice");
  (void)required(value, "baseFee");
  auto fees = std::make_shared<SuggestedFeesDto>();
  fees->gasPrice = feeText(value, "gasPrice");
  fees->baseFee = feeText(value, "baseFee");
  fees->maxPriorityFeePerGas = feeText(value, "maxPriorityFeePerGas");
  fees->maxFeePerGasL = feeText(value, "maxFeePerGasLow");
  fees->maxFeePerGasM = feeText(value, "maxFeePerGasMedium");
  fees->maxFeePerGasH = feeText(value, "maxFeePerGasHigh");
  fees->eip1559Enabled = boolOrFalse(value, "eip1559Enabled");
  return fees;
}

// The lenient counterpart: a fee that is absent or unreadable becomes zero instead of throwing.
// Its keys for the three fee levels end in L, M and H, where the backend spells out Low, Medium
// and High.
std::shared_ptr<SuggestedFeesDto> decodeSuggestedFeesDto(const OJson& value) {
  auto fees = std::make_shared<SuggestedFeesDto>();
  fees->gasPrice = shortFee(value, "gasPrice");
  fees->baseFee = shortFee(value, "baseFee");
  fees->maxPriorityFeePerGas = shortFee(value, "maxPriorityFeePerGas");
  fees->maxFeePerGasL = shortFee(value, "maxFeePerGasL");
  fees->maxFeePerGasM = shortFee(value, "maxFeePerGasM");
  fees->maxFeePerGasH = shortFee(value, "maxFeePerGasH");
  fees->eip1559Enabled = boolOrFalse(value, "eip1559Enabled");
  return fees;
}

std::shared_ptr<TransactionPathDto> toTransactionPathDto(const OJson& value) {
  auto path = std::make_shared<TransactionPathDto>();
  // An absent key keeps the type's default, but one that is present with another type throws. The
  // other optional entries read with get behave the same way.
  if (const OJson* v = optional(value, "BridgeName"); v != nullptr)
    path->bridgeName = v->get<std::string>();
  path->fromNetwork = network(value, "From");
  path->toNetwork = network(value, "To");
  path->gasFees = toSuggestedFeesDto(required(value, "GasFees"));
  // Cost and token fees arrive as text and are held as floating point, unlike the amounts below,
  // which stay exact integers.
  path->cost = eth::readFloat(required(value, "Cost").get<std::string>());
  path->tokenFees = eth::readFloat(required(value, "TokenFees").get<std::string>());
  path->bonderFees = stringOrEmpty(optional(value, "BonderFees"));
  // The backend writes amounts in hex. The short form writes the same amounts in decimal, so the
  // two readers cannot stand in for each other.
  path->maxAmountIn = parseHexUInt256(stringOrEmpty(optional(value, "MaxAmountIn")));
  path->amountIn = parseHexUInt256(stringOrEmpty(optional(value, "AmountIn")));
  path->amountOut = parseHexUInt256(stringOrEmpty(optional(value, "AmountOut")));
  if (const OJson* v = optional(value, "EstimatedTime"); v != nullptr)
    path->estimatedTime = v->get<std::int64_t>();
  if (const OJson* v = optional(value, "GasAmount"); v != nullptr)
    path->gasAmount = gasAmountOf(*v);
  if (const OJson* v = optional(value, "AmountInLocked"); v != nullptr)
    path->amountInLocked = v->get<bool>();
  if (const OJson* v = optional(value, "ApprovalRequired"); v != nullptr)
    path->approvalRequired = v->get<bool>();
  path->approvalAmountRequired =
      parseHexUInt256(stringOrEmpty(optional(value, "ApprovalAmountRequired")));
  // Required even when no approval is needed: a leg without this key fails.
  path->approvalGasFees = eth::readFloat(required(value, "ApprovalGasFees").get<std::string>());
  if (const OJson* v = optional(value, "ApprovalContractAddress"); v != nullptr) {
    path->approvalContractAddress = v->get<std::string>();
  }
  return path;
}

// Reads the short form, in which costs are JSON numbers and may be absent, while the networks and
// the fee object must be there.
std::shared_ptr<TransactionPathDto> convertToTransactionPathDto(const OJson& value) {
  auto path = std::make_shared<TransactionPathDto>();
  if (const OJson* v = optional(value, "bridgeName"); v != nullptr)
    path->bridgeName = v->get<std::string>();
  path->fromNetwork = network(value, "fromNetwork");
  path->toNetwork = network(value, "toNetwork");
  // Requires the object itself, though its entries may be missing: an empty one gives zero fees.
  path->gasFees = decodeSuggestedFeesDto(required(value, "gasFees"));
  if (const OJson* v = optional(value, "cost"); v != nullptr) path->cost = v->get<double>();
  if (const OJson* v = optional(value, "tokenFees"); v != nullptr)
    path->tokenFees = v->get<double>();
  if (const OJson* v = optional(value, "bonderFees"); v != nullptr)
    path->bonderFees = v->get<std::string>();
  // Decimal text keeps all 256 bits, which a JSON number read as a double would round above 53
  // bits.
  path->maxAmountIn = decimalOrZero(value, "maxAmountIn");
  path->amountIn = decimalOrZero(value, "amountIn");
  path->amountOut = decimalOrZero(value, "amountOut");
  if (const OJson* v = optional(value, "estimatedTime"); v != nullptr)
    path->estimatedTime = v->get<std::int64_t>();
  if (const OJson* v = optional(value, "gasAmount"); v != nullptr)
    path->gasAmount = gasAmountOf(*v);
  if (const OJson* v = optional(value, "approvalRequired"); v != nullptr)
    path->approvalRequired = v->get<bool>();
  // Absent means 0 here, so a leg without an approval can leave the key out.
  path->approvalAmountRequired = decimalOrZero(value, "approvalAmountRequired");
  if (const OJson* v = optional(value, "approvalGasFees"); v != nullptr)
    path->approvalGasFees = v->get<double>();
  if (const OJson* v = optional(value, "approvalContractAddress"); v != nullptr) {
    path->approvalContractAddress = v->get<std::string>();
  }
  return path;
}

}  // namespace velkor::transaction
