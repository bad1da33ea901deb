#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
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

// One 32-byte argument word; made implicitly, so that a call lists its
// arguments as they are.
struct Word {
  Word(const U256& v) : value(v) {}
  Word(const Address& a);
  U256 value;
};
[[nodiscard]] Bytes encodeCall(std::string_view signature, const std::vector<Word>& args);
// The call data as "0x" hex.
[[nodiscard]] std::string callHex(std::string_view signature, const std::vector<Word>& args);

// An argument of any shape our contracts take: a static word, a string or
// bytes, or a dynamic array of words (address[], uint256[]). Made
// implicitly from a word's types, as Word is.
struct Value {
  Value(const U256& v) : word(v) {}
  Value(const Address& a) : word(Word(a).value) {}
  Value(bool b) : word(b ? 1 : 0) {}
  [[nodiscard]] static Value text(std::string_view s);
  [[nodiscard]] static Value array(std::vector<U256> items);
  enum class Kind { Word, Bytes, Words };
  Kind kind = Kind::Word;
  U256 word;
  Bytes bytes;
  std::vector<U256> words;
};
// The arguments alone (head and tail), as constructor arguments follow code.
[[nodiscard]] Bytes encodeArgs(const std::vector<Value>& args);
[[nodiscard]] Bytes encodeCallValues(std::string_view signature, const std::vector<Value>& args);

// A returned `string` (or `bytes`): nullopt when the data is not one, or its
// length passes maxBytes.
[[nodiscard]] std::optional<std::string> decodeString(std::span<const std::uint8_t> returned,
                                                      std::size_t maxBytes);
// The string (or bytes) that is member `index` of a returned tuple.
[[nodiscard]] std::optional<std::string> decodeStringAt(std::span<const std::uint8_t> returned,
                                                        std::size_t index, std::size_t maxBytes);

}  // namespace velkor::chain::abi
