/*
 * Checks what leaves the card: exported public keys, the few private keys it may give out, and
 * signatures. The fixture loads a card and derives a seed from the test phrase in software, so the
 * card's answers can be compared with keys computed apart from it. Most tests send their request
 * through run, which adds the PIN and returns the first signal. The signature test goes further
 * and recovers the public key from the signature.
 */
#include <gtest/gtest.h>
#include <secp256k1.h>
#include <secp256k1_recovery.h>

#include "libmondrel_testing.h"
#include "mondrel_fixture.h"
#include "velkor_keys/derived_key.h"
#include "velkor_keys/hashes.h"
#include "velkor_keys/hd_key.h"
#include "velkor_keys/mnemonic.h"

namespace velkor::mondrel::test {
namespace {

class ExportSignFlowTest : public MondrelTest {
 protected:
  void SetUp() override {
    MondrelTest::SetUp();
    loadCard();
    // The comparisons hold only while this phrase is the one loaded onto the card.
    seed_ = keys::seedFromMnemonic(kPhrase);
  }
  // With the PIN included from the start the flow need not ask for it, so the first signal is the
  // result. The parameters are taken by value because the PIN is added to them.
  Signal run(int flow, nlohmann::json params) {
    params["pin"] = kPin;
    start(flow, params);
    return next();
  }
  keys::Seed seed_{};
};

TEST_F(ExportSignFlowTest, ListOfPathsGivesOneExportedKeyPerPathInOrder) {
  // Index 3 stands before 1 so that a sorted answer would fail.
  const std::vector<std::string> paths = {"m/44'/60'/0'/0/3", "m/44'/60'/0'/0/1"};
  const auto result =
      run(ExportPublic,
          {{"bip44-path", paths}, {"export-master-address", true}, {"export-private", false}});
  ASSERT_EQ(result.event["error"], "");
  const auto& exported = result.event["exported-key"];
  ASSERT_TRUE(exported.is_array());
  ASSERT_EQ(exported.size(), paths.size());
  for (std::size_t i = 0; i < paths.size(); ++i) {
    const auto key = keys::deriveKey(seed_, paths[i]);
    EXPECT_EQ(exported[i]["address"], key.address);
    // The card sends the key without "0x", while the derived key has it, so the first two
    // characters are dropped.
    EXPECT_EQ(exported[i]["publicKey"], key.publicKey.substr(2));
    EXPECT_FALSE(exported[i].contains("privateKey"));
  }
  EXPECT_EQ(result.event["master-key-address"], keys::masterKey(seed_).key.address);
}

TEST_F(ExportSignFlowTest, SinglePathGivesOneObjectAndNoMasterAddressUnlessAsked) {
  // A path given as a string yields one object, where a list yields an array.
  const auto result = run(ExportPublic, {{"bip44-path", std::string(keys::kPathEncryption)},
                                         {"export-master-address", false},
                                         {"export-private", false}});
  ASSERT_TRUE(result.event["exported-key"].is_object());
  EXPECT_FALSE(result.event.contains("master-key-address"));
}

TEST_F(ExportSignFlowTest, PrivateKeysLeaveOnlyFromTheEip1581Tree) {
  auto result = run(ExportPublic,
                    {{"bip44-path", std::string(keys::kPathChatKey)}, {"export-private", true}});
  ASSERT_EQ(result.event["error"], "");
  EXPECT_EQ(result.event["exported-key"]["privateKey"],
            keys::toHex(keys::deriveKey(seed_, keys::kPathChatKey).privateKey));

  // The three cases are a wallet path, a list in which one path is allowed and the other is not,
  // and a path that differs from the allowed tree only by 1580 in place of 1581. One refused path
  // denies the whole list.
  for (const auto& refused : {nlohmann::json(std::string(keys::kPathDefaultWallet)),
                              nlohmann::json({std::string(keys::kPathChatKey), "m/44'/60'/0'/0/0"}),
                              nlohmann::json("m/43'/60'/1580'/0")}) {
    // Refused before the PIN is even asked for.
    start(ExportPublic, {{"bip44-path", refused}, {"export-private", true}});
    result = next();
    EXPECT_EQ(result.type, "mondrel.flow-result");
    EXPECT_EQ(result.event["error"], "private-export-denied") << refused.dump();
    EXPECT_FALSE(result.event.contains("exported-key"));
  }
}

TEST_F(ExportSignFlowTest, MalformedPathIsRefused) {
  // A part that is no number, a list with an entry that is no string, and a value that is neither
  // text nor list.
  for (const auto& path :
       {nlohmann::json("m/44'/abc"), nlohmann::json({"m/0", 5}), nlohmann::json(7)}) {
    const auto result = run(ExportPublic, {{"bip44-path", path}});
    EXPECT_EQ(result.event["error"], "invalid-path") << path.dump();
  }
}

TEST_F(ExportSignFlowTest, SignatureRecoversToTheKeyOfThePath) {
  const auto hash = keys::keccak256(std::string_view("transaction"));
  const std::string path = "m/44'/60'/0'/0/2";
  // The hash is sent with "0x", but r, s and v come back as hex that is decoded here into 32, 32
  // and 1 bytes.
  const auto result = run(Sign, {{"tx-hash", "0x" + keys::toHex(hash)}, {"bip44-path", path}});
  ASSERT_EQ(result.event["error"], "");
  const auto& signature = result.event["tx-signature"];
  const auto r = keys::fromHex(signature["r"].get<std::string>());
  const auto s = keys::fromHex(signature["s"].get<std::string>());
  const auto v = keys::fromHex(signature["v"].get<std::string>());
  ASSERT_TRUE(r && s && v);
  ASSERT_EQ(r->size(), 32u);
  ASSERT_EQ(s->size(), 32u);
  ASSERT_EQ(v->size(), 1u);

  secp256k1_context* ctx = secp256k1_context_create(SECP256K1_CONTEXT_VERIFY);
  keys::Bytes compact(*r);
  // The compact form is r followed by s, 64 bytes. The recovery id is passed apart from it, and v
  // is used for that unchanged, so it must be 0 to 3 and not 27 or 28.
  compact.insert(compact.end(), s->begin(), s->end());
  secp256k1_ecdsa_recoverable_signature parsed;
  ASSERT_EQ(
      secp256k1_ecdsa_recoverable_signature_parse_compact(ctx, &parsed, compact.data(), (*v)[0]),
      1);
  secp256k1_pubkey recovered;
  ASSERT_EQ(secp256k1_ecdsa_recover(ctx, &recovered, &parsed, hash.data()), 1);
  // An uncompressed key takes 65 bytes: the marker 04 and two coordinates of 32 bytes.
  unsigned char out[65];
  size_t outLen = sizeof(out);
  // On entry outLen is the size of the buffer, and on return the number of bytes written.
  secp256k1_ec_pubkey_serialize(ctx, out, &outLen, &recovered, SECP256K1_EC_UNCOMPRESSED);
  secp256k1_context_destroy(ctx);
  // Recovery yields some key for nearly any well-formed signature, so only this comparison shows
  // that the key of the path signed this hash.
  EXPECT_EQ(keys::toHex0x(keys::Bytes(out, out + outLen)), keys::deriveKey(seed_, path).publicKey);
}

TEST_F(ExportSignFlowTest, SignWithoutAUsableHashIsRefused) {
  // The null stands for leaving the parameter out. The others are two bytes where 32 are needed,
  // and text that is not hex.
  for (const auto& hash : {nlohmann::json(), nlohmann::json("0x1234"), nlohmann::json("zz")}) {
    nlohmann::json params = nlohmann::json::object();
    if (!hash.is_null()) params["tx-hash"] = hash;
    EXPECT_EQ(run(Sign, params).event["error"], "invalid-tx-hash") << hash.dump();
  }
}

}  // namespace
}  // namespace velkor::mondrel::test
