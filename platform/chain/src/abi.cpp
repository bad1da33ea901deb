/*
 * Packs contract calls into Ethereum ABI bytes and reads strings back out of returned data. A call
 * is a four-byte selector followed by 32-byte argument words; encodeCall writes static words only,
 * while encodeCallValues goes through encodeArgs, which also places strings, bytes and arrays
 * behind offsets. Decoding checks the offset and the length against the data before using them and
 * answers nullopt when they do not fit.
 */
#include "velkor_chain/abi.h"

#include "velkor_keys/bytes.h"
#include "velkor_keys/hashes.h"

namespace velkor::chain::abi {

std::optional<Address> parseAddress(std::string_view text) {
  if (text.size() != 42 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X'))
    return std::nullopt;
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

std::string eventTopic(std::string_view signature) {
  return keys::toHex0x(keys::keccak256(signature));
}

// Read as a big-endian number, the 20 bytes land at the low end of the word, so toWord puts 12
// zero bytes before them.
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

Value Value::text(std::string_view s) {
  Value v(U256(0));
  v.kind = Kind::Bytes;
  v.bytes.assign(s.begin(), s.end());
  return v;
}

Value Value::array(std::vector<U256> items) {
  Value v(U256(0));
  v.kind = Kind::Words;
  v.words = std::move(items);
  return v;
}

Bytes encodeArgs(const std::vector<Value>& args) {
  Bytes head;
  Bytes tail;
  auto put = [](Bytes& out, const U256& value) {
    const auto w = toWord(value);
    out.insert(out.end(), w.begin(), w.end());
  };
  // Offsets count from the start of the arguments, so the tail begins at headSize. For the word 5
  // and the text "abc" the head holds 5 and 64, and the tail holds the length 3, the three bytes
  // and 29 zeros.
  const std::size_t headSize = args.size() * 32;
  for (const auto& a : args) {
    if (a.kind == Value::Kind::Word) {
      put(head, a.word);
      continue;
    }
    put(head, U256(headSize + tail.size()));
    if (a.kind == Value::Kind::Bytes) {
      put(tail, U256(a.bytes.size()));
      tail.insert(tail.end(), a.bytes.begin(), a.bytes.end());
      // The outer remainder keeps a length that is a multiple of 32, zero included, from gaining a
      // whole word of padding.
      tail.resize(tail.size() + (32 - a.bytes.size() % 32) % 32, 0);
    } else {
      put(tail, U256(a.words.size()));
      for (const auto& w : a.words) put(tail, w);
    }
  }
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

Bytes encodeCallValues(std::string_view signature, const std::vector<Value>& args) {
  const auto sel = selector(signature);
  Bytes out(sel.begin(), sel.end());
  const Bytes body = encodeArgs(args);
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

std::optional<std::string> decodeString(std::span<const std::uint8_t> returned,
                                        std::size_t maxBytes) {
  return decodeStringAt(returned, 0, maxBytes);
}

std::optional<std::string> decodeStringAt(std::span<const std::uint8_t> returned, std::size_t index,
                                          std::size_t maxBytes) {
  // Bounding index first keeps 32 * index + 64 from wrapping. At least 64 bytes are then present,
  // so the subtraction of 32 below cannot underflow.
  if (index > returned.size() / 32 || returned.size() < 32 * index + 64) return std::nullopt;
  const U256 offset = fromBigEndian(returned.subspan(32 * index, 32));
  // Compared at full 256-bit width, so a huge offset is refused before it is narrowed to size_t.
  if (offset > returned.size() - 32) return std::nullopt;
  const auto at = offset.convert_to<std::size_t>();
  const U256 length = fromBigEndian(returned.subspan(at, 32));
  if (length > maxBytes || length > returned.size() - at - 32) return std::nullopt;
  const auto n = length.convert_to<std::size_t>();
  const auto body = returned.subspan(at + 32, n);
  return std::string(body.begin(), body.end());
}

}  // namespace velkor::chain::abi
