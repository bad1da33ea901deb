// The visual identity of chat keys through the backend stand-in, and the JSON
// texts QML receives.
#include <gtest/gtest.h>
#include <libvelkor.h>
#include <libvelkor_testing.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "app/core/support/log_capture.h"
#include "app_service/service/visual_identity/service.h"
#include "support/fast_kdf.h"

namespace velkor::visual_identity {
namespace {

using Json = nlohmann::ordered_json;

// The secp256k1 generator point, a valid uncompressed public key.
const std::string kKey =
    "0x0479be667ef9dcbbac55a06295ce870b07029bfcdb2dce28d959f2815b16f81798"
    "483ada7726a3c4655da4fbfc0e1108a8fd17b448a68554199c47d08ffb10d4b8";

// The message of a line without a topic (the capture's own reader expects one).
std::string reply(const char* result) {
  // The result is pasted in as raw JSON, so a text needs its own quotes: "\"5\"" is a string, "5"
  // a number.
  return std::string(R"({"jsonrpc":"2.0","id":0,"result":)") + result + "}";
}

// Resets the backend before each test and lowers the key derivation cost, then captures log lines
// so that tests can check which failures were logged and how often.
class VisualIdentityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VelkorTestReset();
    VelkorTestSetKdfCost(velkor::test::kFastKdfCost);
  }

  // The error lines, which carry no topic.
  std::vector<velkor::test::CapturedLine> errors() const {
    std::vector<velkor::test::CapturedLine> found;
    for (const auto& line : logs_.lines()) {
      // Selected by level alone, so an unexpected error from elsewhere also raises the counts the
      // tests assert.
      if (line.level == logging::LogLevel::Error) found.push_back(line);
    }
    return found;
  }

  velkor::test::LogCapture logs_;
};

TEST_F(VisualIdentityTest, KeyOfTheBackendGivesItsEmojiAndColourTexts) {
  const EmojiHashDto emoji = emojiHashOf(kKey);
  // No reply is planted in this test; the backend computes the hashes from the key itself.
  ASSERT_EQ(emoji.size(), 14u);
  const std::string emojiText = getEmojiHashAsJson(kKey);
  EXPECT_EQ(Json::parse(emojiText), Json(emoji));
  std::string expected = "[";
  // Rebuilds the emoji text by hand because its exact spacing matters: items are joined by a comma
  // and a space, while the colour text below must hold no space.
  for (std::size_t i = 0; i < emoji.size(); ++i) expected += (i ? ", \"" : "\"") + emoji[i] + "\"";
  EXPECT_EQ(emojiText, expected + "]");

  const ColorHashDto colors = colorHashOf(kKey);
  ASSERT_FALSE(colors.segments.empty());
  const std::string colorText = getColorHashAsJson(kKey);
  EXPECT_EQ(colorText.find(' '), std::string::npos);
  const Json parsed = Json::parse(colorText);
  ASSERT_EQ(parsed.size(), colors.segments.size());
  // Json keeps key order here, so segmentLength has to come before colorId for the two objects to
  // be equal.
  EXPECT_EQ(parsed[0], (Json{{"segmentLength", colors.segments[0].segmentLength},
                             {"colorId", colors.segments[0].colorId}}));
  const std::int64_t id = colorIdOf(kKey);
  EXPECT_GE(id, 0);
  EXPECT_LE(id, 11);
  EXPECT_TRUE(errors().empty());
}

