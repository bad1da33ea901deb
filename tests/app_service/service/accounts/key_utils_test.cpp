// Conversions between the text forms of chat and community keys, and
// three-word names, through the backend stand-in.
#include <gtest/gtest.h>
#include <libvelkor.h>
#include <libvelkor_testing.h>

#include <nlohmann/json.hpp>

#include "app_service/service/accounts/utils.h"
#include "support/fast_kdf.h"

namespace velkor::accounts::utils {
namespace {

using Json = nlohmann::ordered_json;

// Written in lower case with 0x04 in front, because the round trips below compare with exactly
// this text.
const std::string kKey =
    "0x0479be667ef9dcbbac55a06295ce870b07029bfcdb2dce28d959f2815b16f81798"
    "483ada7726a3c4655da4fbfc0e1108a8fd17b448a68554199c47d08ffb10d4b8";

class KeyUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VelkorTestReset();
    VelkorTestRecordRequests(1);
    VelkorTestSetKdfCost(velkor::test::kFastKdfCost);
    // Cleared after the settings above, so the log starts empty for each test.
    VelkorTestClearRequestLog();
  }

  // The functions in the order they were called, so the first entry shows which way a conversion
  // began.
  static std::vector<std::string> functionsCalled() {
    char* text = VelkorTestRequestLog();
    const Json log = Json::parse(text == nullptr ? "[]" : text);
    Free(text);
    std::vector<std::string> names;
    for (const auto& call : log) names.push_back(call.value("function", ""));
    return names;
  }
};

TEST_F(KeyUtilsTest, FullKeyDecompressesWithoutTheLibrary) {
  EXPECT_EQ(decompressPk(kKey), kKey);
  // The key is already in its full form and comes back as it is; the empty log shows that no
  // library call was made.
  EXPECT_TRUE(functionsCalled().empty());
}

TEST_F(KeyUtilsTest, ChatKeyRoundTripsThroughItsCompressedForm) {
  const std::string compressed = compressPk(kKey);
  EXPECT_TRUE(compressed.starts_with("zQ3sh")) << compressed;
  EXPECT_EQ(decompressPk(compressed), kKey);
  // Upper-case hexadecimal comes back in lower case.
  std::string upper = "0x04" + kKey.substr(4);
  // Starts behind "0x04", so only the digits after the prefix are raised.
  for (std::size_t i = 4; i < upper.size(); ++i)
    upper[i] = static_cast<char>(std::toupper(upper[i]));
  EXPECT_EQ(decompressPk(compressPk(upper)), kKey);
}

TEST_F(KeyUtilsTest, CommunityKeyFormsSwitchBothWays) {
  const std::string chatForm = compressPk(kKey);
  const std::string communityForm = changeCommunityKeyCompression(chatForm);
  EXPECT_FALSE(communityForm.empty());
  EXPECT_NE(communityForm, chatForm);
  // Both ways to the community form agree: switching the compressed chat key, and compressing the
  // full key directly.
  EXPECT_EQ(communityForm, compressCommunityKey(kKey));
  EXPECT_EQ(changeCommunityKeyCompression(communityForm), chatForm);
}

TEST_F(KeyUtilsTest, OnlyTheShapeOfAChatKeyDecidesTheRoad) {
  // Made-up keys that need not convert; only the first call counts, as it tells which road was
  // taken. The lengths are 5 + 46 = 51 and 5 + 43 + 1 = 49. Of the two with 49 characters, the one
  // ending in 0 is not taken for a chat key, while the one ending in O is.
  const struct {
    std::string key;
    const char* firstCall;
  } cases[] = {
      {"zQ3sh" + std::string(46, 'a'), "DecompressPublicKey"},                    // 51 characters
      {"zQ3sh" + std::string(43, 'a') + "0", "MultiformatDeserializePublicKey"},  // 49, with a 0
      {"zQ3sh" + std::string(43, 'a') + "O", "DecompressPublicKey"},              // 49, with an O
      {kKey, "DecompressPublicKey"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    // Without this, front() would still return the first call of an earlier case.
    VelkorTestClearRequestLog();
    // Conversions that fail print an error line; capturing it keeps it out of the test's output.
    testing::internal::CaptureStdout();
    (void)changeCommunityKeyCompression(c.key);
    (void)testing::internal::GetCapturedStdout();
    const auto called = functionsCalled();
    ASSERT_FALSE(called.empty());
    EXPECT_EQ(called.front(), c.firstCall);
  }
}

TEST_F(KeyUtilsTest, FailuresPrintOneLineAndGiveTheEmptyText) {
  // Fails the next call of this function only. The message given here has to come out behind the
  // name of the helper in the printed line.
  VelkorTestFailNextCall("CompressPublicKey", 0, "bad key");
  testing::internal::CaptureStdout();
  EXPECT_EQ(compressCommunityKey(kKey), "");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "error compressCommunityKey: bad key\n");

  // The call itself succeeds here, but an empty result is treated as a failure too. Just the start
  // of the line and the single line break are checked, which leaves the wording open.
  VelkorTestSetNextResult("MultiformatSerializePublicKey", "");
  testing::internal::CaptureStdout();
  EXPECT_EQ(compressPk(kKey), "");
  const std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_TRUE(printed.starts_with("error")) << printed;
  EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1);
}

TEST_F(KeyUtilsTest, ThreeWordNamesAreRecognised) {
  const std::string alias = generateAliasFromPk(kKey);
  // Two spaces separate three words.
  EXPECT_EQ(std::count(alias.begin(), alias.end(), ' '), 2) << alias;
  EXPECT_TRUE(isAlias(alias));
  EXPECT_FALSE(isAlias("no"));
}

}  // namespace
}  // namespace velkor::accounts::utils
