/*
 * Derives an alias, emoji, colour segments and a colour id from a chat key, and turns a key's text
 * forms into raw bytes. Each trait hashes a purpose word together with the key bytes and reads
 * single bytes of that hash as table indexes or small numbers, so nothing is stored and equal key
 * bytes give equal results. Callers should pass the form parsePublicKey returns, since another
 * encoding of the same key hashes differently. isAlias checks text against the same word tables
 * that alias draws from.
 */
#include "identity.h"

#include <array>
#include <sstream>

#include "velkor_keys/chat_key.h"
#include "velkor_keys/errors.h"
#include "velkor_keys/hashes.h"
#include "velkor_keys/public_key.h"

namespace velkor::standin::identity {

namespace {

// Order and size are part of the result: moving an entry renames existing keys. 64 divides 256, so
// a hash byte modulo 64 picks each entry equally often. No word holds a space, which isAlias
// relies on when it splits.
constexpr std::array<std::string_view, 64> kAdjectives = {
    "Able",     "Agile",  "Amber",  "Ample",    "Aqua",   "Azure",   "Bold",   "Brave",
    "Bright",   "Brisk",  "Calm",   "Clever",   "Coral",  "Cosmic",  "Crisp",  "Curious",
    "Dapper",   "Daring", "Dusky",  "Eager",    "Early",  "Elegant", "Fancy",  "Fast",
    "Fearless", "Gentle", "Gifted", "Glad",     "Golden", "Grand",   "Happy",  "Hardy",
    "Honest",   "Humble", "Jolly",  "Keen",     "Kind",   "Lively",  "Lucky",  "Mellow",
    "Merry",    "Mighty", "Modest", "Noble",    "Nimble", "Polite",  "Proud",  "Quick",
    "Quiet",    "Rapid",  "Rosy",   "Royal",    "Rustic", "Shiny",   "Silent", "Smart",
    "Sunny",    "Swift",  "Tidy",   "Tranquil", "Vivid",  "Warm",    "Wise",   "Zesty",
};

constexpr std::array<std::string_view, 64> kAnimals = {
    "Albatross", "Alpaca",  "Antelope", "Badger",   "Beaver", "Bison",   "Bobcat",   "Buffalo",
    "Camel",     "Caribou", "Cheetah",  "Chipmunk", "Cougar", "Coyote",  "Crane",    "Dingo",
    "Dolphin",   "Eagle",   "Egret",    "Falcon",   "Ferret", "Finch",   "Flamingo", "Gazelle",
    "Gecko",     "Gibbon",  "Heron",    "Hedgehog", "Ibex",   "Impala",  "Jaguar",   "Kestrel",
    "Kiwi",      "Koala",   "Lemur",    "Leopard",  "Lynx",   "Macaw",   "Marmot",   "Meerkat",
    "Mongoose",  "Moose",   "Narwhal",  "Ocelot",   "Okapi",  "Orca",    "Osprey",   "Otter",
    "Panda",     "Pelican", "Penguin",  "Puffin",   "Quail",  "Raccoon", "Raven",    "Robin",
    "Salmon",    "Seal",    "Sparrow",  "Swan",     "Tapir",  "Toucan",  "Walrus",   "Zebra",
};

constexpr std::array<std::string_view, 64> kEmoji = {
    "😀",    "😎", "🤖", "👻", "🐶", "🐱", "🦊", "🐻",    "🐼", "🐨",    "🐯", "🦁", "🐮",
    "🐷",    "🐸", "🐵",    "🐔", "🐧", "🐦", "🦉", "🦄", "🐝", "🦋", "🐢", "🐍",    "🐙",
    "🦀", "🐠", "🐬",    "🐳", "🌵", "🌲", "🌻",    "🌹",    "🍀", "🍁",    "🍄", "🌍",    "🌙",
    "⭐",    "🔥", "🌈",    "⚡", "❄", "🍎", "🍋",    "🍉",    "🍇", "🍓",    "🍒", "🥑", "🌽",
    "🍕",    "🍩", "⚽",    "🏀", "🎲", "🎸", "🎺",    "🚀",    "🚲", "⛵",    "🎈", "🔑",
};

// The purpose goes in front of the key, so each trait reads its own hash of the same key. Changing
// a purpose word changes that trait for every key.
keys::Hash256 digest(const keys::Bytes& key, std::string_view purpose) {
  keys::Bytes data(purpose.begin(), purpose.end());
  data.insert(data.end(), key.begin(), key.end());
  return keys::keccak256(data);
}

template <std::size_t N>
int indexOf(const std::array<std::string_view, N>& list, std::string_view word) {
  for (std::size_t i = 0; i < N; ++i) {
    if (list[i] == word) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

std::optional<keys::Bytes> parsePublicKey(std::string_view text) {
  try {
    if (!text.empty() && text[0] == 'z') {
      return keys::fromHex(keys::decompressChatKey(text));
    }
    // Hex without a 0x or 0X prefix is refused here, before any decoding.
    if (text.size() < 2 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X'))
      return std::nullopt;
    const auto raw = keys::fromHex(text);
    if (!raw) return std::nullopt;
    return keys::decompressPublicKey(*raw);
  } catch (const keys::KeyError&) {
    // A key the library rejects looks the same to the caller as malformed text.
    return std::nullopt;
  }
}

std::string alias(const keys::Bytes& key) {
  const auto h = digest(key, "alias");
  return std::string(kAdjectives[h[0] % 64]) + " " + std::string(kAdjectives[h[1] % 64]) + " " +
         std::string(kAnimals[h[2] % 64]);
}

// Splits at each single space, so a doubled, leading or trailing space yields an empty word: "Able
// Agile Panda " gives four words and fails. Matching is case-sensitive.
bool isAlias(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t start = 0;
  while (start <= text.size()) {
    const auto end = text.find(' ', start);
    words.push_back(
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return words.size() == 3 && indexOf(kAdjectives, words[0]) >= 0 &&
         indexOf(kAdjectives, words[1]) >= 0 && indexOf(kAnimals, words[2]) >= 0;
}

std::vector<std::string> emojiHash(const keys::Bytes& key) {
  const auto h = digest(key, "emoji");
  std::vector<std::string> out;
  for (int i = 0; i < 14; ++i) out.emplace_back(kEmoji[h[static_cast<std::size_t>(i)] % 64]);
  return out;
}

std::vector<std::pair<int, int>> colorHash(const keys::Bytes& key) {
  const auto h = digest(key, "color-hash");
  std::vector<std::pair<int, int>> out;
  // Five to eleven segments, each using two bytes after h[0]. The eleventh reads h[21] and h[22],
  // inside the 32-byte hash; a wider range must stay within it.
  const int segments = 5 + h[0] % 7;
  // -1 equals no colour, so the first segment keeps its own.
  int previous = -1;
  for (int i = 0; i < segments; ++i) {
    const int length = 1 + h[static_cast<std::size_t>(1 + 2 * i)] % 5;
    int color = h[static_cast<std::size_t>(2 + 2 * i)] % 32;
    // Neighbouring segments never share a colour, or they would read as one.
    if (color == previous) color = (color + 1) % 32;
    out.emplace_back(length, color);
    // Keeps the shifted colour, so the next segment is compared with what is shown: 31, 31, 0 from
    // the hash come out as 31, 0, 1.
    previous = color;
  }
  return out;
}

int colorId(const keys::Bytes& key) { return digest(key, "color-id")[0] % 12; }

}  // namespace velkor::standin::identity
