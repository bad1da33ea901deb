/*
 * Stores a card name and wallet paths through one flow and reads them back through another, with
 * and without the PIN. Plain reading works without a PIN, even on a blocked card, while resolving
 * addresses goes through the PIN or PUK request first. Tests that read metadata call
 * storeMetadata() before anything else, because the set-up loads keys but no metadata.
 */
#include <gtest/gtest.h>

#include "libmondrel_testing.h"
#include "mondrel_fixture.h"
#include "velkor_keys/derived_key.h"
#include "velkor_keys/mnemonic.h"

namespace velkor::mondrel::test {
namespace {

// The paths differ in their last step, so swapped or repeated wallets would be noticed.
const std::vector<std::string> kPaths = {"m/44'/60'/0'/0/0", "m/44'/60'/0'/0/1"};

class MetadataFlowTest : public MondrelTest {
 protected:
  void SetUp() override {
    MondrelTest::SetUp();
    loadCard();
  }
  // The PIN goes in with start(), so the flow runs through and next() finds just the result. A
  // failed ASSERT leaves this helper but not the test that called it.
  void storeMetadata(const std::string& name) {
    start(StoreMetadata, {{"pin", kPin}, {"card-name", name}, {"wallet-paths", kPaths}});
    const auto result = next();
    ASSERT_EQ(result.type, "mondrel.flow-result");
    ASSERT_EQ(result.event["error"], "");
    ASSERT_FALSE(result.event["instance-uid"].get<std::string>().empty());
  }
};

TEST_F(MetadataFlowTest, StoredNameAndPathsAreReadWithoutPin) {
  storeMetadata("My card");
  start(GetMetadata);
  const auto result = next();
  ASSERT_EQ(result.type, "mondrel.flow-result");
  EXPECT_EQ(result.event["error"], "");
  const auto& metadata = result.event["card-metadata"];
  EXPECT_EQ(metadata["name"], "My card");
  ASSERT_EQ(metadata["wallets"].size(), 2u);
  // Compares the whole object: without resolving, a wallet holds its path and no address or public
  // key.
  EXPECT_EQ(metadata["wallets"][1], nlohmann::json({{"path", kPaths[1]}}));
}

TEST_F(MetadataFlowTest, ResolvingAddressesNeedsThePin) {
  storeMetadata("My card");
  start(GetMetadata, {{"resolve-addresses", true}, {"export-master-address", true}});
  EXPECT_EQ(next().type, "mondrel.action.enter-pin");
  resume({{"pin", kPin}});
  const auto result = next();
  ASSERT_EQ(result.type, "mondrel.flow-result");
  const auto seed = keys::seedFromMnemonic(kPhrase);
  const auto& wallets = result.event["card-metadata"]["wallets"];
  for (std::size_t i = 0; i < kPaths.size(); ++i) {
    const auto key = keys::deriveKey(seed, kPaths[i]);
    EXPECT_EQ(wallets[i]["address"], key.address);
    // substr(2) cuts the 0x prefix, which the card's public keys do not have.
    EXPECT_EQ(wallets[i]["publicKey"], key.publicKey.substr(2));
  }
  EXPECT_EQ(result.event["master-key-address"], keys::masterKey(seed).key.address);
}

TEST_F(MetadataFlowTest, BlockedCardStillShowsItsMetadata) {
  storeMetadata("Locked");
  // Comes after storing, since the StoreMetadata flow needs a PIN that still works.
  ASSERT_EQ(MondrelTestSetRetries(0, 5), 1);
  start(GetMetadata);
  const auto result = next();
  EXPECT_EQ(result.event["error"], "");
  EXPECT_EQ(result.event["card-metadata"]["name"], "Locked");
  // With addresses the PUK is needed first.
  start(GetMetadata, {{"resolve-addresses", true}});
  const auto ask = next();
  EXPECT_EQ(ask.type, "mondrel.action.enter-puk");
  EXPECT_EQ(ask.event["pin-retries"], 0);
}

TEST_F(MetadataFlowTest, LongNameIsCutToTwentyBytesWithoutSplittingACharacter) {
  // The 19 letters a to s fill bytes 1 to 19 and the é takes bytes 20 and 21. Cutting at 20 would
  // leave half of it, so 19 bytes remain. In the literal, the x ends the \xa9 escape; a letter
  // from a to f there would be read as part of it.
  storeMetadata("abcdefghijklmnopqrs\xc3\xa9xyz");  // the é straddles byte 20
  EXPECT_EQ(insertedCard()["metadata"]["name"], "abcdefghijklmnopqrs");
}

TEST_F(MetadataFlowTest, CardWithoutMetadataOrKeysSaysSo) {
  // The loaded card has keys but no metadata and gives "no-data". After the reset the keys are
  // gone too, and "no-keys" is reported instead.
  start(GetMetadata);
  EXPECT_EQ(next().event["error"], "no-data");
  MondrelTestReset();
  start(GetMetadata);
  EXPECT_EQ(next().event["error"], "no-keys");
}

TEST_F(MetadataFlowTest, MalformedPathIsRefused) {
  start(StoreMetadata, {{"pin", kPin}, {"card-name", "x"}, {"wallet-paths", {"m/44'/x"}}});
  EXPECT_EQ(next().event["error"], "invalid-path");
  // The valid card name sent along is not stored either.
  EXPECT_TRUE(insertedCard()["metadata"].is_null());
}

}  // namespace
}  // namespace velkor::mondrel::test
