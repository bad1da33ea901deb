#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "velkor_keys/bytes.h"

// BIP-39 seed phrases over the English word list.
namespace velkor::keys {

// The 2048 English words in their published order.
[[nodiscard]] const std::vector<std::string>& englishWordList();
// Index of a word in the list, or -1.
[[nodiscard]] int wordIndex(std::string_view word);

// A new phrase of 12, 15, 18, 21 or 24 words from the system's secure random
// source, words separated by single spaces. Throws KeyError for another count.
[[nodiscard]] std::string generateMnemonic(int wordCount = 12);
// The phrase for given entropy (16, 20, 24, 28 or 32 bytes); throws KeyError.
[[nodiscard]] std::string mnemonicFromEntropy(const Bytes& entropy);

struct MnemonicCheck {
  bool valid = false;
  // Empty when valid; otherwise why not ("invalid word count: 11",
  // "unknown word: foo", "checksum mismatch", ...). Never repeats the phrase.
  std::string reason;
};
// The phrase is read in Unicode NFKD form; words are separated by any run of
// whitespace; leading/trailing space is ignored. Words must be lower-case
// list words; the checksum must hold.
[[nodiscard]] MnemonicCheck validateMnemonic(std::string_view mnemonic);
// The entropy a valid phrase encodes; throws KeyError with the reason.
[[nodiscard]] Bytes mnemonicToEntropy(std::string_view mnemonic);
// The phrase in NFKD form with its words joined by single spaces (what the
// seed is made of). Throws KeyError for text that is not UTF-8.
[[nodiscard]] std::string normalizeMnemonic(std::string_view mnemonic);

using Seed = std::array<std::uint8_t, 64>;
// PBKDF2-HMAC-SHA512, 2048 rounds, salt "mnemonic" + NFKD(passphrase), over
// the normalised phrase. Does not validate the phrase (as BIP-39 says).
// Throws KeyError when the phrase or passphrase is not UTF-8.
[[nodiscard]] Seed seedFromMnemonic(std::string_view mnemonic, std::string_view passphrase = {});

}  // namespace velkor::keys
