/*
 * Turns what a page asks to have signed or sent into text and amounts for the person to confirm.
 * The main path reads a transaction's members with small helpers in which an empty optional means
 * unreadable, so one bad member refuses the whole transaction, while a missing optional one
 * becomes an empty string. It then recognises a plain token transfer by its call data and asks the
 * given lookup for the token. The functions keep no state and can be called in any order.
 */
#include "app/modules/main/browser_section/provider/transaction_summary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "codecs/wallet/token_amount.h"

namespace velkor::browser_section {

namespace {

// transfer(address,uint256)
constexpr std::string_view kTransferSelector = "a9059cbb";
// Hex digits in one 32-byte word of call data; hexQuantity also uses it as the widest 256-bit
// quantity.
constexpr std::size_t kWordDigits = 64;

// Also true for empty text, so a caller that needs digits must check the length itself.
bool isHexDigits(std::string_view text) {
  return text.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
}

std::string lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// Three outcomes: nothing when the member does not read, an empty string when an optional one is
// absent, null or empty, else the address in the letter case the page gave. The length 42 is "0x"
// and 40 hex digits.
std::optional<std::string> address(const PageJson& tx, const char* name, bool required) {
  const auto it = tx.find(name);
  if (it == tx.end() || it->is_null()) {
    return required ? std::nullopt : std::optional<std::string>(std::string());
  }
  if (!it->is_string()) return std::nullopt;
  const std::string text = it->get<std::string>();
  if (text.empty() && !required) return text;
  if (text.size() != 42 || text.rfind("0x", 0) != 0 || !isHexDigits(text.substr(2))) {
    return std::nullopt;
  }
  return text;
}

std::optional<std::string> textMember(const PageJson& tx, const char* name) {
  const auto it = tx.find(name);
  if (it == tx.end() || it->is_null()) return std::string();
  return it->is_string() ? std::optional<std::string>(it->get<std::string>()) : std::nullopt;
}

// The bytes of a UTF-8 sequence starting with `lead`, or 0 for a byte no
// sequence starts with.
int sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xc2 && lead <= 0xdf) return 2;
  if (lead >= 0xe0 && lead <= 0xef) return 3;
  if (lead >= 0xf0 && lead <= 0xf4) return 4;
  return 0;
}

// UTF-8 whose characters a person reads as they are: no control characters
// except tab and line breaks, no direction overrides or isolates.
bool isPlainText(std::string_view text) {
  // Decodes one character per pass, since the refused ranges are code points, not bytes. The bytes
  // e2 80 ae give 2, then 0x80, then 0x202e, a direction override, so the text is refused. Empty
  // text passes.
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = sequenceLength(lead);
    if (length == 0 || i + length > text.size()) return false;
    // The shift leaves the lead byte's payload bits: mask 0x1f for two bytes, 0x0f for three, 0x07
    // for four.
    std::uint32_t code = length == 1 ? lead : lead & (0x7f >> length);
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xc0) != 0x80) return false;
      code = (code << 6) | (next & 0x3f);
    }
    // Two-byte overlong forms need no test here because sequenceLength already refuses the leads
    // c0 and c1.
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    if (overlong || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return false;
    if ((code < 0x20 && code != '\t' && code != '\n' && code != '\r') ||
        (code >= 0x7f && code < 0xa0) || (code >= 0x202a && code <= 0x202e) ||
        (code >= 0x2066 && code <= 0x2069) || code == 0x200e || code == 0x200f) {
      return false;
    }
    i += static_cast<std::size_t>(length);
  }
  return true;
}

std::optional<std::string> hexBytes(std::string_view hex) {
  // This check must come before the loop: std::stoi throws on a pair without hex digits.
  if (hex.size() % 2 != 0 || !isHexDigits(hex)) return std::nullopt;
  std::string bytes;
  bytes.reserve(hex.size() / 2);
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    bytes.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  }
  return bytes;
}

}  // namespace

SignedMessage signedMessage(const PageJson& data) {
  // A value that is not a string is shown as its JSON, with isText left false. The replace handler
  // matters because dump otherwise throws on invalid UTF-8.
  if (!data.is_string()) return {data.dump(-1, ' ', false, PageJson::error_handler_t::replace)};
  const std::string text = data.get<std::string>();
  if (text.rfind("0x", 0) != 0) return {text, isPlainText(text)};
  const auto bytes = hexBytes(std::string_view(text).substr(2));
  // Hex is shown decoded only if all its bytes form plain text: "0x6869" becomes "hi", while
  // "0xff" stays as given.
  if (bytes && isPlainText(*bytes)) return {*bytes, true};
  return {text, false};
}