TEST_F(VisualIdentityTest, TextsAreWrittenExactly) {
  // In each pair the first number is the segment length and the second the colour: [2,7] becomes
  // length 2, colour 7. A colour of 12 passes through unchanged.
  VelkorTestSetNextResult("ColorHash", reply("[[2,7],[1,12]]").c_str());
  EXPECT_EQ(getColorHashAsJson(kKey),
            R"([{"segmentLength":2,"colorId":7},{"segmentLength":1,"colorId":12}])");
  // The 3 is not a text and turns into "" instead of being dropped, so the other emojis keep their
  // positions. The inner quote is escaped again on writing.
  VelkorTestSetNextResult("EmojiHash", reply(R"(["a\"b","😀",3])").c_str());
  EXPECT_EQ(getEmojiHashAsJson(kKey), R"(["a\"b", "😀", ""])");
  VelkorTestSetNextResult("EmojiHash", reply("[]").c_str());
  EXPECT_EQ(getEmojiHashAsJson(kKey), "[]");
  EXPECT_EQ(ColorHashDto{}.toJson(), "[]");
  EXPECT_EQ((ColorHashDto{{{1, 5}, {3, 0}}}).toJson(),
            R"([{"segmentLength":1,"colorId":5},{"segmentLength":3,"colorId":0}])");
}

TEST_F(VisualIdentityTest, ShortColourSegmentEmptiesTheWholeHash) {
  // The second segment lacks its colour. The valid [2,7] before it is thrown away too, so no
  // partial hash is shown.
  VelkorTestSetNextResult("ColorHash", reply("[[2,7],[4]]").c_str());
  EXPECT_EQ(getColorHashAsJson(kKey), "[]");
  const auto lines = errors();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].message(), "error:");
  EXPECT_EQ(lines[0].property("procName"), "colorHashOf");
  EXPECT_TRUE(lines[0].property("errName").has_value());
  EXPECT_TRUE(lines[0].property("errDesription").has_value());
  EXPECT_EQ(lines[0].topic(), "");
}

TEST_F(VisualIdentityTest, ErrorReplyIsLoggedAndReadAnyway) {
  VelkorTestSetNextResult(
      "EmojiHash", R"({"jsonrpc":"2.0","id":0,"error":{"code":-32000,"message":"bad key"}})");
  // The reply has an error and no result: the error is logged, then the absent result reads as an
  // empty list.
  EXPECT_EQ(getEmojiHashAsJson(kKey), "[]");
  const auto lines = errors();
  // Exactly one line, so the absent result is not reported as a second failure.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].message(), "error emojiHashOf:");
  EXPECT_EQ(lines[0].property("errDescription"), "bad key");
}

TEST_F(VisualIdentityTest, ColourIdOtherThanAnIntegerIsZeroWithoutALogLine) {
  // A text of digits, a fraction, null and a list all give 0; the digits in "5" are not converted.
  for (const char* result : {R"("5")", "1.5", "null", "[]"}) {
    VelkorTestSetNextResult("ColorID", reply(result).c_str());
    EXPECT_EQ(colorIdOf(kKey), 0) << result;
  }
  // Checked after the loop, so it covers all four replies. A caller cannot tell such a reply from
  // a real colour 0.
  EXPECT_TRUE(errors().empty());
  VelkorTestSetNextResult("ColorID", reply("9").c_str());
  EXPECT_EQ(colorIdOf(kKey), 9);
}

TEST_F(VisualIdentityTest, UnreadableReplyGivesTheEmptyAnswerAndOneLine) {
  const struct {
    const char* function;
    const char* procName;
    // Wraps each call in a yes-or-no question, because the three functions return different types
    // and empty means something else for each.
    std::function<bool()> answersEmpty;
  } cases[] = {
      {"EmojiHash", "emojiHashOf", [] { return emojiHashOf(kKey).empty(); }},
      {"ColorHash", "colorHashOf", [] { return colorHashOf(kKey).segments.empty(); }},
      {"ColorID", "colorIdOf", [] { return colorIdOf(kKey) == 0; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.function);
    // Drops the line of the previous case, as exactly one is expected per round.
    logs_.clear();
    VelkorTestSetNextResult(c.function, "not json");
    EXPECT_TRUE(c.answersEmpty());
    const auto lines = errors();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].message(), "error:");
    EXPECT_EQ(lines[0].property("procName"), c.procName);
  }
}

}  // namespace
}  // namespace velkor::visual_identity
