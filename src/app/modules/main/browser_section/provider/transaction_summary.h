#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/modules/main/browser_section/provider/page_gate.h"
#include "codecs/uint256.h"

namespace velkor::browser_section {

// What a personal_sign request signs, as the person reads it: its UTF-8 text,
// or its hex when it is not plain printable text (control or direction
// characters could make text read as something else).
struct SignedMessage {
  std::string text;
  bool isText = false;
};
[[nodiscard]] SignedMessage signedMessage(const PageJson& data);

// A token the wallet knows by its contract on the browser's chain.
struct KnownToken {
  std::string symbol;
  std::int64_t decimals = 0;
};
using TokenLookup = std::function<std::optional<KnownToken>(const std::string& contract)>;

// One amount a transaction moves, all digits kept, with its token's symbol.
struct SentAmount {
  std::string amount;
  std::string symbol;
};

// A page's transaction as the person confirms it. For a transfer of a token
// the wallet knows, `to` is the token's receiver and `contract` the token;
// any other call data is shown as it is.
struct TransactionSummary {
  std::string from;
  std::string to;
  std::string contract;
  std::vector<SentAmount> amounts;
  std::string data;
};

// Nothing when the transaction is no object or an address, quantity or the
// data in it does not read ("data" and "input" name the same data).
[[nodiscard]] std::optional<TransactionSummary> summariseTransaction(const PageJson& tx,
                                                                     const TokenLookup& tokens);

// A "0x" quantity of at most 256 bits.
[[nodiscard]] std::optional<codecs::UInt256> hexQuantity(std::string_view text);
[[nodiscard]] std::string hexText(const codecs::UInt256& value);
// units / 10^decimals with every digit.
[[nodiscard]] std::string exactAmount(const codecs::UInt256& units, std::int64_t decimals);

// The most a transaction pays for gas: its gas limit times its price per gas.
struct TransactionFee {
  codecs::UInt256 gas = 0;
  codecs::UInt256 gasPrice = 0;
  [[nodiscard]] codecs::UInt256 wei() const { return gas * gasPrice; }
};
// Limits that keep the fee's product exact and the gas a 64-bit count.
inline constexpr unsigned kMaxGasBits = 64;
inline constexpr unsigned kMaxGasPriceBits = 128;

// The fee in fiat at `price` per ETH, rounded up to the cent ("0.05"); empty
// when the price is not known.
[[nodiscard]] std::string fiatUpToCent(const codecs::UInt256& feeWei, double price);

}  // namespace velkor::browser_section
