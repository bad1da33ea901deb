// The contact, verification-request and image records, the name rules and
// the contact predicates.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "codecs/contacts/contacts_dto.h"
#include "codecs/contacts/verification_request.h"

namespace velkor::contacts {
namespace {

using Json = nlohmann::ordered_json;

// Ordered JSON keeps the keys in the order written, so a test can check whether key order matters.
// Malformed text throws from the parser, so a typo in a literal ends the test instead of giving a
// default record.
ContactsDto contact(const char* text) { return toContactsDto(Json::parse(text)); }

TEST(ContactRecordsTest, EveryKeyFillsItsField) {
  const ContactsDto c = contact(R"({"id":"0x04","name":"alice.eth","ensVerified":true,
      "displayName":"Alice","alias":"Quick Fox","lastUpdated":5,"lastUpdatedLocally":6,
      "localNickname":"Al","bio":"hi","socialLinks":[{"text":"__github","url":"gh"}],
      "images":{"thumbnail":{"localUrl":"t"},"large":{"localUrl":"l"}},"added":true,
      "blocked":false,"hasAddedUs":true,"IsSyncing":true,"Removed":false,"trustDuduve":1,
      "contactRequestState":1,"verificationDuduve":2})");
  // The values differ wherever a mix-up could hide: lastUpdated is 5 and lastUpdatedLocally is 6,
  // so reading the wrong key shows up here.
  EXPECT_EQ(c.id, "0x04");
  EXPECT_EQ(c.name, "alice.eth");
  EXPECT_EQ(c.lastUpdatedLocally, 6);
  ASSERT_EQ(c.socialLinks.size(), 1U);
  EXPECT_EQ(c.socialLinks[0].url, "gh");
  // The two strings are positional, thumbnail first and then large, each taken from the localUrl
  // inside its own object.
  EXPECT_EQ(c.image, (ContactImages{"t", "l"}));
  EXPECT_TRUE(c.isSyncing);
  EXPECT_EQ(c.trustDuduve, TrustDuduve::Trusted);
  EXPECT_EQ(c.contactRequestState, ContactRequestState::Mutual);
  EXPECT_TRUE(isContactVerified(c));
  // This holds with added and hasAddedUs true and blocked and Removed false.
  // CapitalisedKeysAndPredicates sets Removed or blocked to true and expects the opposite.
  EXPECT_TRUE(isContact(c));
  // JSON that is not an object gives a default record and does not throw.
  EXPECT_EQ(toContactsDto(Json("x")), ContactsDto{});
}

TEST(ContactRecordsTest, OnlyAVerifiedEnsNameIsKept) {
  EXPECT_EQ(contact(R"({"name":"a.eth","ensVerified":false})").name, "");
  EXPECT_EQ(contact(R"({"name":"a.eth","ensVerified":true})").name, "a.eth");
  // The flag comes before the name here and after it in the line above. Both orders must give the
  // same result, so the reader cannot settle the name before it has seen the whole object.
  EXPECT_EQ(contact(R"({"ensVerified":true,"name":"a.eth"})").name, "a.eth");
}

TEST(ContactRecordsTest, NameRules) {
  struct Case {
    const char* json;
    const char* extracted;
    const char* display;
    const char* optional;
  };
  // A verified ENS name wins over displayName, which wins over alias. A localNickname changes only
  // what is displayed, and the name it displaces becomes the optional one: Ann, Fox and Nick give
  // extracted Ann, display Nick, optional Ann. Without a nickname the optional name stays empty.
  // In the first two rows a.eth loses because ensVerified is absent.
  const Case cases[] = {
      {.json = R"({"name":"a.eth","displayName":"Ann","alias":"Fox"})",
       .extracted = "Ann",
       .display = "Ann",
       .optional = ""},
      {.json = R"({"name":"a.eth","alias":"Fox"})",
       .extracted = "Fox",
       .display = "Fox",
       .optional = ""},
      {.json = R"({"name":"a.eth","ensVerified":true,"displayName":"Ann"})",
       .extracted = "a.eth",
       .display = "a.eth",
       .optional = ""},
      {.json = R"({"displayName":"Ann","alias":"Fox","localNickname":"Nick"})",
       .extracted = "Ann",
       .display = "Nick",
       .optional = "Ann"},
      {.json = R"({"alias":"Fox","localNickname":"Nick"})",
       .extracted = "Fox",
       .display = "Nick",
       .optional = "Fox"},
  };
  for (const auto& c : cases) {
    const ContactsDto dto = contact(c.json);
    EXPECT_EQ(userExtractedName(dto), c.extracted) << c.json;
    EXPECT_EQ(userDefaultDisplayName(dto), c.display) << c.json;
    EXPECT_EQ(userOptionalName(dto), c.optional) << c.json;
  }
}

TEST(ContactRecordsTest, CapitalisedKeysAndPredicates) {
  // Key matching is case-sensitive. The record expects IsSyncing and Removed with a capital, so
  // these spellings are ignored and both fields stay false.
  const ContactsDto lower = contact(R"({"isSyncing":true,"removed":true})");
  EXPECT_FALSE(lower.isSyncing);
  EXPECT_FALSE(lower.removed);

  const ContactsDto removed = contact(R"({"added":true,"hasAddedUs":true,"Removed":true})");
  // Removal ends the contact but leaves the request flags alone: both sides' requests still read
  // as made, so code that needs a live contact must ask isContact.
  EXPECT_FALSE(isContact(removed));
  EXPECT_TRUE(isContactRequestSent(removed));
  EXPECT_TRUE(isContactRequestReceived(removed));
  EXPECT_TRUE(isContactRemoved(removed));
  EXPECT_FALSE(isContact(contact(R"({"added":true,"hasAddedUs":true,"blocked":true})")));
  EXPECT_TRUE(isBlocked(contact(R"({"blocked":true})")));
  EXPECT_TRUE(isContactUntrustworthy(contact(R"({"trustDuduve":2})")));
}

TEST(ContactRecordsTest, StateNumbersInAndOutOfRange) {
  EXPECT_TRUE(isReceivedContactRequestRejected(contact(R"({"contactRequestState":4})")));
  // Verification states 5 and 6 are accepted and keep their number, while 7 is refused below.
  // Neither counts as verified.
  for (const int number : {5, 6}) {
    const ContactsDto c =
        contact(("{\"verificationDuduve\":" + std::to_string(number) + "}").c_str());
    EXPECT_EQ(static_cast<int>(c.verificationDuduve), number);
    EXPECT_FALSE(isContactVerified(c));
  }
  // The range check has to see the full number before it is narrowed. 9223372036854775808 is 2^63,
  // whose low 32 bits are all zero, so a plain cut to int would turn it into state 0 and accept
  // it.
  for (const char* json :
       {R"({"contactRequestState":5})", R"({"contactRequestState":-1})", R"({"trustDuduve":3})",
        R"({"verificationDuduve":7})", R"({"contactRequestState":9223372036854775808})",
        R"({"trustDuduve":18446744073709551615})"}) {
    EXPECT_THROW((void)contact(json), std::out_of_range) << json;
  }
  // A number inside a string is not converted. It counts as no value and leaves the default,
  // whereas the bare number 5 throws.
  EXPECT_EQ(contact(R"({"contactRequestState":"5"})").contactRequestState,
            ContactRequestState::None);
}

TEST(ContactRecordsTest, ImagesNeedObjectsWithALocalUrl) {
  // A thumbnail given as a plain string is not an object, so it is left empty without harming the
  // large image beside it.
  EXPECT_EQ(toImages(Json::parse(R"({"thumbnail":"t","large":{"localUrl":"l"}})")),
            (ContactImages{"", "l"}));
  EXPECT_EQ(toImages(Json::parse(R"({"large":{"url":"l"}})")), ContactImages{});
  // A link that cannot be read costs only itself, not the contact (D5).
  const ContactsDto withOneBadLink =
      contact(R"({"id":"0x04","socialLinks":["x",{"text":"__github","url":"g"}]})");
  EXPECT_EQ(withOneBadLink.id, "0x04");
  // The third string is derived from the link's text with its leading underscores removed. The
  // bare "x" entry leaves no placeholder behind.
  EXPECT_EQ(withOneBadLink.socialLinks,
            (std::vector<common::SocialLink>{{"__github", "g", "github"}}));
  // An object where an array is expected gives no links, even though that object looks like a link
  // itself.
  EXPECT_TRUE(contact(R"({"socialLinks":{"text":"x"}})").socialLinks.empty());
}

TEST(ContactRecordsTest, VerificationRequestUsesSnakeCaseKeys) {
  // The expected record is filled by position, so reordering the struct's fields breaks this
  // comparison.
  EXPECT_EQ(
      toVerificationRequest(Json::parse(R"({"id":"v","from":"0xa","to":"0xb",
                "challenge":"q?","requested_at":5,"response":"r","replied_at":6,
                "verification_duduve":2})")),
      (VerificationRequest{"v", "0xa", "0xb", "q?", 5, "r", 6, VerificationDuduve::Verified}));
  // Keys in camel case are ignored without an error, so a renamed key would show up only as zero
  // timestamps.
  const VerificationRequest camel =
      toVerificationRequest(Json::parse(R"({"requestedAt":5,"repliedAt":6})"));
  EXPECT_EQ(camel.requestedAt, 0);
  EXPECT_EQ(camel.repliedAt, 0);
  // An unknown state fails the whole request, unlike the misspelt keys above.
  EXPECT_THROW((void)toVerificationRequest(Json::parse(R"({"verification_duduve":9})")),
               std::out_of_range);
  EXPECT_THROW(
      (void)toVerificationRequest(Json::parse(R"({"verification_duduve":18446744073709551615})")),
      std::out_of_range);
}

}  // namespace
}  // namespace velkor::contacts
