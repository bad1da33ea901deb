// Key forms, aliases and the visual identity of keys.
#include <set>

#include "libvelkor_fixture.h"

namespace velkor::test {
namespace {

// Calls the library's exported C functions for public keys, aliases, visual identity, recovery
// phrases and passwords, and checks each reply against fixed values or against another call's
// reply. Plain text replies pass through call1, call2 or take, and JSON replies through takeJson,
// so a test sees only C++ values. kFull and kCompressedChat are one public key in two forms, and
// several tests feed both to a function and expect one answer. The account tests work in sequence:
// an import or a generation returns an id, and later calls derive by that id alone.
class IdentityTest : public LibvelkorTest {};

// Chat key of "abandon … about" + "TREZOR" at m/43'/60'/1581'/0'/0.
constexpr const char* kFull =
    "0x044d01015bf4189b5e7396cd238737124d62560115d37f5f5c3fb69fc31aa47cca9cdba9fb55e87c51d24950ccf7"
    "3b7bb56986d8cfd4442c1"
    "65ec9c23506da618b";
// The point of kFull shortened to 33 bytes, with the codec bytes e7 01 before it, in base58; the
// leading "z" names that base. The two constants must change together, since the tests convert
// each into the other.
constexpr const char* kCompressedChat = "zQ3shjphQgap7JFDkAxwdBiB3UyuiJowe7JakqK8XMBVUpx9w";

// The casts only satisfy the C signatures, which take char*. Strings built from literals for a and
// b live until the whole call expression ends, so the pointers stay valid while fn runs.
std::string call2(char* (*fn)(char*, char*), const std::string& a, const std::string& b) {
  return take(fn(const_cast<char*>(a.c_str()), const_cast<char*>(b.c_str())));
}
std::string call1(char* (*fn)(char*), const std::string& a) {
  return take(fn(const_cast<char*>(a.c_str())));
}

// The function does more than re-encode: it takes the 65-byte point after the codec and shortens
// it. substr(2) drops "0x" from the key, so the argument reads "0xe70104…".
TEST_F(IdentityTest, ChatKeyCompressionAsTheWrappersUseIt) {
  // compressPk sends "0xe701" + the key without "0x" and base "z".
  const std::string compressed =
      call2(MultiformatSerializePublicKey, "0xe701" + std::string(kFull).substr(2), "z");
  // An exact comparison, so the base letter, codec and point must all match.
  EXPECT_EQ(compressed, kCompressedChat);
  // decompressPk sends the key with base "f" and strips "fe701".
  const std::string hex = call2(MultiformatDeserializePublicKey, kCompressedChat, "f");
  // Base "f" is plain hex, so the reply is "f", then "e701", then the full key from "04" on. The
  // check must come first, because substr(5) below cuts exactly those five characters.
  ASSERT_EQ(hex.rfind("fe701", 0), 0u) << hex;
  EXPECT_EQ("0x" + hex.substr(5), kFull);
  // Failures are JSON with an "error" text; successes are not JSON.
  const Json bad =
      Json::parse(call2(MultiformatDeserializePublicKey, "zNotAKey", "f"), nullptr, false);
  // With the last argument false, parse returns a discarded value instead of throwing on text that
  // is not JSON. A key returned by mistake therefore fails here as a non-object.
  ASSERT_TRUE(bad.is_object());
  EXPECT_FALSE(bad["error"].get<std::string>().empty());
  const Json badBase = Json::parse(
      call2(MultiformatSerializePublicKey, "0xe701" + std::string(kFull).substr(2), "q"), nullptr,
      false);
  EXPECT_TRUE(badBase.is_object());
  // kFull goes in without the e701 prefix, so the bytes where the codec belongs start with 04.
  const Json wrongCodec =
      Json::parse(call2(MultiformatSerializePublicKey, kFull, "z"), nullptr, false);
  EXPECT_TRUE(wrongCodec.is_object());
}

TEST_F(IdentityTest, CommunityKeyFormsRoundTrip) {
  const std::string community = call1(CompressPublicKey, kFull);
  // 68 characters are "0x" and 66 hex digits: one byte for the sign of y and 32 bytes for x.
  ASSERT_EQ(community.size(), 68u) << community;
  // 02 stands for an even y and 03 for an odd one; with x this is enough to compute y again, which
  // the next check does.
  EXPECT_TRUE(community.rfind("0x02", 0) == 0 || community.rfind("0x03", 0) == 0);
  EXPECT_EQ(call1(DecompressPublicKey, community), kFull);
  // The chat-key form is accepted too, which the key switching relies on.
  EXPECT_EQ(call1(CompressPublicKey, kCompressedChat), community);
  EXPECT_EQ(call1(DecompressPublicKey, kCompressedChat), kFull);
  // In turn: nothing, a prefix without digits, digits that are not hex, no prefix or hex at all,
  // and a first byte that marks no point form. One fixed error text answers them all.
  for (const char* bad : {"", "0x", "0x04zz", "hello", "0x0500"}) {
    const Json j = Json::parse(call1(CompressPublicKey, bad), nullptr, false);
    ASSERT_TRUE(j.is_object()) << bad;
    EXPECT_EQ(j["error"], "invalid public key") << bad;
  }
}

TEST_F(IdentityTest, AliasIsDeterministicAndRecognised) {
  const std::string alias = call1(GenerateAlias, kFull);
  EXPECT_EQ(alias, call1(GenerateAlias, kFull));
  EXPECT_EQ(alias, call1(GenerateAlias, kCompressedChat));
  // Two spaces mean three words.
  EXPECT_EQ(std::count(alias.begin(), alias.end(), ' '), 2) << alias;
  const auto isAlias = [](const std::string& s) {
    return takeJson(IsAlias(const_cast<char*>(s.c_str())))["result"];
  };
  EXPECT_EQ(isAlias(alias), true);
  // The match is exact: one trailing blank turns a real alias into an unknown one.
  EXPECT_EQ(isAlias(alias + " "), false);
  EXPECT_EQ(isAlias("alice"), false);
  EXPECT_EQ(isAlias(""), false);
  // A failure here is an empty string, not the JSON error that CompressPublicKey gives, so callers
  // of the two must test for failure differently.
  EXPECT_EQ(call1(GenerateAlias, "not a key"), "");
  // A null pointer is answered as "no alias" in the usual reply shape.
  const Json reply = takeJson(IsAlias(nullptr));
  EXPECT_EQ(reply["result"], false);
}

TEST_F(IdentityTest, VisualIdentityRepliesHaveTheRpcShape) {
  const Json emoji = takeJson(EmojiHash(const_cast<char*>(kFull)));
  ASSERT_TRUE(emoji["result"].is_array());
  // The hash has a fixed length of 14 entries, and each must hold some text.
  EXPECT_EQ(emoji["result"].size(), 14u);
  for (const auto& e : emoji["result"]) EXPECT_TRUE(e.is_string() && !e.get<std::string>().empty());
  const Json color = takeJson(ColorHash(const_cast<char*>(kFull)));
  ASSERT_TRUE(color["result"].is_array());
  for (const auto& seg : color["result"]) {
    // Each segment is a pair. The size test has to stop the test on failure, because seg[0] is
    // read right after it.
    ASSERT_TRUE(seg.is_array() && seg.size() == 2);
    EXPECT_GE(seg[0].get<int>(), 1);
  }
  const Json id = takeJson(ColorID(const_cast<char*>(kFull)));
  EXPECT_TRUE(id["result"].is_number_integer());
  // The id comes from the point and not from its spelling, so a contact known by either key form
  // gets the same colour.
  EXPECT_EQ(takeJson(ColorID(const_cast<char*>(kCompressedChat)))["result"], id["result"]);
  // Different keys look different.
  const std::string other =
      "0x04a64025dc6581ea17ea1e93249ac57b042a5c69d47b11abc5b05afda607c4e685ee4d76809dbb2f4f26193b39"
      "3a0f45f53c86bd84e2ef"
      "0128ac7c4f400c4bb216";
  EXPECT_NE(takeJson(EmojiHash(const_cast<char*>(other.c_str())))["result"], emoji["result"]);
  // The marker of an uncompressed point with no coordinates after it.
  const Json bad = takeJson(EmojiHash(const_cast<char*>("0x04")));
  EXPECT_TRUE(bad.contains("error"));
  EXPECT_FALSE(bad.contains("result"));
  // In this JSON library size() is 1 for a string, so 2 shows that the error is a structure with
  // two entries, unlike the plain error texts of the account calls.
  EXPECT_EQ(bad["error"].size(), 2u);
}

TEST_F(IdentityTest, MnemonicValidationAndKeySetsFromPhrasesAndKeys) {
  // The whole object is compared: a valid phrase gives an empty error and no other field.
  EXPECT_EQ(takeJson(ValidateMnemonic(
                const_cast<char*>("abandon abandon abandon abandon abandon abandon abandon abandon "
                                  "abandon abandon abandon about"))),
            (Json{{"error", ""}}));
  const Json bad = takeJson(ValidateMnemonic(const_cast<char*>("abandon abandon")));
  // Only the start is fixed, so the message may go on to give the count.
  EXPECT_EQ(bad["error"].get<std::string>().rfind("invalid word count", 0), 0u);

  const std::string req =
      R"({"mnemonicPhrase":"abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about","paths":["m/44'/60'/0'/0/0","m/43'/60'/1581'/1'/0"],"Bip39Passphrase":""})";
  const Json acc =
      takeJson(CreateAccountFromMnemonicAndDeriveAccountsForPaths(const_cast<char*>(req.c_str())));
  EXPECT_EQ(acc["derived"]["m/44'/60'/0'/0/0"]["address"],
            "0x9858EfFD232B4033E47d90003D41EC34EcaEda94");
  EXPECT_EQ(acc["derived"].size(), 2u);
  // "0x" and 64 hex digits, a 32-byte value.
  EXPECT_EQ(acc["keyUid"].get<std::string>().size(), 66u);
  EXPECT_EQ(acc["publicKey"].get<std::string>().rfind("0x04", 0), 0u);
  EXPECT_FALSE(acc["id"].get<std::string>().empty());

  // The same phrase imported gives the same key uid, and derivation by id.
  const Json imported = takeJson(MultiAccountImportMnemonic(const_cast<char*>(
      R"({"mnemonicPhrase":"abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about","Bip39Passphrase":""})")));
  // Import and creation are separate entry points, yet the uid depends on the phrase, so an
  // account can be recognised when it is imported again.
  EXPECT_EQ(imported["keyUid"], acc["keyUid"]);
  // The phrase is not echoed back to a caller who supplied it.
  EXPECT_FALSE(imported.contains("mnemonic"));
  // No phrase is sent this time: the library keeps the imported account under its id and derives
  // from that.
  const std::string deriveReq =
      Json{{"accountID", imported["id"]}, {"paths", {"m/44'/60'/0'/0/0"}}}.dump();
  const Json derived = takeJson(MultiAccountDeriveAddresses(const_cast<char*>(deriveReq.c_str())));
  // The reply is keyed by path at the top level, without the "derived" object that account
  // creation puts around it.
  EXPECT_EQ(derived["m/44'/60'/0'/0/0"]["address"], "0x9858EfFD232B4033E47d90003D41EC34EcaEda94");

  // The string made by dump() lives until the end of this full expression, so the pointer is valid
  // during the call; keeping it for a later statement would leave it dangling.
  const Json badPath = takeJson(MultiAccountDeriveAddresses(
      const_cast<char*>((Json{{"accountID", imported["id"]}, {"paths", {"m/x"}}}).dump().c_str())));
  EXPECT_FALSE(badPath["error"].get<std::string>().empty());
  // The path list is empty, so the unknown id is the only thing that can cause the error.
  const Json unknown = takeJson(
      MultiAccountDeriveAddresses(const_cast<char*>(R"({"accountID":"nope","paths":[]})")));
  EXPECT_FALSE(unknown["error"].get<std::string>().empty());

  // The derived private key goes back in as an account of its own and must lead to the same
  // address.
  const std::string pk = acc["derived"]["m/44'/60'/0'/0/0"]["privateKey"];
  const Json fromKey = takeJson(
      CreateAccountFromPrivateKey(const_cast<char*>((Json{{"privateKey", pk}}).dump().c_str())));
  EXPECT_EQ(fromKey["address"], "0x9858EfFD232B4033E47d90003D41EC34EcaEda94");
  const Json badKey =
      takeJson(CreateAccountFromPrivateKey(const_cast<char*>(R"({"privateKey":"0x00"})")));
  EXPECT_EQ(badKey["error"], "invalid private key");

  const Json generated = takeJson(MultiAccountGenerateAndDeriveAddresses(
      const_cast<char*>(R"({"n":2,"mnemonicPhraseLength":24,"bip39Passphrase":"","paths":[]})")));
  // Stops the test before generated[0] is read, should the reply be an error object or too short.
  ASSERT_EQ(generated.size(), 2u);
  const std::string phrase = generated[0]["mnemonic"];
  // 24 words have 23 spaces between them.
  EXPECT_EQ(std::count(phrase.begin(), phrase.end(), ' '), 23);
  EXPECT_FALSE(generated[0].contains("privateKey"));
  // Phrase lengths run from 12 to 24 in steps of 3, so 13 fits none.
  const Json badLength = takeJson(MultiAccountGenerateAndDeriveAddresses(
      const_cast<char*>(R"({"n":1,"mnemonicPhraseLength":13,"paths":[]})")));
  EXPECT_FALSE(badLength["error"].get<std::string>().empty());
}

// Several accounts at once: each answer item holds its own keys (the derived
// addresses belong to the item's phrase and id), in the order of the items.
TEST_F(IdentityTest, GeneratedAccountsEachHoldTheirOwnKeys) {
  Json request = {{"n", 4}, {"mnemonicPhraseLength", 12}, {"bip39Passphrase", ""}};
  request["paths"] = Json::array();
  for (const char* p : kDefaultPaths) request["paths"].push_back(p);
  const Json generated =
      takeJson(MultiAccountGenerateAndDeriveAddresses(const_cast<char*>(request.dump().c_str())));
  // A failure is answered with an object, so the type is checked before the items are counted and
  // read.
  ASSERT_TRUE(generated.is_array()) << generated.dump();
  ASSERT_EQ(generated.size(), 4u);
  // The sets drop duplicates, so a size of 4 after the loop proves four different phrases and ids.
  std::set<std::string> phrases;
  std::set<std::string> ids;
  for (const auto& item : generated) {
    const std::string phrase = item["mnemonic"];
    SCOPED_TRACE(phrase);
    phrases.insert(phrase);
    ids.insert(item["id"].get<std::string>());
    ASSERT_EQ(item["derived"].size(), std::size(kDefaultPaths));

    // Each item is checked by two other routes: derived afresh from its phrase here, and from its
    // id below. Keys swapped between items would break one of them.
    Json again = {{"mnemonicPhrase", phrase}, {"paths", request["paths"]}};
    const Json fromPhrase = takeJson(CreateAccountFromMnemonicAndDeriveAccountsForPaths(
        const_cast<char*>(again.dump().c_str())));
    EXPECT_EQ(fromPhrase["address"], item["address"]);
    EXPECT_EQ(fromPhrase["keyUid"], item["keyUid"]);
    EXPECT_EQ(fromPhrase["publicKey"], item["publicKey"]);

    Json byId = {{"accountID", item["id"]}, {"paths", request["paths"]}};
    const Json derived =
        takeJson(MultiAccountDeriveAddresses(const_cast<char*>(byId.dump().c_str())));
    for (const char* path : kDefaultPaths) {
      SCOPED_TRACE(path);
      EXPECT_EQ(item["derived"][path]["address"], fromPhrase["derived"][path]["address"]);
      EXPECT_EQ(item["derived"][path]["publicKey"], fromPhrase["derived"][path]["publicKey"]);
      EXPECT_EQ(item["derived"][path]["address"], derived[path]["address"]);
      // Generated items list addresses and public keys only.
      EXPECT_FALSE(item["derived"][path].contains("privateKey"));
    }
  }
  EXPECT_EQ(phrases.size(), 4u);
  EXPECT_EQ(ids.size(), 4u);

  // A failure in any account is the answer, whatever the others did.
  Json badPath = request;
  // The bad path comes last, after paths that derive without trouble, so work already done must be
  // thrown away.
  badPath["paths"].push_back("m/x");
  const Json refused =
      takeJson(MultiAccountGenerateAndDeriveAddresses(const_cast<char*>(badPath.dump().c_str())));
  ASSERT_TRUE(refused.is_object()) << refused.dump();
  // The message names the failing path, so a caller who sent several can tell which one to
  // correct.
  EXPECT_NE(refused["error"].get<std::string>().find("m/x"), std::string::npos) << refused.dump();
}

// Each case gives an inclusive range. Equal bounds pin the score exactly; wider ones leave the
// estimator some room.
TEST_F(IdentityTest, PasswordStrengthScores) {
  struct Case {
    const char* request;
    int min;
    int max;
  };
  // The two "Alice2024" rows differ only in userInputs, and their ranges, 0 to 1 and 2 to 3, do
  // not overlap. The hint "alice" must therefore lower the score, and must match despite the
  // capital A.
  const Case cases[] = {
      {R"({"password":"","userInputs":[]})", 0, 0},
      {R"({"password":"password","userInputs":[]})", 0, 0},
      {R"({"password":"aaaaaaaaaaaaaaaa","userInputs":[]})", 0, 0},
      {R"({"password":"abc","userInputs":[]})", 0, 1},
      {R"({"password":"Tr0ub4dor&3-horse-Battery","userInputs":[]})", 4, 4},
      {R"({"password":"Alice2024","userInputs":["alice"]})", 0, 1},
      {R"({"password":"Alice2024","userInputs":[]})", 2, 3},
  };
  for (const auto& c : cases) {
    const Json r = takeJson(GetPasswordStrengthScore(const_cast<char*>(c.request)));
    SCOPED_TRACE(c.request);
    ASSERT_TRUE(r.contains("score")) << r.dump();
    EXPECT_GE(r["score"].get<int>(), c.min);
    EXPECT_LE(r["score"].get<int>(), c.max);
  }
  // A request without a password is an error, not a score of 0, which the empty password above
  // gets.
  EXPECT_TRUE(takeJson(GetPasswordStrengthScore(const_cast<char*>("{}"))).contains("error"));
}

TEST_F(IdentityTest, TlsCertificateIsPem) {
  const std::string pem = take(ImageServerTLSCert());
  EXPECT_EQ(pem.rfind("-----BEGIN CERTIFICATE-----", 0), 0u);
  // A second call returns the same text, so the certificate is not made anew for each call.
  EXPECT_EQ(pem, take(ImageServerTLSCert()));
}

}  // namespace
}  // namespace velkor::test
