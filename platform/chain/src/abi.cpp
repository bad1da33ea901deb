#include "velkor_chain/abi.h"

#include "velkor_keys/bytes.h"
#include "velkor_keys/hashes.h"

namespace velkor::chain::abi {

std::optional<Address> parseAddress(std::string_view text) {
  if (text.size() != 42 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X')) return std::nullopt;
  const auto bytes = keys::fromHex(text);
  if (!bytes || bytes->size() != 20) return std::nullopt;
  Address a{};
  std::copy(bytes->begin(), bytes->end(), a.begin());
  return a;
}

std::string addressHex(const Address& address) { return keys::toHex0x(address); }

std::array<std::uint8_t, 4> selector(std::string_view signature) {
  const auto h = keys::keccak256(signature);
  return {h[0], h[1], h[2], h[3]};
}

std::string eventTopic(std::string_view signature) { return keys::toHex0x(keys::keccak256(signature)); }

Word::Word(const Address& a) : value(fromBigEndian(a)) {}

Bytes encodeCall(std::string_view signature, const std::vector<Word>& args) {
  const auto sel = selector(signature);
  Bytes out(sel.begin(), sel.end());
  for (const auto& w : args) {
    const auto word = toWord(w.value);
    out.insert(out.end(), word.begin(), word.end());
  }
  return out;
}

std::string callHex(std::string_view signature, const std::vector<Word>& args) {
  return keys::toHex0x(encodeCall(signature, args));
}

}  // namespace velkor::chain::abi
