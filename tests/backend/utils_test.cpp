/*
 * Pins the output of the shared helpers: Keccak-256 digests and the password hashes that match
 * them, name prefixes, unique keys, derivation-path checks, the signing word list and link
 * validation. Most expectations are literals, so a change in format shows up at once. The phrase
 * tests look their words up in the same list that the word test checks for size, order and
 * spelling. The link tests also capture the log, because a refusal has to be reported there as
 * well as in the return value.
 */
#include "app_service/common/utils.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "app_service/common/keccak.h"
#include "app_service/common/signing_words.h"
#include "log_capture.h"

namespace velkor::common {
namespace {

using logging::LogLevel;

// Writes each byte as two lower-case digits, high half first: 0xc5 gives digits[12] and digits[5],
// so "c5". A 32-byte digest becomes 64 characters without a prefix.
std::string hex(const std::array<std::uint8_t, 32>& digest) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (auto b : digest) {
    out.push_back(digits[b >> 4]);
    out.push_back(digits[b & 15]);
  }
  return out;
}

TEST(Keccak256, MatchesPublishedVectorsNotSha3) {
  EXPECT_EQ(hex(keccak256("")), "c5d2460186f7233c927e7db2dcc703c0e500b653ca82273b7bfad8045d85a470");
  EXPECT_EQ(hex(keccak256("abc")),
            "4e03657aea45a94fc7d47ba826c8d667c0d1e6e33a64a036ec44f58fa12d6c45");
  // SHA3-256("") would be a7ffc6f8…; the Keccak padding must differ from it.
  EXPECT_NE(hex(keccak256("")).substr(0, 8), "a7ffc6f8");
}

TEST(HashPassword, IsPrefixedLowerCaseKeccakOfTheExactBytes) {
  EXPECT_EQ(hashPassword(""), "0xcd5ec1dfd3d4787cb4ad81ea7820b564bf878ad23c60cb6efc797e65ce573df3");
  EXPECT_EQ(hashPassword("abc"),
            "0x4e03657aea45a94fc7d47ba826c8d667c0d1e6e33a64a036ec44f58fa12d6c45");
  // Passing false raises the hex digits, but the x of the prefix stays lower case.
  EXPECT_EQ(hashPassword("abc", false),
            "0x4E03657AEA45A94FC7D47BA826C8D667C0D1E6E33A64A036EC44F58FA12D6C45");
  // A trailing space changes the hash, so the input must not be trimmed first.
  EXPECT_NE(hashPassword("secret "), hashPassword("secret"));
  // The length does not depend on the password: 2 for "0x" plus 64 digits, also when the text
  // holds multi-byte characters.
  EXPECT_EQ(hashPassword("pässwörd").size(), 66u);
}

TEST(HashedPasswordToUpperCase, RaisesOnlyTheDigitsAfterThePrefix) {
  const std::string lower = hashPassword("abc");
  EXPECT_EQ(hashedPasswordToUpperCase(lower), hashPassword("abc", false));
  // A bare prefix has no digits to raise and comes back unchanged.
  EXPECT_EQ(hashedPasswordToUpperCase("0x"), "0x");
}

TEST(Prefix, BuildsMessagingMethodNames) {
  EXPECT_EQ(prefix("getLinkPreviewWhitelist"), "zuvoext_getLinkPreviewWhitelist");
  // With false the name gets the shorter prefix, without "ext".
  EXPECT_EQ(prefix("x", false), "zuvo_x");
}

TEST(ContractUniqueKey, JoinsChainAndAddressUnchanged) {
  // The address keeps its mixed case in the key.
  EXPECT_EQ(contractUniqueKey(1, "0xAbC"), "1_0xAbC");
  EXPECT_EQ(contractUniqueKey(10, ""), "10_");
}

TEST(DerivationTree, OnlyTheDefaultWalletBranchIsInside) {
  // True means outside. Whatever follows the last slash of m/44'/60'/0'/0/ need not be a number,
  // as the empty and "x" endings count as inside, but a further slash or a hardening mark there
  // puts the path outside.
  const std::map<std::string, bool> outside = {
      {"m/44'/60'/0'/0/7", false},    {"m/44'/60'/0'/0/", false},
      {"m/44'/60'/0'/0/x", false},    {"m/44'/60'/0'/0/7/1", true},
      {"m/44'/60'/0'/0/7'", true},    {"m/44'/60'/1'/0/0", true},
      {"m/43'/60'/1581'/0'/0", true}, {"", true},
  };
  for (const auto& [path, expected] : outside) {
    EXPECT_EQ(isPathOutOfTheDefaultVelkorDerivationTree(path), expected) << path;
  }
}

TEST(ArrayContains, ComparesWholeValues) {
  const std::vector<std::string> texts = {"a", "bc"};
  EXPECT_TRUE(arrayContains(texts, std::string("bc")));
  // "b" is only the start of the element "bc", which is not a match.
  EXPECT_FALSE(arrayContains(texts, std::string("b")));
  EXPECT_FALSE(arrayContains(std::vector<int>{}, 1));
}

TEST(SigningWords, ListHasItsFixedForm) {
  const auto words = signingWords();
  // Fatal on a wrong size, since the slices of eight words taken below rely on it.
  ASSERT_EQ(words.size(), 622u);
  std::set<std::string_view> distinct(words.begin(), words.end());
  EXPECT_EQ(distinct.size(), words.size());
  std::map<char, int> perLetter;
  for (std::size_t i = 0; i < words.size(); ++i) {
    ASSERT_EQ(words[i].size(), 4u) << words[i];
    for (char c : words[i]) {
      ASSERT_TRUE(c >= 'a' && c <= 'z') << words[i];
    }
    if (i > 0) {
      // Strictly ascending, so the list is sorted as well as free of repeats.
      EXPECT_LT(words[i - 1], words[i]);
    }
    ++perLetter[words[i][0]];
  }
  const std::map<char, int> expected = {{'a', 8},  {'b', 48}, {'c', 56}, {'d', 35}, {'e', 9},
                                        {'f', 35}, {'g', 29}, {'h', 37}, {'i', 6},  {'j', 11},
                                        {'k', 11}, {'l', 38}, {'m', 40}, {'n', 11}, {'o', 6},
                                        {'p', 52}, {'q', 1},  {'r', 34}, {'s', 63}, {'t', 43},
                                        {'u', 2},  {'v', 10}, {'w', 28}, {'y', 7},  {'z', 2}};
  // The expected counts add up to 622. No word starts with x, and that letter has no entry because
  // operator[] adds one only for letters it meets.
  EXPECT_EQ(perLetter, expected);
  const std::vector<std::string_view> first(words.begin(), words.begin() + 8);
  const std::vector<std::string_view> last(words.end() - 8, words.end());
  EXPECT_EQ(first, (std::vector<std::string_view>{"acid", "alto", "apse", "arch", "area", "army",
                                                  "atom", "aunt"}));
  EXPECT_EQ(last, (std::vector<std::string_view>{"yarn", "yawl", "year", "yoga", "yoke", "yurt",
                                                 "zinc", "zone"}));
}

TEST(SigningPhrase, IsWordsOfTheListJoinedBySingleSpaces) {
  const std::string phrase = generateSigningPhrase(3);
  // Three words of 4 letters and two spaces: 3 * 4 + 2 = 14.
  ASSERT_EQ(phrase.size(), 14u);
  const auto words = signingWords();
  // Words start at 0, 5 and 10, a step of four letters and one space.
  for (std::size_t start = 0; start < phrase.size(); start += 5) {
    const std::string_view word(phrase.data() + start, 4);
    EXPECT_NE(std::find(words.begin(), words.end(), word), words.end()) << word;
    // No space follows the last word: for start 10, 14 < 14 is false.
    if (start + 4 < phrase.size()) {
      EXPECT_EQ(phrase[start + 4], ' ');
    }
  }
  EXPECT_EQ(generateSigningPhrase(0), "");
  // A negative count gives an empty phrase, as zero does.
  EXPECT_EQ(generateSigningPhrase(-2), "");
}

TEST(SigningPhrase, EqualSeedsGiveEqualPhrases) {
  EXPECT_EQ(generateSigningPhrase(3, 1234567890123456789ULL),
            generateSigningPhrase(3, 1234567890123456789ULL));
  // Different seeds spread over the list rather than repeating one phrase.
  std::set<std::string> phrases;
  for (std::uint64_t seed = 0; seed < 50; ++seed) {
    phrases.insert(generateSigningPhrase(3, seed));
  }
  // Leaves room for a few coinciding phrases: at least 46 of the 50 must be distinct.
  EXPECT_GT(phrases.size(), 45u);
}

TEST(ValidateLink, PatternIsTheGivenExpression) { EXPECT_EQ(socialLinkPattern().size(), 94u); }

TEST(ValidateLink, AcceptsAndRefusesLinksByTheirStart) {
  struct Case {
    const char* link;
    bool valid;
  };
  // Only the start of a link decides: "ab.cd!!" passes despite its tail, while a leading space is
  // refused. An empty link counts as valid.
  const Case cases[] = {
      {"", true},
      {"ab.cd", true},
      {"https://ab.cd/path", true},
      {"a.b", false},
      {"https://x", false},
      {"my-site.io", false},
      {"https://www.my-site.io/path", true},
      {"ab.CD", false},
      {" ab.cd", false},
      {"ab.cd!!", true},
  };
  for (const Case& c : cases) {
    test::LogCapture capture;
    EXPECT_EQ(validateLink(c.link), c.valid) << c.link;
    // A refusal must log exactly one matching error, and an accepted link none.
    EXPECT_EQ(capture.count(LogLevel::Error, {"Invalid social link", "errDescription"}),
              c.valid ? 0 : 1)
        << c.link;
  }
}

}  // namespace
}  // namespace velkor::common
