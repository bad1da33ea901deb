// The parameter objects the library receives, key by key and in order.
#include "app_service/service/mondrel/flow_payloads.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace velkor::mondrel::payloads {
namespace {

// Collects the keys in iteration order, so comparing the result with a Keys list checks order as
// well as presence. This relies on Json keeping insertion order: a sorting type would put "factory
// reset" ahead of "mnemonic".
std::vector<std::string> keysOf(const Json& payload) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : payload.items()) keys.push_back(key);
  return keys;
}

// A generated PUK has no value known beforehand, so only its form is checked: a string of exactly
// 12 ASCII digits. The type test comes first because get<std::string>() throws on a value that is
// not a string.
bool isRandomPuk(const Json& value) {
  if (!value.is_string()) return false;
  const auto text = value.get<std::string>();
  return text.size() == 12 &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

using Keys = std::vector<std::string>;

TEST(FlowPayloads, LoadAccountBlocksInOrder) {
  struct Case {
    const char* what;
    std::int64_t length;
    std::string phrase, pin, puk;
    bool reset;
    Keys keys;
  };
  // The phrase block needs both a phrase and a non-zero length: "a b c" with length 0 adds no key
  // at all. In the "all" row the phrase block has already placed "new-puk" third, so the PIN block
  // adds only "pin" and "new-pin" behind it.
  const Case cases[] = {
      {"nothing", 0, "", "", "", false, {}},
      {"phrase", 12, "a b c", "", "", false, {"mnemonic", "mnemonic-length", "new-puk"}},
      {"phrase without a length", 0, "a b c", "", "", false, {}},
      {"pin and puk", 0, "", "123456", "111122223333", false, {"pin", "new-pin", "new-puk"}},
      {"all",
       12,
       "a b c",
       "123456",
       "111122223333",
       true,
       {"mnemonic", "mnemonic-length", "new-puk", "pin", "new-pin", "factory reset"}},
      {"puk only", 0, "", "", "111122223333", false, {"new-puk"}},
  };
  for (const auto& c : cases) {
    const Json payload = loadAccount(c.length, c.phrase, c.pin, c.puk, c.reset);
    EXPECT_EQ(keysOf(payload), c.keys) << c.what;
    // The two rows without a PUK and without a usable phrase have no "new-puk", and both branches
    // pass them over. The row with a phrase but no PUK takes the second branch, where a generated
    // one is expected.
    if (!c.puk.empty()) {
      // Given once or three times, "new-puk" keeps its first place and the
      // given PUK.
      EXPECT_EQ(payload["new-puk"], c.puk) << c.what;
    } else if (payload.contains("new-puk")) {
      EXPECT_TRUE(isRandomPuk(payload["new-puk"])) << c.what;
    }
    if (c.reset) {
      EXPECT_EQ(payload["factory reset"], true);
    }
  }
  // A PIN without a PUK, which the table leaves out. The one PIN is sent under two keys, and the
  // PUK is generated although there is no phrase.
  const Json withPin = loadAccount(0, "", "123456", "", false);
  EXPECT_EQ(withPin["pin"], "123456");
  EXPECT_EQ(withPin["new-pin"], "123456");
  EXPECT_TRUE(isRandomPuk(withPin["new-puk"]));
}

TEST(FlowPayloads, RecoverAccount) {
  // As with loadAccount, a phrase without a PUK gets a generated "new-puk", here in third place.
  // The next call gives its own PUK, which takes that same place.
  EXPECT_EQ(keysOf(recoverAccount(12, "a b c", "", false)),
            (Keys{"mnemonic", "mnemonic-length", "new-puk"}));
  const Json both = recoverAccount(24, "a b c", "999988887777", true);
  EXPECT_EQ(keysOf(both), (Keys{"mnemonic", "mnemonic-length", "new-puk", "factory reset"}));
  EXPECT_EQ(both["new-puk"], "999988887777");
  EXPECT_EQ(both["mnemonic-length"], 24);
  // The result must be an empty object and not a null value. The two compare as different, while
  // keysOf would give an empty list for both.
  EXPECT_EQ(recoverAccount(0, "", "", false), Json::object());
}

TEST(FlowPayloads, SmallStartObjects) {
  struct Case {
    const char* what;
    Json payload;
    const char* text;
  };
  // An empty PIN is handled differently from call to call: loginAutomatically and storeMetadata
  // send it as "", getMetadata and exportPublic leave the key out. An empty path list and an empty
  // single path both become the plain string "m/0", not an array, whereas storeMetadata keeps an
  // empty list as [].
  const Case cases[] = {
      {"app info", getAppInfo(false), "{}"},
      {"app info with reset", getAppInfo(true), R"({"factory reset":true})"},
      {"login with an empty pin", loginAutomatically(""), R"({"pin":""})"},
      {"metadata", getMetadata(true, true, "1"),
       R"({"resolve-addresses":true,"export-master-address":true,"pin":"1"})"},
      {"metadata, nothing asked", getMetadata(false, false, ""), "{}"},
      {"store metadata", storeMetadata("Card", "", {"m/44'/60'/0'/0/0"}),
       R"({"pin":"","card-name":"Card","wallet-paths":["m/44'/60'/0'/0/0"]})"},
      {"store metadata, no paths", storeMetadata("Card", "1", {}),
       R"({"pin":"1","card-name":"Card","wallet-paths":[]})"},
      {"export list", exportPublic(std::vector<std::string>{"m/1", "m/2"}, true, false, "1"),
       R"({"bip44-path":["m/1","m/2"],"export-master-address":true,"export-private":false,"pin":"1"})"},
      {"export empty list", exportPublic(std::vector<std::string>{}, false, true, ""),
       R"({"bip44-path":"m/0","export-master-address":false,"export-private":true})"},
      {"export single", exportPublic(std::string("m/3"), false, false, ""),
       R"({"bip44-path":"m/3","export-master-address":false,"export-private":false})"},
      {"export empty single", exportPublic(std::string(), false, false, ""),
       R"({"bip44-path":"m/0","export-master-address":false,"export-private":false})"},
  };
  // Comparing the dumped text checks key order, value types and the absence of further keys at
  // once.
  for (const auto& c : cases) EXPECT_EQ(c.payload.dump(), c.text) << c.what;
}

TEST(FlowPayloads, ResumeObjects) {
  EXPECT_EQ(enterPin("1").dump(), R"({"pin":"1"})");
  EXPECT_EQ(enterPuk("2").dump(), R"({"puk":"2"})");
  // With an empty PUK the "new-puk" key is left out here. No PUK is generated, unlike in
  // loadAccount with a PIN.
  EXPECT_EQ(storePin("1", "").dump(),
            R"({"overwrite":true,"mnemonic-length":12,"pin":"1","new-pin":"1"})");
  EXPECT_EQ(storePin("1", "2").dump(),
            R"({"overwrite":true,"mnemonic-length":12,"pin":"1","new-pin":"1","new-puk":"2"})");
  EXPECT_EQ(storePuk("2").dump(), R"({"overwrite":true,"puk":"2","new-puk":"2"})");
  EXPECT_EQ(storePairingCode("p").dump(),
            R"({"overwrite":true,"pairing-pass":"p","new-pairing-pass":"p"})");
  // This object holds a generated PUK, so its text differs from run to run. The keys and the form
  // of the PUK are checked instead.
  const Json phrase = storeSeedPhrase(12, "a b");
  EXPECT_EQ(keysOf(phrase), (Keys{"overwrite", "mnemonic-length", "new-puk", "mnemonic"}));
  EXPECT_TRUE(isRandomPuk(phrase["new-puk"]));
}

TEST(FlowPayloads, CardNamesAreCutToTwentyBytesOnACharacterBoundary) {
  struct Case {
    std::string name;
    std::string sent;
  };
  // The limit counts bytes, not characters. The last name is seven three-byte characters, 21
  // bytes: byte 20 falls inside the seventh, so six remain, 18 bytes. A name of exactly 20 bytes
  // passes unchanged.
  const Case cases[] = {
      {"", ""},
      {"twenty-bytes-exactly", "twenty-bytes-exactly"},
      {"twenty-five-bytes-long-xx", "twenty-five-bytes-lo"},
      // 19 ASCII bytes then a two-byte letter: the letter would be cut in
      // half, so it goes whole.
      {"nineteen-bytes-long\xC3\xA9", "nineteen-bytes-long"},
      {"\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC",
       "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cutCardName(c.name), c.sent) << c.name;
    EXPECT_LE(cutCardName(c.name).size(), kCardNameLimit);
    // dump() throws on text that is not valid UTF-8, so a name ending in half a character would
    // show up here as an exception.
    EXPECT_NO_THROW((void)storeMetadata(c.name, "", {}).dump()) << c.name;
  }
}

TEST(FlowPayloads, Eip1581Tree) {
  // The root of the tree counts as inside, and so does a path below it. The comparison is
  // case-sensitive: the same path with a capital M is outside.
  EXPECT_TRUE(insideEip1581Tree("m/43'/60'/1581'"));
  EXPECT_TRUE(insideEip1581Tree("m/43'/60'/1581'/0'/0"));
  EXPECT_FALSE(insideEip1581Tree("m/44'/60'/0'/0/0"));
  EXPECT_FALSE(insideEip1581Tree(""));
  EXPECT_FALSE(insideEip1581Tree("M/43'/60'/1581'"));
}

}  // namespace
}  // namespace velkor::mondrel::payloads
