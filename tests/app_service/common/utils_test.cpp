/*
 * Tests the small text helpers of the common code: password hash case, contract keys, address
 * checksums, derivation paths, signing phrases and social links. Most are pure functions compared
 * with fixed texts. The signing phrase tests check the word list first and then look phrases up in
 * it, and the link tests also read the captured log, because a refused link must leave one error
 * line.
 */
#include "app_service/common/utils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>

#include "app/core/support/log_capture.h"
#include "app_service/common/signing_words.h"
#include "backend/call_forms.h"

namespace velkor::common {
namespace {

using logging::LogLevel;

TEST(HashedPasswordToUpperCase, RaisesOnlyTheDigitsAfterThePrefix) {
  const std::string lower = backend::hashPassword("abc");
  // Passing false asks for the upper-case digits directly. Raising the default form afterwards
  // must give the same text, with the x of the prefix left small.
  EXPECT_EQ(hashedPasswordToUpperCase(lower), backend::hashPassword("abc", false));
  EXPECT_EQ(hashedPasswordToUpperCase("0x"), "0x");
}

TEST(ContractUniqueKey, JoinsChainAndAddressUnchanged) {
  EXPECT_EQ(contractUniqueKey(1, "0xAbC"), "1_0xAbC");
  // An empty address still leaves the separator, so the chain part stays delimited.
  EXPECT_EQ(contractUniqueKey(10, ""), "10_");
}

// The EIP-55 examples, from any letter case; what is no address stays as it is.
TEST(ChecksumAddress, GivesTheMixedCaseFormOfAnyCase) {
  for (const std::string expected :
       {"0x5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed", "0xfB6916095ca1df60bB79Ce92cE3Ea74c37c5d359",
        "0xdbF03B407c01E7cD3CBea99509d93f8DDDC8C6FB",
        "0xD1220A0cf47c7B9Be7A2E6BA89F429762e7b9aDb"}) {
    std::string lower = expected;
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char may hold.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Raises the 40 digits only; the prefix stays "0x" so that the text still has the form of an
    // address.
    std::string upper = "0x" + lower.substr(2);
    std::transform(upper.begin() + 2, upper.end(), upper.begin() + 2,
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    EXPECT_EQ(checksumAddress(lower), expected);
    EXPECT_EQ(checksumAddress(upper), expected);
  }
  // In order: nothing, the prefix alone, 39 digits, 40 characters with a g among them, and a name.
  for (const std::string other : {"", "0x", "0x5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAe",
                                  "0x5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAeg", "vitalik.eth"}) {
    EXPECT_EQ(checksumAddress(other), other);
  }
}

TEST(DerivationTree, OnlyTheDefaultWalletBranchIsInside) {
  // True means outside. What follows the branch need not be a number: an empty tail and x count as
  // inside, while a further level (7/1) or a hardened index (7') is outside.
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
  EXPECT_FALSE(arrayContains(texts, std::string("b")));
  EXPECT_FALSE(arrayContains(std::vector<int>{}, 1));
}

TEST(SigningWords, ListHasItsFixedForm) {
  const auto words = signingWords();
  // Stops the test on a wrong size, since the slices of eight words at the end need that many
  // words to exist.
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
      // Strictly less, so the list is sorted and two equal neighbours fail as well.
      EXPECT_LT(words[i - 1], words[i]);
    }
    ++perLetter[words[i][0]];
  }
  // The counts add up to 622. Letters without words, such as x, have no entry here, so a word
  // starting with one would add a key to perLetter and fail the comparison.
  const std::map<char, int> expected = {{'a', 8},  {'b', 48}, {'c', 56}, {'d', 35}, {'e', 9},
                                        {'f', 35}, {'g', 29}, {'h', 37}, {'i', 6},  {'j', 11},
                                        {'k', 11}, {'l', 38}, {'m', 40}, {'n', 11}, {'o', 6},
                                        {'p', 52}, {'q', 1},  {'r', 34}, {'s', 63}, {'t', 43},
                                        {'u', 2},  {'v', 10}, {'w', 28}, {'y', 7},  {'z', 2}};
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
  // Three words of four letters and two spaces: 3 * 4 + 2 = 14.
  ASSERT_EQ(phrase.size(), 14u);
  const auto words = signingWords();
  // Words start at 0, 5 and 10. The last one ends at 14, the size of the phrase, so no space is
  // looked for after it.
  for (std::size_t start = 0; start < phrase.size(); start += 5) {
    const std::string_view word(phrase.data() + start, 4);
    EXPECT_NE(std::find(words.begin(), words.end(), word), words.end()) << word;
    if (start + 4 < phrase.size()) {
      EXPECT_EQ(phrase[start + 4], ' ');
    }
  }
  // A count of zero or below gives the empty text rather than an error.
  EXPECT_EQ(generateSigningPhrase(0), "");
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
  // Leaves room for up to four repeats among the 50 phrases, as different seeds are not promised
  // different phrases.
  EXPECT_GT(phrases.size(), 45u);
}

TEST(ValidateLink, PatternIsTheGivenExpression) { EXPECT_EQ(socialLinkPattern().size(), 94u); }

TEST(ValidateLink, AcceptsAndRefusesLinksByTheirStart) {
  struct Case {
    const char* link;
    bool valid;
  };
  // The link is judged from its first character: a leading space refuses " ab.cd", while "ab.cd!!"
  // passes whatever its tail holds. The empty link is valid, so a link can be left blank.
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
    // A new capture for each case, so the count below belongs to this link alone: none when valid,
    // one when refused.
    test::LogCapture capture;
    EXPECT_EQ(validateLink(c.link), c.valid) << c.link;
    EXPECT_EQ(capture.count(LogLevel::Error, {"Invalid social link", "errDescription"}),
              c.valid ? 0 : 1)
        << c.link;
  }
}

TEST(ValidateLink, ALongRefusedLinkIsCutInTheErrorLineAsInInfoLines) {
  const std::string link = "my-site.io/" + std::string(10000, 'x');
  test::LogCapture capture;
  EXPECT_FALSE(validateLink(link));
  const auto lines = capture.withMessage("Invalid social link");
  ASSERT_EQ(lines.size(), 1u);
  const std::string shown = lines[0].property("errDescription").value_or("");
  // The prefix is 11 bytes, so the link has 11 + 10000 = 10011. The number in the line is the full
  // length, not the part that was cut off.
  EXPECT_EQ(shown, link.substr(0, 256) + "... (cut, 10011 bytes)");
}

}  // namespace
}  // namespace velkor::common
