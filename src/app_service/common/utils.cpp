/*
 * Text helpers that share no state beyond a logger and a link pattern compiled once. Address
 * checksumming hashes the lower-cased digits and lets the digest choose the case of each letter.
 * Phrase generation has two overloads: the timed one only computes a seed, and the seeded one does
 * the drawing.
 */
#include "app_service/common/utils.h"

#include <chrono>
#include <random>

#include "app_service/common/pcre_regex.h"
#include "app_service/common/signing_words.h"
#include "backend/keccak.h"
#include "logging/cut_for_log.h"
#include "logging/logger.h"

namespace velkor::common {
namespace {

const logging::Logger log{"rpc"};

constexpr std::string_view kDefaultDerivationTree = "m/44'/60'/0'/0/";

// The first bracket expression ends at the first "]", so it is one character
// class repeated: a scheme is optional and hyphens are refused before the dot.
constexpr std::string_view kLinkPattern =
    R"re([(http(s)?):\/\/(www\.)?a-zA-Z0-9@:%._\+~#=]{2,256}\.[a-z]{2,6}\b([-a-zA-Z0-9@:%_\+.~#?&//=]*))re";

}  // namespace

std::string hashedPasswordToUpperCase(std::string_view hashedPassword) {
  std::string out = "0x";
  // Two characters or fewer leave nothing after the prefix, so the result is a bare "0x";
  // otherwise "0xab1f" becomes "0xAB1F".
  if (hashedPassword.size() <= 2) {
    return out;
  }
  for (char c : hashedPassword.substr(2)) {
    out.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
  }
  return out;
}

std::string checksumAddress(std::string_view address) {
  if (address.size() != 42 || !address.starts_with("0x") ||
      address.find_first_not_of("0123456789abcdefABCDEF", 2) != std::string_view::npos) {
    return std::string(address);
  }
  std::string lower(address.substr(2));
  for (char& c : lower) {
    if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
  }
  // The digest covers the 40 lower-case digits as text, without "0x", so the case of the input
  // cannot change the result.
  const auto hash = backend::keccak256(lower);
  std::string out = "0x";
  for (std::size_t i = 0; i < lower.size(); ++i) {
    // Each digest byte serves two digits: an even i takes the high half, an odd i the low half, so
    // i = 5 reads the low half of hash[2].
    const unsigned nibble = (i % 2 == 0 ? hash[i / 2] >> 4 : hash[i / 2]) & 0xfu;
    const char c = lower[i];
    out.push_back(c >= 'a' && nibble >= 8 ? static_cast<char>(c - 'a' + 'A') : c);
  }
  return out;
}

std::string contractUniqueKey(std::int64_t chainId, std::string_view contractAddress) {
  std::string key = std::to_string(chainId);
  key += '_';
  key += contractAddress;
  return key;
}

bool isPathOutOfTheDefaultVelkorDerivationTree(std::string_view path) {
  // The prefix already holds three quotes and five slashes, so the exact counts refuse anything
  // deeper or hardened: "m/44'/60'/0'/0/3" is inside, while "m/44'/60'/0'/0/3/1" has six slashes
  // and is outside.
  const bool inside = path.starts_with(kDefaultDerivationTree) &&
                      std::count(path.begin(), path.end(), '\'') == 3 &&
                      std::count(path.begin(), path.end(), '/') == 5;
  return !inside;
}

std::string generateSigningPhrase(int wordCount) {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(now);
  const auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(now - seconds);
  // Whole seconds and the remainder are joined into one number: 5 s and 7 ns give 5000000007.
  const auto seed = static_cast<std::uint64_t>(seconds.count()) * 1'000'000'000ULL +
                    static_cast<std::uint64_t>(nanos.count());
  return generateSigningPhrase(wordCount, seed);
}

std::string generateSigningPhrase(int wordCount, std::uint64_t seed) {
  std::string phrase;
  if (wordCount <= 0) {
    return phrase;
  }
  const auto words = signingWords();
  std::mt19937_64 generator(seed);
  // Both bounds are inclusive, hence the minus one. Draws are independent, so a word may occur
  // twice in a phrase.
  std::uniform_int_distribution<std::size_t> pick(0, words.size() - 1);
  for (int i = 0; i < wordCount; ++i) {
    if (i > 0) {
      phrase.push_back(' ');
    }
    phrase += words[pick(generator)];
  }
  return phrase;
}

std::string_view socialLinkPattern() { return kLinkPattern; }

bool validateLink(std::string_view link) {
  if (link.empty()) {
    return true;
  }
  static const PcreRegex pattern(kLinkPattern);
  if (pattern.matchesAtStart(link)) {
    return true;
  }
  log.error("Invalid social link",
            {{"errDescription", logging::cutForLog(link, logging::kMaxLoggedLinkText)}});
  return false;
}

}  // namespace velkor::common
