/*
 * Creates, checks and decodes BIP-39 phrases and stretches them into seeds. Entropy and its
 * checksum bits are cut into 11-bit word indexes, and decoding joins them again and recomputes the
 * checksum. Checking and decoding share one path that reports problems as text, which one caller
 * returns and the other throws. The seed is made from the normalised phrase text, not from the
 * entropy, and does not depend on that check.
 */
#include "velkor_keys/mnemonic.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>

#include "nfkd.h"
#include "velkor_keys/errors.h"
#include "velkor_keys/hashes.h"

namespace velkor::keys {

namespace detail {
extern const std::array<std::string_view, 2048> kBip39English;
}

namespace {

// The returned views point into the given text, which must outlive them and must not be wiped
// while they are in use.
std::vector<std::string_view> splitWords(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  const auto isSpace = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
  };
  while (i < text.size()) {
    while (i < text.size() && isSpace(text[i])) ++i;
    const std::size_t start = i;
    while (i < text.size() && !isSpace(text[i])) ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

bool isValidWordCount(std::size_t n) { return n >= 12 && n <= 24 && n % 3 == 0; }

// An empty error means success; on failure the entropy is empty.
struct Decoded {
  Bytes entropy;
  std::string error;
};

Decoded decodeNormalized(std::string_view normalized) {
  Decoded d;
  const auto words = splitWords(normalized);
  if (!isValidWordCount(words.size())) {
    d.error =
        "invalid word count: " + std::to_string(words.size()) + " (expected 12, 15, 18, 21 or 24)";
    return d;
  }
  std::vector<int> indexes;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const int idx = wordIndex(words[i]);
    if (idx < 0) {
      // Gives the position, counted from 1, and not the word itself, so the message reveals no
      // part of the phrase.
      d.error = "word " + std::to_string(i + 1) + " is not in the word list";
      return d;
    }
    indexes.push_back(idx);
  }
  const std::size_t totalBits = words.size() * 11;
  // One bit in 33 is checksum: 12 words give 132 bits, 128 of entropy and 4 of checksum; 24 words
  // give 264, split into 256 and 8.
  const std::size_t checksumBits = totalBits / 33;
  const std::size_t entropyBits = totalBits - checksumBits;
  Bytes bits((totalBits + 7) / 8, 0);
  std::size_t pos = 0;
  for (int idx : indexes) {
    // Writes each index with its high bit first. Words do not line up with bytes: the second one
    // fills bits 11 to 21, from the middle of byte 1 into byte 2.
    for (int b = 10; b >= 0; --b, ++pos) {
      if ((idx >> b) & 1) bits[pos / 8] |= static_cast<std::uint8_t>(0x80u >> (pos % 8));
    }
  }
  // The allowed word counts make entropyBits a multiple of 32, so the division is exact.
  Bytes entropy(bits.begin(), bits.begin() + static_cast<std::ptrdiff_t>(entropyBits / 8));
  const auto hash = sha256(entropy);
  for (std::size_t i = 0; i < checksumBits; ++i) {
    // The checksum sits right after the entropy and must equal the leading bits of its SHA-256.
    const std::size_t p = entropyBits + i;
    const bool expected = (hash[i / 8] >> (7 - i % 8)) & 1;
    const bool actual = (bits[p / 8] >> (7 - p % 8)) & 1;
    if (expected != actual) {
      wipe(entropy);
      wipe(bits);
      d.error = "checksum mismatch";
      return d;
    }
  }
  wipe(bits);
  d.entropy = std::move(entropy);
  return d;
}

Decoded decode(std::string_view mnemonic) {
  std::string normalized;
  try {
    normalized = detail::nfkd(mnemonic);
  } catch (const KeyError& e) {
    return {{}, e.what()};
  }
  Decoded d = decodeNormalized(normalized);
  // The result holds no views into this text, so it can be cleared here.
  wipe(normalized);
  return d;
}

}  // namespace

const std::vector<std::string>& englishWordList() {
  static const std::vector<std::string> list(detail::kBip39English.begin(),
                                             detail::kBip39English.end());
  return list;
}

int wordIndex(std::string_view word) {
  // The list is in byte order (the build checks it), so a binary search finds
  // a word without building a lookup table on first use.
  const auto& list = detail::kBip39English;
  const auto it = std::lower_bound(list.begin(), list.end(), word);
  // lower_bound gives the first entry not less than the word, which for an unknown word is a
  // different entry or the end, so equality has to be checked.
  return it != list.end() && *it == word ? static_cast<int>(it - list.begin()) : -1;
}

std::string mnemonicFromEntropy(const Bytes& entropy) {
  const std::size_t n = entropy.size();
  if (n < 16 || n > 32 || n % 4 != 0) throw KeyError("entropy must be 16, 20, 24, 28 or 32 bytes");
  const auto hash = sha256(entropy);
  const std::size_t entropyBits = n * 8;
  const std::size_t checksumBits = entropyBits / 32;
  // Reads the entropy and its hash as one bit string. With 16 bytes of entropy, position 127 is
  // the last entropy bit and 128 the top bit of hash[0].
  const auto bitAt = [&](std::size_t p) -> int {
    if (p < entropyBits) return (entropy[p / 8] >> (7 - p % 8)) & 1;
    p -= entropyBits;
    return (hash[p / 8] >> (7 - p % 8)) & 1;
  };
  // Always exact: 16 bytes give (128 + 4) / 11 = 12 words, 32 bytes give (256 + 8) / 11 = 24.
  const std::size_t wordCount = (entropyBits + checksumBits) / 11;
  std::string out;
  for (std::size_t w = 0; w < wordCount; ++w) {
    int idx = 0;
    for (std::size_t b = 0; b < 11; ++b) idx = (idx << 1) | bitAt(w * 11 + b);
    if (w > 0) out.push_back(' ');
    out.append(detail::kBip39English[static_cast<std::size_t>(idx)]);
  }
  return out;
}

std::string generateMnemonic(int wordCount) {
  if (wordCount < 12 || wordCount > 24 || wordCount % 3 != 0) {
    throw KeyError("invalid seed phrase length: " + std::to_string(wordCount) +
                   " (expected 12, 15, 18, 21 or 24)");
  }
  // Multiplying before dividing keeps this exact: 12 words need 16 bytes, 15 need 20 and 24 need
  // 32.
  Bytes entropy(static_cast<std::size_t>(wordCount) * 4 / 3, 0);
  if (RAND_bytes(entropy.data(), static_cast<int>(entropy.size())) != 1)
    throw KeyError("no secure random source");
  std::string phrase = mnemonicFromEntropy(entropy);
  wipe(entropy);
  return phrase;
}

MnemonicCheck validateMnemonic(std::string_view mnemonic) {
  auto d = decode(mnemonic);
  // The caller just wants a verdict, so the decoded secret is cleared at once.
  wipe(d.entropy);
  if (!d.error.empty()) return {false, d.error};
  return {true, {}};
}

Bytes mnemonicToEntropy(std::string_view mnemonic) {
  auto d = decode(mnemonic);
  if (!d.error.empty()) throw KeyError(d.error);
  return std::move(d.entropy);
}

std::string normalizeMnemonic(std::string_view mnemonic) {
  // NFKD first: it also turns wide spaces into plain ones, which then split.
  std::string normalized = detail::nfkd(mnemonic);
  std::string out;
  for (auto w : splitWords(normalized)) {
    if (!out.empty()) out.push_back(' ');
    out.append(w);
  }
  // The words are views into this buffer, so it may be cleared only after they have been copied
  // out.
  wipe(normalized);
  return out;
}

Seed seedFromMnemonic(std::string_view mnemonic, std::string_view passphrase) {
  std::string phrase = normalizeMnemonic(mnemonic);
  std::string salt = "mnemonic";
  std::string normalizedPassphrase = detail::nfkd(passphrase);
  // With an empty passphrase the salt is just "mnemonic".
  salt.append(normalizedPassphrase);
  wipe(normalizedPassphrase);
  Seed seed{};
  const int ok = PKCS5_PBKDF2_HMAC(phrase.data(), static_cast<int>(phrase.size()),
                                   reinterpret_cast<const unsigned char*>(salt.data()),
                                   static_cast<int>(salt.size()), 2048, EVP_sha512(),
                                   static_cast<int>(seed.size()), seed.data());
  // Cleared before the result is checked, so a failure leaves no secret text behind either.
  wipe(phrase);
  wipe(salt);
  if (ok != 1) throw KeyError("seed derivation failed");
  return seed;
}

}  // namespace velkor::keys
