// The lenient readers of the account records.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/core/support/log_capture.h"
#include "app_service/service/accounts/dto/generated_account_dto.h"
#include "codecs/accounts/account_dto.h"
#include "codecs/accounts/zuvo_backed_up_profile_dto.h"

namespace velkor::accounts {
namespace {

using Json = nlohmann::ordered_json;

TEST(AccountRecordsTest, EmptyOrForeignValuesGiveEmptyInvalidRecords) {
  // An empty object and three values that are no objects at all take the same path: nothing throws
  // and each field keeps its default.
  for (const Json& value : {Json::object(), Json(nullptr), Json::array({1}), Json("text")}) {
    SCOPED_TRACE(value.dump());
    const AccountDto account = toAccountDto(value);
    EXPECT_EQ(account, AccountDto{});
    EXPECT_FALSE(account.isValid());
    const GeneratedAccountDto generated = toGeneratedAccountDto(value);
    EXPECT_FALSE(generated.isValid());
    EXPECT_TRUE(generated.derivedAccounts.derivations.empty());
  }
}

// Each field is read on its own and falls back alone when its type does not fit. The timestamp
// given as text becomes 0, the null pairing becomes empty, and the numbers written with a decimal
// point (80.0 and 256000.0) become 0 in their integer fields, while the fields beside them keep
// their values.
TEST(AccountRecordsTest, ProfileReadsItsHyphenatedKeysLeniently) {
  const AccountDto account = toAccountDto(Json::parse(R"({
    "name": "Alice", "timestamp": "1700000000", "mondrel-pairing": null, "key-uid": "0xabc",
    "images": [{"keyUid": "0xabc", "type": "large", "uri": "data:l", "width": 240},
               {"type": "thumbnail", "uri": "data:t", "height": 80.0}],
    "colorHash": [[1, 5], [3, 0]], "colorId": 4, "kdfIterations": 256000.0, "extra": true})"));
  EXPECT_TRUE(account.isValid());
  EXPECT_EQ(account.name, "Alice");
  EXPECT_EQ(account.timestamp, 0);
  EXPECT_EQ(account.mondrelPairing, "");
  EXPECT_EQ(account.keyUid, "0xabc");
  ASSERT_EQ(account.images.size(), 2u);
  EXPECT_EQ(account.images[0].imgType, "large");
  EXPECT_EQ(account.images[0].width, 240);
  EXPECT_EQ(account.images[1].imgType, "thumbnail");
  EXPECT_EQ(account.images[1].height, 0);
  ASSERT_EQ(account.colorHash.segments.size(), 2u);
  EXPECT_EQ(account.colorHash.segments[0], (visual_identity::ColorHashSegment{1, 5}));
  EXPECT_EQ(account.colorId, 4);
  EXPECT_EQ(account.kdfIterations, 0);

  // "keyUid" is the spelling of other records, not of a profile.
  EXPECT_FALSE(toAccountDto(Json{{"name", "A"}, {"keyUid", "0x1"}}).isValid());
  // A single object where a list belongs is not taken as a list of one.
  EXPECT_TRUE(toAccountDto(Json::parse(R"({"images": {"type": "large"}})")).images.empty());
  // A colour hash that cannot be read leaves only the colour hash empty.
  const AccountDto badHash =
      toAccountDto(Json::parse(R"({"name":"A","key-uid":"k","colorHash":[[4]]})"));
  // The segment [4] has one number where two are needed. A name and a key-uid are enough for a
  // valid profile, so the damage does not spread to it.
  EXPECT_TRUE(badHash.isValid());
  EXPECT_TRUE(badHash.colorHash.segments.empty());
}

TEST(AccountRecordsTest, ContainsMatchesKeyUidsExactly) {
  EXPECT_FALSE(contains({}, ""));
  // The second record keeps its empty key uid, and that is why "" is found below. The empty text
  // has no special meaning: in the empty list above it is not found.
  std::vector<AccountDto> accounts(2);
  accounts[0].keyUid = "0xAB";
  EXPECT_TRUE(contains(accounts, ""));
  EXPECT_TRUE(contains(accounts, "0xAB"));
  EXPECT_FALSE(contains(accounts, "0xab"));
}

TEST(AccountRecordsTest, DerivedKeysFillTheNamedFieldOnlyForTheirExactPath) {
  // Paths are compared character by character. The one with a leading space is kept in derivations
  // under exactly that text and does not fill the whisper field.
  const GeneratedAccountDto account = toGeneratedAccountDto(Json::parse(R"({
    "id": "id-1", "publicKey": "0x04aa", "address": "0x1", "keyUid": "0xk", "alias": "ignored",
    "derived": {
      "m/44'/60'/0'/0/0": {"publicKey": "0x04bb", "address": "0x2", "privateKey": "0xp"},
      "m/44'/60'/0'/0/1": {"address": "0x3"},
      " m/43'/60'/1581'/0'/0": {"address": "0x4"},
      "m/43'/60'/1581'/0'/0": "not an object"
    }})"));
  EXPECT_TRUE(account.isValid());
  // The input holds an alias, but the reader does not take it over.
  EXPECT_EQ(account.alias, "");
  const DerivedAccounts& derived = account.derivedAccounts;
  EXPECT_EQ(derived.defaultWallet.address, "0x2");
  EXPECT_EQ(derived.defaultWallet.derivationPath, "m/44'/60'/0'/0/0");
  // A key with a named field is also in the map, with equal contents, so code that walks
  // derivations sees the named keys too.
  EXPECT_EQ(derived.derivations.at("m/44'/60'/0'/0/0"), derived.defaultWallet);
  EXPECT_EQ(derived.derivations.at("m/44'/60'/0'/0/1").address, "0x3");
  EXPECT_EQ(derived.derivations.at(" m/43'/60'/1581'/0'/0").address, "0x4");
  // The chat key stood there but was not an object: an empty key with its path.
  EXPECT_EQ(derived.whisper.address, "");
  EXPECT_EQ(derived.whisper.derivationPath, "m/43'/60'/1581'/0'/0");
  // This path is missing from the input, so even its derivationPath stays empty, unlike whisper,
  // whose path was present with an unusable value.
  EXPECT_EQ(derived.walletRoot, DerivedAccountDetails{});
  // All four input paths are counted, including the one whose value was not an object.
  EXPECT_EQ(derived.derivations.size(), 4u);
}

TEST(AccountRecordsTest, KeySetWithoutPrivatePartsIsStillValid) {
  // Only the four public parts are given; neither a mnemonic nor a private key is needed for
  // validity.
  GeneratedAccountDto account = toGeneratedAccountDto(
      Json{{"id", "i"}, {"publicKey", "p"}, {"address", "a"}, {"keyUid", "k"}});
  EXPECT_TRUE(account.isValid());
  // Clearing a single required part is enough to make the record invalid.
  account.keyUid.clear();
  EXPECT_FALSE(account.isValid());
}

TEST(AccountRecordsTest, BackedUpProfileKeepsWhatItCanRead) {
  // Has to exist before the profile is read, or the warning about the skipped element would not be
  // captured.
  velkor::test::LogCapture logs;
  const ZuvoBackedUpProfileDto profile = toZuvoBackedUpProfileDto(Json::parse(R"({
    "displayName": "Restored",
    "images": [{"type": "thumbnail", "uri": "t"}],
    "socialLinks": [{"text": "__twitter", "url": "https://x"}, 5, {"text": "site", "url": "https://y"}]})"));
  EXPECT_EQ(profile.displayName, "Restored");
  ASSERT_EQ(profile.images.size(), 1u);
  // The 5 between the two links is dropped and the order kept, so index 1 is the third element of
  // the input.
  ASSERT_EQ(profile.socialLinks.size(), 2u);
  EXPECT_EQ(profile.socialLinks[1].url, "https://y");
  const auto skipped = logs.withMessage("skipped a list element that could not be read");
  ASSERT_EQ(skipped.size(), 1u);
  EXPECT_EQ(skipped[0].level, logging::LogLevel::Warn);
  // A null list reads as an empty one.
  EXPECT_TRUE(
      toZuvoBackedUpProfileDto(Json::parse(R"({"socialLinks": null})")).socialLinks.empty());
}

}  // namespace
}  // namespace velkor::accounts
