/*
 * Checks the conversion of public keys between full and compressed form, the reading of conversion
 * replies, and the alias and visual identity calls. Most tests call a wrapper and then inspect
 * both its response and the recorded library calls. Where a test needs a known failure, it sets
 * that up before the call, once for each call that should fail. The round trip and the alias test
 * set up nothing and depend on the library's own answers.
 */
#include <gtest/gtest.h>

#include "backend/accounts/identity_keys.h"
#include "backend/visual_identity/visual_identity.h"
#include "stand_in.h"

namespace velkor::backend {
namespace {

// The secp256k1 generator point, a valid uncompressed public key.
const std::string kKey =
    "0x0479be667ef9dcbbac55a06295ce870b07029bfcdb2dce28d959f2815b16f81798"
    "483ada7726a3c4655da4fbfc0e1108a8fd17b448a68554199c47d08ffb10d4b8";

class IdentityTest : public test::StandInTest {};

// The key already has the full form, "0x04" followed by 128 hex digits, so it comes back as is and
// the call record stays empty.
TEST_F(IdentityTest, FullKeyIsReturnedWithoutCallingTheLibrary) {
  const RpcTextResponse response = accounts::decompressPk(kKey);
  EXPECT_EQ(response.result, kKey);
  EXPECT_FALSE(response.error.has_value());
  EXPECT_TRUE(calls().empty());
}

// Dropping "0x" is enough to lose the shortcut above: the same digits now go to the library, with
// "f" as the second argument. The failure set up here also shows that an error leaves the result
// empty.
TEST_F(IdentityTest, KeyWithoutPrefixGoesToTheLibrary) {
  VelkorTestFailNextCall("MultiformatDeserializePublicKey", 0, "bad key");
  const RpcTextResponse response = accounts::decompressPk(kKey.substr(2));
  EXPECT_EQ(onlyCall()["args"], Json::array({kKey.substr(2), "f"}));
  ASSERT_TRUE(response.error.has_value());
  EXPECT_EQ(response.error->message, "bad key");
  EXPECT_EQ(response.error->code, 0);
  EXPECT_EQ(response.result, "");
}

// Both spellings must end up as "0xe701" plus the digits without their own "0x", so 0x0479be...
// and 0479be... are both sent as 0xe7010479be...
TEST_F(IdentityTest, CompressSendsTheSameTextWithOrWithoutPrefix) {
  VelkorTestFailNextCall("MultiformatSerializePublicKey", 0, "x");
  VelkorTestFailNextCall("MultiformatSerializePublicKey", 0, "x");
  (void)accounts::compressPk(kKey);
  (void)accounts::compressPk(kKey.substr(2));
  const Json log = calls();
  // Stops the test before log[0] and log[1] are read, as indexing past the end of a const JSON
  // array is undefined.
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0]["args"], Json::array({"0xe701" + kKey.substr(2), "z"}));
  EXPECT_EQ(log[1]["args"], log[0]["args"]);
}

TEST_F(IdentityTest, ChatKeyRoundTripsThroughTheCompressedForm) {
  const RpcTextResponse compressed = accounts::compressPk(kKey);
  // The streamed message is evaluated only when the assertion fails, which is exactly when error
  // holds a value.
  ASSERT_FALSE(compressed.error.has_value()) << compressed.error->message;
  EXPECT_TRUE(compressed.result.starts_with("zQ3sh")) << compressed.result;
  const RpcTextResponse full = accounts::decompressPk(compressed.result);
  ASSERT_FALSE(full.error.has_value()) << full.error->message;
  EXPECT_EQ(full.result, kKey);
}

// Needs no fixture, because the function works on the reply text alone. Text that isn't JSON is
// the key, and an object with "error" is a reported failure.
TEST(KeyConversionReply, JsonIsAnErrorReportAnythingElseTheKey) {
  const RpcTextResponse key = accounts::keyConversionReply("zQ3shabc");
  EXPECT_EQ(key.result, "zQ3shabc");
  EXPECT_FALSE(key.error.has_value());

  const RpcTextResponse reported = accounts::keyConversionReply(R"({"error":"bad"})");
  ASSERT_TRUE(reported.error.has_value());
  EXPECT_EQ(reported.error->message, "bad");
  EXPECT_EQ(reported.result, "");

  // An "error" that isn't text still counts as a failure, but with an empty message.
  const RpcTextResponse numeric = accounts::keyConversionReply(R"({"error":7})");
  ASSERT_TRUE(numeric.error.has_value());
  EXPECT_EQ(numeric.error->message, "");

  // An empty reply is no key.
  EXPECT_TRUE(accounts::keyConversionReply("").error.has_value());

  // Valid JSON without an "error" member is neither a key nor a report, so it raises.
  EXPECT_THROW((void)accounts::keyConversionReply("[1]"), RpcException);
  EXPECT_THROW((void)accounts::keyConversionReply(R"({"result":"x"})"), RpcException);
}

TEST_F(IdentityTest, GeneratedAliasIsAnAlias) {
  const RpcResponse alias = accounts::generateAlias(kKey);
  ASSERT_TRUE(alias.result.has_value());
  ASSERT_TRUE(alias.result->is_string());
  // Read before isAlias runs, so that the record can only hold the call made by generateAlias.
  EXPECT_EQ(onlyCall()["function"], "GenerateAlias");
  EXPECT_TRUE(accounts::isAlias(alias.result->get<std::string>()));
  EXPECT_FALSE(accounts::isAlias("not an alias"));
}

TEST_F(IdentityTest, VisualIdentityRepliesAreReadAsRpcReplies) {
  const RpcResponse emoji = visual_identity::emojiHashOf(kKey);
  EXPECT_FALSE(emoji.error.has_value());
  EXPECT_TRUE(emoji.result.has_value());
  const RpcResponse colour = visual_identity::colorHashOf(kKey);
  EXPECT_TRUE(colour.result.has_value());
  const RpcResponse id = visual_identity::colorIdOf(kKey);
  EXPECT_TRUE(id.result.has_value());
  const Json log = calls();
  // The record keeps the order of the calls, so each index below belongs to one wrapper.
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0]["function"], "EmojiHash");
  EXPECT_EQ(log[1]["function"], "ColorHash");
  EXPECT_EQ(log[2]["function"], "ColorID");
  EXPECT_EQ(log[2]["args"], Json::array({kKey}));
}

}  // namespace
}  // namespace velkor::backend
