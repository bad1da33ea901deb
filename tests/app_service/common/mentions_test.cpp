/*
 * Checks the rewriting of mentions in message text, from "@name" to "@key" for sending and back
 * for display. Both directions work from the same contact list and leave alone whatever they
 * cannot match exactly.
 */
#include "app_service/common/mentions.h"

#include <gtest/gtest.h>

namespace velkor::common {
namespace {

// Each entry holds a key, an optional ENS name and a display name. Kes is a prefix of Kestrel on
// purpose, to catch a match that stops too early.
const std::vector<MentionContact> kContacts = {
    {"0x04aaa", "", "Kestrel"},         {"0x04bbb", "", "Kes"},
    {"0x04ccc", "", "Brave Happy Owl"}, {"0x04ddd", "bob.eth", "Bobby"},
    {"0x04eee", "", "Blue Kestrel"},    {"0x04fff", "ann.velkor.eth", "Ann"},
    {"0x04999", "", "Kestrel"},  // same name as the first: the first wins
};

struct Case {
  const char* message;
  const char* expected;
};

// Names match in any letter case and end at a word boundary, so "@everyones" stays. The three-word
// name is replaced whole, while the two-word one stays as typed.
TEST(ReplaceMentionsWithPubKeys, RewritesKnownMentionsOnly) {
  const Case cases[] = {
      {"no mention here", "no mention here"},
      {"hi @everyone", "hi @0x00001"},
      {"@kestrel and @KESTREL", "@0x04aaa and @0x04aaa"},
      {"@Brave Happy Owl how are you", "@0x04ccc how are you"},
      {"@Blue Kestrel hi", "@Blue Kestrel hi"},
      {"@Kes and @Kestrel", "@0x04bbb and @0x04aaa"},
      {"@Kestrel then @Kes.", "@0x04aaa then @0x04bbb."},
      {"@stranger says hi", "@stranger says hi"},
      {"ask @bob.eth now", "ask @0x04ddd now"},
      {"ask @ann.velkor.eth now", "ask @0x04fff now"},
      {"@everyones stays", "@everyones stays"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(replaceMentionsWithPubKeys(kContacts, c.message), c.expected) << c.message;
  }
}

TEST(ReplaceMentionsWithPubKeys, ShorterNameDoesNotRewriteALongerMention) {
  // Without Kestrel in the list, only the boundary check keeps "@Kestrel" from becoming
  // "@0x04bbbtrel".
  const std::vector<MentionContact> onlyKes = {{"0x04bbb", "", "Kes"}};
  EXPECT_EQ(replaceMentionsWithPubKeys(onlyKes, "@Kes and @Kestrel"), "@0x04bbb and @Kestrel");
}

// Unlike names, keys match in their exact letter case, and a longer key such as 0x04aaab is not
// taken for 0x04aaa.
TEST(ReplacePubKeysWithDisplayNames, RewritesKnownKeysOnly) {
  const Case cases[] = {
      {"no mention here", "no mention here"},
      {"hi @0x00001", "hi @everyone"},
      {"@0x04aaa said hi", "@Kestrel said hi"},
      {"@0x04AAA said hi", "@0x04AAA said hi"},
      {"@0x04aaab is someone else", "@0x04aaab is someone else"},
      {"@0x04123 unknown", "@0x04123 unknown"},
      {"@0x04bbb and @0x04aaa", "@Kes and @Kestrel"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(replacePubKeysWithDisplayNames(kContacts, c.message), c.expected) << c.message;
  }
}

TEST(Mentions, EveryoneRoundTrips) {
  const std::string sent = replaceMentionsWithPubKeys(kContacts, "hi @everyone");
  EXPECT_EQ(replacePubKeysWithDisplayNames(kContacts, sent), "hi @everyone");
}

// A contact record shaped like the contacts service's.
struct FakeContact {
  std::string id;
  std::string name;
  std::string localNickname;
};

// Has to stay in the namespace of FakeContact: it is declared after the header, so the templates
// there can find it only through the argument's type.
std::string userDefaultDisplayName(const FakeContact& contact) { return contact.localNickname; }

TEST(Mentions, AcceptContactRecordsThroughTheirDisplayName) {
  const std::vector<FakeContact> contacts = {{"0x04abc", "", "Robin"}};
  EXPECT_EQ(replaceMentionsWithPubKeys(contacts, "@robin hi"), "@0x04abc hi");
  EXPECT_EQ(replacePubKeysWithDisplayNames(contacts, "@0x04abc hi"), "@Robin hi");
}

}  // namespace
}  // namespace velkor::common
