/*
 * Converts secp256k1 public keys between hex and a short "z" text form, and supplies the base58
 * and base58check coding. Compressing goes from hex to the 33-byte key, puts the codec bytes in
 * front and encodes the result; decompressing undoes these steps and checks each one. The "z" form
 * has no checksum, so its checks are the length, the codec bytes and the curve point.
 */
#include "velkor_keys/chat_key.h"

#include <array>

#include "velkor_keys/errors.h"
#include "velkor_keys/hashes.h"
#include "velkor_keys/public_key.h"

namespace velkor::keys {

namespace {

constexpr char kAlphabet[] = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz";
constexpr std::uint8_t kCodec[] = {0xe7, 0x01};

int alphabetIndex(char c) {
  for (int i = 0; i < 58; ++i) {
    if (kAlphabet[i] == c) return i;
  }
  return -1;
}

// First four bytes of a double SHA-256, the base58check checksum.
std::array<std::uint8_t, 4> checksum(std::span<const std::uint8_t> data) {
  const auto once = sha256(data);
  const auto twice = sha256(once);
  return {twice[0], twice[1], twice[2], twice[3]};
}

}  // namespace

std::string base58Encode(std::span<const std::uint8_t> data) {
  // Leading zero bytes add nothing to the number's value, so they are counted here and written as
  // one "1" each.
  std::size_t zeros = 0;
  while (zeros < data.size() && data[zeros] == 0) ++zeros;
  // Little-endian base-58 digits of the big number.
  std::vector<std::uint8_t> digits;
  // A byte needs about 1.37 base-58 digits, so 138/100 leaves enough room.
  digits.reserve(data.size() * 138 / 100 + 1);
  for (std::size_t i = zeros; i < data.size(); ++i) {
    int carry = data[i];
    for (auto& d : digits) {
      // Multiplies the number so far by 256 and adds the next byte. For 01 00 the digits go from
      // {1} to {24, 4}, since 256 = 4 * 58 + 24, and the text is "5R".
      carry += d * 256;
      d = static_cast<std::uint8_t>(carry % 58);
      carry /= 58;
    }
    while (carry > 0) {
      digits.push_back(static_cast<std::uint8_t>(carry % 58));
      carry /= 58;
    }
  }
  std::string out(zeros, '1');
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) out.push_back(kAlphabet[*it]);
  return out;
}

std::optional<Bytes> base58Decode(std::string_view text) {
  std::size_t ones = 0;
  while (ones < text.size() && text[ones] == '1') ++ones;
  std::vector<std::uint8_t> bytes;  // little-endian
  for (std::size_t i = ones; i < text.size(); ++i) {
    int carry = alphabetIndex(text[i]);
    if (carry < 0) return std::nullopt;
    for (auto& b : bytes) {
      // The reverse step, times 58 plus the next digit: "5R" gives 4, then 4 * 58 + 24 = 256,
      // stored as {0, 1} and returned as 01 00.
      carry += b * 58;
      b = static_cast<std::uint8_t>(carry & 0xff);
      carry >>= 8;
    }
    while (carry > 0) {
      bytes.push_back(static_cast<std::uint8_t>(carry & 0xff));
      carry >>= 8;
    }
  }
  Bytes out(ones, 0);
  out.insert(out.end(), bytes.rbegin(), bytes.rend());
  return out;
}

std::string base58CheckEncode(std::span<const std::uint8_t> data) {
  Bytes full(data.begin(), data.end());
  const auto sum = checksum(data);
  full.insert(full.end(), sum.begin(), sum.end());
  std::string out = base58Encode(full);
  wipe(full);
  return out;
}

std::optional<Bytes> base58CheckDecode(std::string_view text) {
  auto full = base58Decode(text);
  // With fewer than four bytes there is no checksum to split off, and full->end() - 4 would point
  // before the start.
  if (!full || full->size() < 4) return std::nullopt;
  Bytes data(full->begin(), full->end() - 4);
  const auto sum = checksum(data);
  if (!std::equal(sum.begin(), sum.end(), full->end() - 4)) return std::nullopt;
  return data;
}

std::string compressChatKey(std::string_view publicKeyHex) {
  // The hex may hold the 33-byte or the 65-byte form, as compressPublicKey takes both.
  const auto raw = fromHex(publicKeyHex);
  if (!raw) throw KeyError("public key is not hex");
  const Bytes compressed = compressPublicKey(*raw);
  Bytes data(std::begin(kCodec), std::end(kCodec));
  data.insert(data.end(), compressed.begin(), compressed.end());
  std::string key = "z";
  key += base58Encode(data);
  return key;
}

std::string decompressChatKey(std::string_view chatKey) {
  if (chatKey.empty() || chatKey[0] != 'z')
    throw KeyError("compressed key must use base58btc (\"z\")");
  const auto data = base58Decode(chatKey.substr(1));
  if (!data) throw KeyError("compressed key is not base58");
  // 35 is the two codec bytes plus a 33-byte compressed key, so an uncompressed key in this form
  // is refused.
  if (data->size() != 35 || (*data)[0] != kCodec[0] || (*data)[1] != kCodec[1]) {
    throw KeyError("compressed key is not a secp256k1 public key");
  }
  return toHex0x(decompressPublicKey(std::span(*data).subspan(2)));
}

bool isCompressedChatKey(std::string_view text) {
  // Runs the whole decoding, so a text with the right shape whose bytes are not a curve point
  // gives false.
  try {
    (void)decompressChatKey(text);
    return true;
  } catch (const KeyError&) {
    return false;
  }
}

}  // namespace velkor::keys