std::optional<codecs::UInt256> hexQuantity(std::string_view text) {
  // At least one digit is needed, so "0x" alone is not zero. Leading zeros are accepted up to 64
  // digits in all.
  if (text.size() < 3 || text.size() > 2 + kWordDigits || text.substr(0, 2) != "0x" ||
      !isHexDigits(text.substr(2))) {
    return std::nullopt;
  }
  return codecs::UInt256("0x" + std::string(text.substr(2)));
}

std::string hexText(const codecs::UInt256& value) {
  std::string digits;
  codecs::UInt256 rest = value;
  // The body runs once even for zero, giving "0x0"; 26 gives "a", then "1a", so "0x1a".
  do {
    digits.insert(digits.begin(), "0123456789abcdef"[static_cast<unsigned>(rest & 0xf)]);
    rest >>= 4;
  } while (rest != 0);
  return "0x" + digits;
}

std::string exactAmount(const codecs::UInt256& units, std::int64_t decimals) {
  // Clamped while still signed: a negative count cast directly would become a huge scale.
  const auto scale = static_cast<std::uint32_t>(
      std::clamp<std::int64_t>(decimals, 0, wallet_account::kMaxAmountScale));
  return wallet_account::toText({units, scale});
}

std::optional<TransactionSummary> summariseTransaction(const PageJson& tx,
                                                       const TokenLookup& tokens) {
  if (!tx.is_object()) return std::nullopt;
  const auto from = address(tx, "from", true);
  const auto to = address(tx, "to", false);
  const auto valueText = textMember(tx, "value");
  // Libraries name the call data "data" or "input"; two that differ do not read.
  const auto dataText = textMember(tx, "data");
  const auto inputText = textMember(tx, "input");
  if (!from || !to || !valueText || !dataText || !inputText) return std::nullopt;
  // Compared without regard to case, since the case of hex digits does not change the bytes they
  // stand for.
  if (!dataText->empty() && !inputText->empty() && lowered(*dataText) != lowered(*inputText)) {
    return std::nullopt;
  }
  const std::string& given = dataText->empty() ? *inputText : *dataText;
  codecs::UInt256 value = 0;
  if (!valueText->empty()) {
    const auto read = hexQuantity(*valueText);
    if (!read) return std::nullopt;
    value = *read;
  }
  std::string data = given == "0x" ? std::string() : given;
  if (!data.empty() && (data.rfind("0x", 0) != 0 || !hexBytes(data.substr(2)))) {
    return std::nullopt;
  }

  TransactionSummary summary{*from, *to, {}, {}, data};
  const std::string call = lowered(data.empty() ? std::string() : data.substr(2));
  // The whole layout must match: 8 selector digits, 24 zeros, 40 digits of receiver and 64 of
  // amount, 136 in all. Longer, shorter or differently padded data is no transfer here and stays
  // visible in the summary.
  const bool isTransfer = call.size() == kTransferSelector.size() + 2 * kWordDigits &&
                          call.starts_with(kTransferSelector) &&
                          call.substr(kTransferSelector.size(), 24) == std::string(24, '0');
  const auto token = isTransfer && !to->empty() ? tokens(lowered(*to)) : std::nullopt;
  if (token) {
    // From here the transaction's own target is the token, and the person's receiver comes from
    // the call data. The data is cleared because receiver and amount now say all it held.
    summary.contract = *to;
    summary.to = "0x" + call.substr(kTransferSelector.size() + 24, 40);
    const auto units = hexQuantity("0x" + call.substr(kTransferSelector.size() + kWordDigits));
    summary.amounts.push_back({exactAmount(units.value_or(0), token->decimals), token->symbol});
    summary.data.clear();
  }
  // A token transfer that also carries ETH lists both amounts; without a token the ETH amount is
  // listed even when it is zero.
  if (!token || value != 0) summary.amounts.push_back({exactAmount(value, 18), "ETH"});
  return summary;
}

std::string fiatUpToCent(const codecs::UInt256& feeWei, double price) {
  if (!(price > 0.0) || !std::isfinite(price)) return {};
  const double eth = wallet_account::toDouble({feeWei, 18});
  // A product of doubles a hair off a whole cent is that cent; anything more
  // rounds up.
  const double cents = eth * price * 100.0;
  // The tolerance is relative, one part in 10^9. 4.23 cents is too far from 4 and rounds up to
  // "0.05"; a fee of 0.0001 cents gives "0.01", and only a zero fee gives "0.00".
  const double nearest = std::round(cents);
  const double rounded =
      std::fabs(cents - nearest) <= 1e-9 * std::fabs(cents) ? nearest : std::ceil(cents);
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", rounded / 100.0 + 0.0);
  return text;
}

}  // namespace velkor::browser_section
