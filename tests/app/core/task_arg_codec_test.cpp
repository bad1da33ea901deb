#include "app/core/tasks/common/task_arg_codec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace velkor::core {
namespace {

struct CommunityTokenAndAmount {
  std::string symbol;
  std::int64_t amount = 0;
  static constexpr std::string_view typeName = "CommunityTokenAndAmount";
  static constexpr auto fields() {
    return std::tuple{field("symbol", &CommunityTokenAndAmount::symbol),
                      field("amount", &CommunityTokenAndAmount::amount)};
  }
  friend bool operator==(const CommunityTokenAndAmount&, const CommunityTokenAndAmount&) = default;
};

struct SampleTaskArg : QObjectTaskArg {
  std::string chatId;
  std::int64_t limit = 0;
  bool flag = false;
  std::vector<std::string> ids;
  nlohmann::ordered_json payload;
  CommunityTokenAndAmount token;
  std::optional<CommunityTokenAndAmount> maybe;
  std::vector<CommunityTokenAndAmount> tokens;
  double ratio = 0;
  std::uint8_t small = 0;

  static constexpr std::string_view typeName = "SampleTaskArg";
  static constexpr auto fields() {
    return std::tuple{
        field("chatId", &SampleTaskArg::chatId),   field("limit", &SampleTaskArg::limit),
        field("flag", &SampleTaskArg::flag),       field("ids", &SampleTaskArg::ids),
        field("payload", &SampleTaskArg::payload), field("token", &SampleTaskArg::token),
        field("maybe", &SampleTaskArg::maybe),     field("tokens", &SampleTaskArg::tokens),
        field("ratio", &SampleTaskArg::ratio),     field("small", &SampleTaskArg::small)};
  }
};

struct TimerTaskArg : QObjectTaskArg {
  std::int64_t timeoutInMilliseconds = 0;
  static constexpr std::string_view typeName = "TimerTaskArg";
  static constexpr auto fields() {
    return std::tuple{field("timeoutInMilliseconds", &TimerTaskArg::timeoutInMilliseconds)};
  }
};

struct GetCryptoServicesTaskArg : QObjectTaskArg {
  static constexpr std::string_view typeName = "GetCryptoServicesTaskArg";
  static constexpr auto fields() { return std::tuple{}; }
};

struct StickerGasEstimateResult {
  std::int64_t estimate = 0;
  std::string uuid;
  static constexpr auto fields() {
    return std::tuple{field("estimate", &StickerGasEstimateResult::estimate),
                      field("uuid", &StickerGasEstimateResult::uuid)};
  }
};

struct LinkPreviewResult {
  nlohmann::ordered_json previewData;
  std::string uuid;
  std::vector<CommunityTokenAndAmount> tokens;
  static constexpr auto fields() {
    return std::tuple{field("previewData", &LinkPreviewResult::previewData),
                      field("uuid", &LinkPreviewResult::uuid),
                      field("tokens", &LinkPreviewResult::tokens)};
  }
};

TimerTaskArg timer(std::int64_t timeout, std::int64_t vptr, std::int64_t tptr) {
  TimerTaskArg arg;
  arg.timeoutInMilliseconds = timeout;
  arg.vptr = vptr;
  arg.slot = "onTimeout";
  arg.tptr = tptr;
  return arg;
}

TEST(TaskArgCodecTest, TextPutsTypeFirstOwnFieldsInOrderAndBaseFieldsLast) {
  EXPECT_EQ(encode(timer(1000, 140234, 99)),
            R"({"$type":"TimerTaskArg:ObjectType","timeoutInMilliseconds":1000,"vptr":140234,)"
            R"("slot":"onTimeout","tptr":99})");
  EXPECT_EQ(encode(GetCryptoServicesTaskArg{}),
            R"({"$type":"GetCryptoServicesTaskArg:ObjectType","vptr":0,"slot":"","tptr":0})");
}

TEST(TaskArgCodecTest, TimerArgumentsOfDifferentServicesDifferOnlyInTheirNumbers) {
  const std::string a = encode(timer(1000, 1, 2));
  const std::string b = encode(timer(1000, 3, 4));
  EXPECT_EQ(a.substr(0, a.find("\"vptr\"")), b.substr(0, b.find("\"vptr\"")));
  EXPECT_NE(a, b);
}

TEST(TaskArgCodecTest, NestedRecordsCarryTheirBareTypeAndNullReferencesAreNull) {
  SampleTaskArg arg;
  arg.token = {"SNT", 5};
  arg.tokens = {{"A", 1}};
  arg.payload = nlohmann::ordered_json::parse(R"({"z":1,"a":[true,null]})");
  const std::string text = encode(arg);
  EXPECT_NE(text.find(R"("token":{"$type":"CommunityTokenAndAmount","symbol":"SNT","amount":5})"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(R"("maybe":null)"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("payload":{"z":1,"a":[true,null]})"), std::string::npos) << text;
  EXPECT_EQ(encode(static_cast<const SampleTaskArg*>(nullptr)), "null");
  EXPECT_EQ(decode<SampleTaskArg>("null"), nullptr);
}

TEST(TaskArgCodecTest, EncodedTextDecodesToTheSameRecord) {
  SampleTaskArg arg;
  arg.chatId = "chat-\xc3\xa9\xe2\x82\xac";  // non-ASCII stays as it is
  arg.limit = -9223372036854775807 - 1;
  arg.flag = true;
  arg.ids = {"a", "", "c"};
  arg.payload = nlohmann::ordered_json::parse(R"({"b":2,"a":1})");
  arg.token = {"T", 7};
  arg.maybe = CommunityTokenAndAmount{"M", 8};
  arg.tokens = {{"x", 1}, {"y", 2}};
  arg.ratio = 0.25;
  arg.small = 255;
  arg.vptr = 123456789;
  arg.slot = "onDone";
  arg.tptr = -5;
  const auto back = decode<SampleTaskArg>(encode(arg));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->chatId, arg.chatId);
  EXPECT_EQ(back->limit, arg.limit);
  EXPECT_TRUE(back->flag);
  EXPECT_EQ(back->ids, arg.ids);
  EXPECT_EQ(back->payload, arg.payload);
  EXPECT_EQ(back->payload.dump(), R"({"b":2,"a":1})");
  EXPECT_EQ(back->token, arg.token);
  EXPECT_EQ(back->maybe, arg.maybe);
  EXPECT_EQ(back->tokens, arg.tokens);
  EXPECT_EQ(back->ratio, 0.25);
  EXPECT_EQ(back->small, 255);
  EXPECT_EQ(back->vptr, arg.vptr);
  EXPECT_EQ(back->slot, arg.slot);
  EXPECT_EQ(back->tptr, arg.tptr);
}

TEST(TaskArgCodecTest, ReadingIsLenientAboutOrderExtraMissingAndRepeatedKeys) {
  const auto arg = decode<SampleTaskArg>(
      R"({"tptr":3,"extra":{"deep":[1,{"x":2}]},"limit":1,"more":[1,2,3],"chatId":"c",)"
      R"("limit":9,"$type":"SomethingElse:ObjectType","vptr":4})");
  ASSERT_NE(arg, nullptr);
  EXPECT_EQ(arg->limit, 9);
  EXPECT_EQ(arg->chatId, "c");
  EXPECT_EQ(arg->tptr, 3);
  EXPECT_EQ(arg->vptr, 4);
  EXPECT_FALSE(arg->flag);
  EXPECT_TRUE(arg->ids.empty());
  EXPECT_TRUE(arg->payload.is_null());
  EXPECT_FALSE(arg->maybe.has_value());
  EXPECT_EQ(arg->slot, "");
}

struct BadText {
  const char* name;
  const char* text;
};

// Names the case in test listings.
void PrintTo(const BadText& c, std::ostream* os) { *os << c.name; }

class TaskArgReadErrorTest : public ::testing::TestWithParam<BadText> {};

TEST_P(TaskArgReadErrorTest, RaisesAReadingErrorThatNamesNoValue) {
  try {
    (void)decode<SampleTaskArg>(GetParam().text);
    FAIL() << "no error for " << GetParam().text;
  } catch (const TaskArgReadError& e) {
    EXPECT_EQ(std::string(e.what()).find("s3cr3t"), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TaskArgReadErrorTest,
    ::testing::Values(BadText{"StringUnderInteger", R"({"limit":"s3cr3t"})"},
                      BadText{"FloatUnderInteger", R"({"limit":1.5})"},
                      BadText{"TooBigForField", R"({"small":256})"},
                      BadText{"NegativeForUnsigned", R"({"small":-1})"},
                      BadText{"BeyondSixtyFourBits", R"({"limit":18446744073709551616})"},
                      BadText{"NullUnderText", R"({"chatId":null})"},
                      BadText{"NestedWrongKind", R"({"token":{"amount":"s3cr3t"}})"},
                      BadText{"ArrayElementWrongKind", R"({"ids":["a",1]})"},
                      BadText{"NotJson", R"({"chatId":"s3cr3t)"},
                      BadText{"NotAnObject", R"(["s3cr3t"])"}, BadText{"Empty", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TaskAnswerTest, RecordAnswersCarryFieldsInOrderAndNoTypeAtAnyDepth) {
  EXPECT_EQ(answerText(StickerGasEstimateResult{42, "u-1"}), R"({"estimate":42,"uuid":"u-1"})");
  LinkPreviewResult preview;
  preview.previewData = nlohmann::ordered_json::parse(R"({"title":"t"})");
  preview.uuid = "x";
  preview.tokens = {{"A", 1}};
  const std::string text = answerText(preview);
  EXPECT_EQ(text,
            R"({"previewData":{"title":"t"},"uuid":"x","tokens":[{"symbol":"A","amount":1}]})");
  const auto back = readAnswer<LinkPreviewResult>(text);
  EXPECT_EQ(back.uuid, "x");
  EXPECT_EQ(back.tokens, preview.tokens);
}

}  // namespace
}  // namespace velkor::core
