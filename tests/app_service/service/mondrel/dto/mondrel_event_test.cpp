// The readers of the smart-card event records.
#include "app_service/service/mondrel/dto/mondrel_event.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace velkor::mondrel {
namespace {

using Json = nlohmann::ordered_json;

// Parsing throws on malformed text, so a slip in a test's own JSON fails that test and does not
// pass for an empty event.
MondrelEvent read(const char* text) { return toMondrelEvent(Json::parse(text)); }

// An event that is not a JSON object must read like an empty one, without throwing, and equal a
// default-built MondrelEvent.
TEST(MondrelEventTest, EmptyOrForeignValuesGiveDefaults) {
  for (const Json& value : {Json::object(), Json(nullptr), Json::array(), Json("x"), Json(3)}) {
    EXPECT_EQ(toMondrelEvent(value), MondrelEvent{}) << value.dump();
  }
  EXPECT_EQ(read("{}").keyUid, "");
}

// The prefix is added whenever the key is present and its text does not start with 0x in lower
// case, so 0Xab becomes 0x0Xab. An empty text or a number yields the bare prefix, but an absent
// key leaves the field empty.
TEST(MondrelEventTest, KeyUidGetsOneHexPrefix) {
  const struct {
    const char* event;
    const char* keyUid;
  } cases[] = {
      {R"({"key-uid":"ab12"})", "0xab12"}, {R"({"key-uid":"0xab12"})", "0xab12"},
      {R"({"key-uid":""})", "0x"},         {R"({"key-uid":"0Xab"})", "0x0Xab"},
      {R"({"key-uid":5})", "0x"},          {R"({})", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(read(c.event).keyUid, c.keyUid) << c.event;
}

TEST(MondrelEventTest, PublicKeysOfCardKeysAlwaysGetAPrefixExportedOnesOnlyWhenMissing) {
  const MondrelEvent event = read(R"({
    "master-key": {"publicKey": "0x04ab", "address": "0xm", "privateKey": "pk"},
    "whisper-key": {"publicKey": "04cd", "privateKey": "ab"},
    "encryption-key": {"address": "0xe"},
    "exported-key": {"publicKey": "0x04ab", "privateKey": "ff"},
    "card-metadata": {"name": "card", "wallets": [{"path": "m/1", "publicKey": "04", "address": "0xw"}]}})");
  // Keys of the card get the prefix without a look at the text, so 0x04ab comes out with two. An
  // exported key that already has one is left as it is.
  EXPECT_EQ(event.masterKey.publicKey, "0x0x04ab");
  EXPECT_EQ(event.masterKey.address, "0xm");
  EXPECT_EQ(event.masterKey.privateKey, "pk");
  EXPECT_EQ(event.whisperKey.publicKey, "0x04cd");
  // Private keys differ in the same way: this one stays bare, while the exported ff becomes 0xff.
  EXPECT_EQ(event.whisperKey.privateKey, "ab");
  // The prefix depends on the key being there: a record without publicKey leaves the field empty,
  // not 0x.
  EXPECT_EQ(event.encryptionKey.publicKey, "");
  EXPECT_EQ(event.generatedWalletAccount.publicKey, "0x04ab");
  EXPECT_EQ(event.generatedWalletAccount.privateKey, "0xff");
  EXPECT_EQ(event.generatedWalletAccount.address, "");
  ASSERT_EQ(event.cardMetadata.walletAccounts.size(), 1u);
  EXPECT_EQ(event.cardMetadata.walletAccounts[0].publicKey, "0x04");
  EXPECT_EQ(event.cardMetadata.name, "card");
}

// One record fills generatedWalletAccount and a list fills generatedWalletAccounts. The other
// field keeps its default, so a caller can tell the two forms apart.
TEST(MondrelEventTest, ExportedKeyIsOneRecordOrAList) {
  const MondrelEvent none = read(R"({"exported-key": []})");
  EXPECT_TRUE(none.generatedWalletAccounts.empty());
  EXPECT_EQ(none.generatedWalletAccount, GeneratedWalletAccount{});
  const MondrelEvent one = read(R"({"exported-key": {"address": "0xa"}})");
  EXPECT_EQ(one.generatedWalletAccount.address, "0xa");
  EXPECT_EQ(one.generatedWalletAccount.publicKey, "");
  EXPECT_TRUE(one.generatedWalletAccounts.empty());
  const MondrelEvent many = read(R"({"exported-key": [{"address": "0xa"}, {"publicKey": "04"}]})");
  ASSERT_EQ(many.generatedWalletAccounts.size(), 2u);
  EXPECT_EQ(many.generatedWalletAccounts[1].publicKey, "0x04");
  EXPECT_EQ(many.generatedWalletAccount, GeneratedWalletAccount{});
}

TEST(MondrelEventTest, NumbersListsAndNestedRecordsReadOnlyTheirOwnKinds) {
  // Entries that are not integers become 0 and are not dropped, so the later indexes keep their
  // positions.
  EXPECT_EQ(read(R"({"mnemonic-indexes": [5, "7", 2.5, 1]})").seedPhraseIndexes,
            (std::vector<std::int64_t>{5, 0, 0, 1}));
  EXPECT_TRUE(read(R"({"mnemonic-indexes": {"a": 1}})").seedPhraseIndexes.empty());
  EXPECT_EQ(read(R"({"pin-retries": "3"})").pinRetries, 0);
  // A null in one counter does not disturb its neighbours.
  EXPECT_EQ(read(R"({"pin-retries": null, "puk-retries": 4, "free-pairing-slots": 2})").pukRetries,
            4);
  EXPECT_EQ(read(R"({"application-info": "text"})").applicationInfo, ApplicationInfo{});
  const ApplicationInfo info =
      read(R"({"application-info": {"initialized": true, "instanceUID": "u",
      "version": 3, "availableSlots": 2, "keyUID": "ab"}})")
          .applicationInfo;
  EXPECT_TRUE(info.initialized);
  // This keyUID is taken as it stands, without the prefix that the event's own key-uid receives.
  EXPECT_EQ(info.keyUID, "ab");
  EXPECT_EQ(info.availableSlots, 2);
  // A wallets value that is not a list gives no accounts, but the name beside it is still read.
  const MondrelEvent metadata = read(R"({"card-metadata": {"name": "n", "wallets": {"a": 1}}})");
  EXPECT_EQ(metadata.cardMetadata.name, "n");
  EXPECT_TRUE(metadata.cardMetadata.walletAccounts.empty());
  const MondrelEvent signature = read(R"({"tx-signature": {"r": "1", "s": "2", "v": 3},
      "instance-uid": "i", "master-key-address": "ab", "error": "ok"})");
  // The field v holds text, so the number 3 is not converted and leaves it empty, while r and s
  // are read.
  EXPECT_EQ(signature.txSignature, (TransactionSignature{"1", "2", ""}));
  EXPECT_EQ(signature.instanceUID, "i");
  EXPECT_EQ(signature.masterKeyAddress, "ab");
  EXPECT_EQ(signature.error, "ok");
}

}  // namespace
}  // namespace velkor::mondrel
