#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "velkor_chain/transaction.h"
#include "velkor_chain/u256.h"

// The few contract-call shapes the wallet uses: static arguments only.
namespace velkor::chain::abi {

// "0x" + 40 hex digits in either case.
[[nodiscard]] std::optional<Address> parseAddress(std::string_view text);
// "0x" + 40 lower-case hex digits.
[[nodiscard]] std::string addressHex(const Address& address);
[[nodiscard]] std::array<std::uint8_t, 4> selector(std::string_view signature);
// keccak-256 of an event signature, "0x" + 64 hex (a log's first topic).
[[nodiscard]] std::string eventTopic(std::string_view signature);

// One 32-byte argument word.
struct Word {
  Word(const U256& v) : value(v) {}  // NOLINT: implicit on purpose, for call lists
  Word(const Address& a);            // NOLINT
  U256 value;
};
[[nodiscard]] Bytes encodeCall(std::string_view signature, const std::vector<Word>& args);
// The call data as "0x" hex.
[[nodiscard]] std::string callHex(std::string_view signature, const std::vector<Word>& args);

}  // namespace velkor::chain::abi
