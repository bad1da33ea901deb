/*
 * Checks the codec that turns task arguments and answers into JSON text and back. The records
 * declared first are samples: each lists its members in fields(), and encode, decode, answerText
 * and readAnswer work from that list. The tests then fix the exact text written, what a reader
 * tolerates, and the kind, position and path of each failure. Shape and failure checks go through
 * the helpers of task_text.h, which read one text in several forms or compare a caught error field
 * by field. The last tests cover the quick look at a task's head and the wiping of a text's
 * buffer.
 */
#include "app/core/tasks/common/task_arg_codec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/core/support/task_text.h"
#include "app/core/tasks/common/secret_text.h"

namespace velkor::core {
namespace {

using Kind = codecs::SerializationError::Kind;

// Used as a nested value, so it does not derive from QObjectTaskArg and has no vptr, slot or tptr.
// Its typeName is written as "$type" inside task arguments but left out of answers.
struct TokenAndAmount {
  std::string symbol;
  std::int64_t amount = 0;
  static constexpr std::string_view typeName = "TokenAndAmount";
  // The order of the tuple is the order of the keys in the text, and the string given to field()
  // is the key itself, matched with case.
  static constexpr auto fields() {
    return std::tuple{field("symbol", &TokenAndAmount::symbol),
                      field("amount", &TokenAndAmount::amount)};
  }
  friend bool operator==(const TokenAndAmount&, const TokenAndAmount&) = default;
};

// Brings together the kinds of field the codec handles: text, integer, boolean, lists, a free JSON
// document, a nested record, an optional one, a float and a narrow integer. The members vptr, slot
// and tptr come from the base.
struct SampleTaskArg : QObjectTaskArg {
  std::string chatId;
  std::int64_t limit = 0;
  bool flag = false;
  std::vector<std::string> ids;
  nlohmann::ordered_json payload;
  TokenAndAmount token;
  // Written as null when empty, unlike token, which is always an object and refuses null on
  // reading.
  std::optional<TokenAndAmount> maybe;
  std::vector<TokenAndAmount> tokens;
  double ratio = 0;
  // Narrower than the 64-bit integers the reader takes in, so a number can be valid JSON and still
  // not fit: 256 and -1 both fail here.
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

// With no fields of its own, the text holds just "$type" and the three base fields.
struct GetCryptoServicesTaskArg : QObjectTaskArg {
  static constexpr std::string_view typeName = "GetCryptoServicesTaskArg";
  static constexpr auto fields() { return std::tuple{}; }
};

// A record that extends another: its table has the base's fields first, its
// text has its own first.
struct SearchBase : QObjectTaskArg {
  std::string term;
  static constexpr std::string_view typeName = "SearchBase";
  static constexpr auto fields() { return std::tuple{field("term", &SearchBase::term)}; }
};

// FieldsBase names the record it extends, and fields() lists only what this record adds. Repeating
// "term" here would name the same field twice.
struct SearchInChats : SearchBase {
  using FieldsBase = SearchBase;
  std::vector<std::string> chats;
  static constexpr std::string_view typeName = "SearchInChats";
  static constexpr auto fields() { return std::tuple{field("chats", &SearchInChats::chats)}; }
};

// Has no typeName, since it is used only as an answer, and answers carry no "$type".
struct EstimateResult {
  std::int64_t estimate = 0;
  std::string uuid;
  static constexpr auto fields() {
    return std::tuple{field("estimate", &EstimateResult::estimate),
                      field("uuid", &EstimateResult::uuid)};
  }
};

// Holds a free document and a list of records, to show that the rules for answers also apply below
// the top level.
struct PreviewResult {
  nlohmann::ordered_json previewData;
  std::string uuid;
  std::vector<TokenAndAmount> tokens;
  static constexpr auto fields() {
    return std::tuple{field("previewData", &PreviewResult::previewData),
                      field("uuid", &PreviewResult::uuid), field("tokens", &PreviewResult::tokens)};
  }
};

// The order of the arguments is timeout, vptr, tptr, all of one type, so a swap would compile
// unnoticed. The slot is fixed to "onTimeout".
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
  // Base fields left at their defaults are still written, as 0 and an empty text, not dropped.
  EXPECT_EQ(encode(GetCryptoServicesTaskArg{}),
            R"({"$type":"GetCryptoServicesTaskArg:ObjectType","vptr":0,"slot":"","tptr":0})");
}

// The table and the text run in different orders. In the table the three QObjectTaskArg fields
// take places 0 to 2, then come "term" and "chats"; the text has "chats", "term" and the base
// fields last.
TEST(TaskArgCodecTest, AnExtendingRecordWritesItsOwnFieldsBeforeTheBasesAndReadsAnyOrder) {
  SearchInChats arg;
  arg.chats = {"c1"};
  arg.term = "hi";
  arg.vptr = 2;
  arg.slot = "s";
  arg.tptr = 3;
  const std::string text =
      R"({"$type":"SearchInChats:ObjectType","chats":["c1"],"term":"hi","vptr":2,"slot":"s","tptr":3})";
  // Besides comparing the written text, this reads it back with members reversed, with a foreign
  // "$type" and with commas before closing braces.
  test::expectTaskText(test::taskText("SearchInChats", arg, text));
  const auto& table = taskjson::RecordTable<SearchInChats>::kEntries;
  ASSERT_EQ(table.size(), 5U);
  EXPECT_EQ(table[3].key, "term");
  EXPECT_EQ(table[4].key, "chats");
}

// A nested record's "$type" is the bare "TokenAndAmount", while the outer record adds
// ":ObjectType" to its name.
TEST(TaskArgCodecTest, NestedRecordsCarryTheirBareTypeAndNullReferencesAreNull) {
  SampleTaskArg arg;
  arg.token = {"SNT", 5};
  arg.tokens = {{"A", 1}};
  arg.payload = nlohmann::ordered_json::parse(R"({"z":1,"a":[true,null]})");
  const std::string text = encode(arg);
  EXPECT_NE(text.find(R"("token":{"$type":"TokenAndAmount","symbol":"SNT","amount":5})"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(R"("maybe":null)"), std::string::npos) << text;
  // The document keeps its own key order, "z" before "a", and gains no "$type".
  EXPECT_NE(text.find(R"("payload":{"z":1,"a":[true,null]})"), std::string::npos) << text;
  EXPECT_EQ(encode(static_cast<const SampleTaskArg*>(nullptr)), "null");
  // The text null is no failure: decode answers a null pointer, so a caller has to check it before
  // reading a field.
  EXPECT_EQ(decode<SampleTaskArg>("null"), nullptr);
  EXPECT_EQ(decode<SampleTaskArg>(" null "), nullptr);
}

TEST(TaskArgCodecTest, EncodedTextDecodesToTheSameRecord) {
  SampleTaskArg arg;
  arg.chatId = "chat-\xc3\xa9\xe2\x82\xac";  // non-ASCII stays as it is
  // Written as a subtraction because 9223372036854775808 without its sign does not fit a signed
  // 64-bit literal.
  arg.limit = -9223372036854775807 - 1;
  arg.flag = true;
  arg.ids = {"a", "", "c"};
  // "big" is the largest unsigned 64-bit number. A document keeps it as it is, though an integer
  // field of a record would refuse it. The keys are out of alphabetical order to show that sorting
  // does not creep in.
  arg.payload = nlohmann::ordered_json::parse(R"({"b":2,"a":1,"big":18446744073709551615})");
  arg.token = {"T", 7};
  arg.maybe = TokenAndAmount{"M", 8};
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
  // Comparing the dumped text as well pins the key order and the way the large number is written.
  EXPECT_EQ(back->payload.dump(), R"({"b":2,"a":1,"big":18446744073709551615})");
  EXPECT_EQ(back->token, arg.token);
  EXPECT_EQ(back->maybe, arg.maybe);
  EXPECT_EQ(back->tokens, arg.tokens);
  EXPECT_EQ(back->ratio, 0.25);
  EXPECT_EQ(back->small, 255);
  EXPECT_EQ(back->vptr, arg.vptr);
  EXPECT_EQ(back->slot, arg.slot);
  EXPECT_EQ(back->tptr, arg.tptr);
}

// Found by fuzzing: a number in a document lost its last digits on the way to
// the worker (written with 16 significant digits).
TEST(TaskArgCodecTest, FloatsInDocumentsAndFieldsComeBackExactly) {
  SampleTaskArg arg;
  arg.payload =
      nlohmann::ordered_json::parse(R"({"gas":0.30000000000000004,"v":[1e-7,123456.78901234567]})");
  // The sum is not the double nearest to 0.3: it takes 17 significant digits, 0.30000000000000004,
  // to name it. With 16 digits it would be written as 0.3 and read back as another value, so the
  // checks below compare exactly and not within a tolerance.
  arg.ratio = 0.1 + 0.2;
  const auto back = decode<SampleTaskArg>(encode(arg));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->payload, arg.payload);
  EXPECT_EQ(back->ratio, arg.ratio);
}

TEST(TaskArgCodecTest, TextsAreEscapedMinimallyAndReadBackByteForByte) {
  TimerTaskArg arg = timer(1, 2, 3);
  // One text with each case: a quote, a backslash, a tab, a line feed, a control character without
  // a short escape, a slash and a two-byte UTF-8 character.
  arg.slot = "q\"b\\t\tn\nu\x1f/\xc3\xa9";
  const std::string text = encode(arg);
  EXPECT_NE(text.find(R"("slot":"q\"b\\t\tn\nu\u001f/)"
                      "\xc3\xa9\""),
            std::string::npos)
      << text;
  EXPECT_EQ(decode<TimerTaskArg>(text)->slot, arg.slot);
  // Escapes the writer does not use are read too.
  EXPECT_EQ(decode<TimerTaskArg>(R"({"slot":"\u00e9\/\b\f\r\ud83d\ude00"})")->slot,
            "\xc3\xa9/\b\f\r\xf0\x9f\x98\x80");
}

// Traced through the text: "limit" is 1 and later 9, so 9 stays. "ChatId" is another key than
// "chatId" and is skipped like "extra" and "more". The foreign "$type" is not held against the
// record, and the comma before the closing brace is accepted.
TEST(TaskArgCodecTest, ReadingIsLenientAboutOrderExtraMissingAndRepeatedKeys) {
  const auto arg = decode<SampleTaskArg>(
      R"({"tptr":3,"extra":{"deep":[1,{"x":2}]},"limit":1,"more":[1,2,3],"chatId":"c",)"
      R"("ids":["a"],"ids":["b"],"ChatId":"case differs","limit":9,)"
      R"("$type":"SomethingElse:ObjectType","vptr":4,})");
  ASSERT_NE(arg, nullptr);
  EXPECT_EQ(arg->limit, 9);
  EXPECT_EQ(arg->chatId, "c");
  EXPECT_EQ(arg->ids, std::vector<std::string>{"b"});  // the later list alone
  EXPECT_EQ(arg->tptr, 3);
  EXPECT_EQ(arg->vptr, 4);
  // From here on the fields are absent from the text and must hold their defaults; for payload
  // that is a JSON null.
  EXPECT_FALSE(arg->flag);
  EXPECT_TRUE(arg->payload.is_null());
  EXPECT_FALSE(arg->maybe.has_value());
  EXPECT_EQ(arg->slot, "");
}

TEST(TaskArgCodecTest, EmptyObjectGivesZeroesAndNothingAfterTheObjectIsRead) {
  const auto empty = decode<SampleTaskArg>("{}");
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->tptr, 0);
  EXPECT_EQ(empty->limit, 0);
  EXPECT_TRUE(empty->ids.empty());
  // Reading stops at the brace that closes the record. What follows is not even valid JSON, and
  // decode still succeeds.
  const auto trailing = decode<TimerTaskArg>(R"({"timeoutInMilliseconds":5} {"not": read)");
  EXPECT_EQ(trailing->timeoutInMilliseconds, 5);
  // Both ends of the signed 64-bit range must be read; the failure table below covers the number
  // just past the upper end.
  EXPECT_EQ(decode<TimerTaskArg>(R"({"timeoutInMilliseconds":-9223372036854775808})")
                ->timeoutInMilliseconds,
            -9223372036854775807 - 1);
  EXPECT_EQ(decode<TimerTaskArg>(R"({"timeoutInMilliseconds":9223372036854775807})")
                ->timeoutInMilliseconds,
            9223372036854775807);
}

TEST(TaskArgCodecTest, ANestedRecordGivenTwiceIsReplacedWhole) {
  const auto arg =
      decode<SampleTaskArg>(R"({"token":{"symbol":"A","amount":1},"token":{"amount":2}})");
  // The symbol is empty, not "A": the second object starts from a fresh record instead of filling
  // in the first one.
  EXPECT_EQ(arg->token, (TokenAndAmount{"", 2}));
}

// Runs two tests on each row of the table below: one for what the failure reports, one for what
// its message must leave out.
class TaskArgReadFailureTest : public ::testing::TestWithParam<test::BadTaskText> {};

// Lines and columns count from 1 and point at the start of the offending token. In {"limit":"20"}
// the brace is column 1, the key fills 2 to 8, the colon is 9, and the text that should be an
// integer begins at 10.
TEST_P(TaskArgReadFailureTest, FailsWithItsKindAndPosition) { test::expectReadFailure(GetParam()); }

// Task texts may carry secrets and messages may be logged, so a message names the place and the
// expected kind but not the value found. A text that reads without failure would pass here; the
// test above is the one that catches that.
TEST_P(TaskArgReadFailureTest, FailureTextQuotesNoValue) {
  try {
    GetParam().read(GetParam().text);
  } catch (const std::exception& e) {
    // These are values found in the rows below. The search is for a plain substring, so a new row
    // whose message holds "20" for another reason would fail too.
    for (const char* value : {"s3cr3t", "20", "9223372036854775808", "20.5"}) {
      EXPECT_EQ(std::string(e.what()).find(value), std::string::npos) << e.what();
    }
  }
}

using test::badText;
// Some rows mark the limits of the lenient reading. A comma before "}" is accepted, but one before
// "]" is taken as the start of another element, hence the path .ids[1]. A key may repeat in a
// record but not inside a free JSON value. Where the fault lies between members, as with a missing
// colon or comma, the path is empty, and an unclosed object is reported where the text ends.
INSTANTIATE_TEST_SUITE_P(
    Texts, TaskArgReadFailureTest,
    ::testing::Values(
        badText<SampleTaskArg>("StringUnderInteger", R"({"limit":"20"})", Kind::UnexpectedToken,
                               "integer", 1, 10, ".limit"),
        badText<SampleTaskArg>("FractionUnderInteger", R"({"limit":20.5})", Kind::UnexpectedToken,
                               "integer", 1, 10, ".limit"),
        badText<SampleTaskArg>("ExponentUnderInteger", R"({"limit":2e1})", Kind::UnexpectedToken,
                               "integer", 1, 10, ".limit"),
        badText<SampleTaskArg>("BeyondSignedSixtyFourBits", R"({"limit":9223372036854775808})",
                               Kind::IntOverflow, "outside the signed 64-bit range", 1, 10,
                               ".limit"),
        badText<SampleTaskArg>("NullUnderText", R"({"chatId":null})", Kind::UnexpectedToken,
                               "string", 1, 11, ".chatId"),
        badText<SampleTaskArg>("NullUnderInteger", R"({"limit":null})", Kind::UnexpectedToken,
                               "integer", 1, 10, ".limit"),
        badText<SampleTaskArg>("NullUnderBoolean", R"({"flag":null})", Kind::UnexpectedToken,
                               "bool literal", 1, 9, ".flag"),
        badText<SampleTaskArg>("NullUnderList", R"({"ids":null})", Kind::UnexpectedToken,
                               "array start bracket", 1, 8, ".ids"),
        badText<SampleTaskArg>("NullUnderNestedRecord", R"({"token":null})", Kind::UnexpectedToken,
                               "object start bracket", 1, 10, ".token"),
        badText<SampleTaskArg>("NumberUnderBoolean", R"({"flag":1})", Kind::UnexpectedToken,
                               "bool literal", 1, 9, ".flag"),
        badText<SampleTaskArg>("TextUnderBoolean", R"({"flag":"true"})", Kind::UnexpectedToken,
                               "bool literal", 1, 9, ".flag"),
        badText<SampleTaskArg>("NumberInATextList", R"({"ids":["a",1]})", Kind::UnexpectedToken,
                               "string", 1, 13, ".ids[1]"),
        badText<SampleTaskArg>("TextInsteadOfList", R"({"ids":"s3cr3t"})", Kind::UnexpectedToken,
                               "array start bracket", 1, 8, ".ids"),
        badText<SampleTaskArg>("CommaBeforeListEnd", R"({"ids":["a",]})", Kind::UnexpectedToken,
                               "string", 1, 13, ".ids[1]"),
        badText<SampleTaskArg>("ListWithoutComma", R"({"ids":["a" "b"]})", Kind::UnexpectedToken,
                               "array end bracker", 1, 13, ".ids"),
        badText<SampleTaskArg>("NestedWrongKind", R"({"tokens":[{"amount":"s3cr3t"}]})",
                               Kind::UnexpectedToken, "integer", 1, 22, ".tokens[0].amount"),
        badText<SampleTaskArg>("MissingColon", "{\"chatId\" \"s3cr3t\"}", Kind::UnexpectedToken,
                               "colon", 1, 11, ""),
        badText<SampleTaskArg>("MissingComma", R"({"chatId":"a" "limit":1})", Kind::UnexpectedToken,
                               "object end bracket", 1, 15, ""),
        badText<SampleTaskArg>("TwoCommas", R"({"chatId":"a",,})", Kind::UnexpectedToken,
                               "object end bracket", 1, 15, ""),
        badText<SampleTaskArg>("NotAnObject", R"(["s3cr3t"])", Kind::UnexpectedToken,
                               "object start bracket", 1, 1, ""),
        badText<SampleTaskArg>("Empty", "", Kind::UnexpectedToken, "object start bracket", 1, 1,
                               ""),
        badText<SampleTaskArg>("Unterminated", "{\n  \"chatId\": \"s3cr3t", Kind::UnexpectedToken,
                               "string", 2, 13, ".chatId"),
        badText<SampleTaskArg>("UnclosedObject", "{\n  \"limit\": 1\n", Kind::UnexpectedToken,
                               "object end bracket", 3, 1, ""),
        badText<SampleTaskArg>("RepeatedKeyInsideAJsonValue", R"({"payload":{"a":1,"a":2}})",
                               Kind::UnexpectedValue, "Unexpected duplicated field name", 1, 19,
                               ".payload"),
        // A failure that is no reading failure is wrapped with the field's name.
        badText<SampleTaskArg>("TooBigForItsField", R"({"small":256})", Kind::Generic,
                               "integer does not fit the field", 1, 10, ".small")),
    [](const auto& info) { return info.param.name; });

// Looks at the details that only the specific error classes carry, which the table above cannot
// compare.
TEST(TaskArgReadFailureDetails, CarryTheirFields) {
  try {
    (void)decode<SampleTaskArg>(R"({"limit":-9223372036854775809})");
    FAIL();
  } catch (const codecs::IntOverflowError& e) {
    EXPECT_TRUE(e.isNegative());
    // The error keeps the sign and the magnitude apart, as the number lies one below the lowest
    // signed 64-bit value and only its magnitude fits an unsigned one.
    EXPECT_EQ(e.absIntVal(), 9223372036854775809ULL);
  }
  try {
    (void)decode<SampleTaskArg>(R"({"small":-1})");
    FAIL();
  } catch (const codecs::GenericJsonReaderError& e) {
    EXPECT_EQ(e.deserializedField(), "small");
    // The narrowing failure is kept inside the wrapper. Rethrowing it is the way to check its
    // type, since an exception_ptr cannot be inspected directly.
    EXPECT_THROW(std::rethrow_exception(e.innerException()), std::out_of_range);
  }
}

// Only "$type" and "tptr" are picked out; other members are passed over, nested ones included. A
// wrong kind under either key, or a text that is an array, leaves the defaults and does not throw.
TEST(TaskHeadTest, ReadsTypeAndProcedureIdOfAnyOrderAndChecksTheStructure) {
  const TaskHead head = readTaskHead(R"({"tptr":7,"x":{"y":[1]},"$type":"A:ObjectType",})");
  EXPECT_EQ(head.type, "A:ObjectType");
  EXPECT_EQ(head.tptr, 7);
  const TaskHead wrongKinds = readTaskHead(R"({"$type":1,"tptr":"7"})");
  EXPECT_EQ(wrongKinds.type, "");
  EXPECT_EQ(wrongKinds.tptr, 0);
  EXPECT_EQ(readTaskHead("[1,2]").type, "");
  // Being lenient about kinds does not extend to the structure: a text that breaks off still
  // throws, and so does a tptr beyond 64 bits.
  EXPECT_THROW((void)readTaskHead(R"({"$type":"A","tptr":)"), codecs::UnexpectedTokenError);
  EXPECT_THROW((void)readTaskHead(R"({"tptr":99999999999999999999})"), codecs::IntOverflowError);
}

// TokenAndAmount has a typeName, yet the answer shows no "$type" even within the list, unlike the
// same record inside a task argument.
TEST(TaskAnswerTest, RecordAnswersCarryFieldsInOrderAndNoTypeAtAnyDepth) {
  EXPECT_EQ(answerText(EstimateResult{42, "u-1"}), R"({"estimate":42,"uuid":"u-1"})");
  PreviewResult preview;
  preview.previewData = nlohmann::ordered_json::parse(R"({"title":"t"})");
  preview.uuid = "x";
  preview.tokens = {{"A", 1}};
  const std::string text = answerText(preview);
  EXPECT_EQ(text,
            R"({"previewData":{"title":"t"},"uuid":"x","tokens":[{"symbol":"A","amount":1}]})");
  // readAnswer gives back a record by value, where decode gives a pointer that may be null.
  const auto back = readAnswer<PreviewResult>(text);
  EXPECT_EQ(back.uuid, "x");
  EXPECT_EQ(back.tokens, preview.tokens);
}

TEST(SecretTextTest, WipingLeavesNoByteOfTheTextInItsBuffer) {
  // The two lengths aim at both ways a string keeps its text: common libraries hold a short one
  // inside the object itself and 100 characters on the heap. The loop variable is a copy, as the
  // elements of the list cannot be changed.
  for (std::string text : {std::string("short"), std::string(100, 'p')}) {
    const char* buffer = text.data();
    // Both are noted before the wipe. The loop below runs over the whole capacity, not just the
    // old length, so bytes behind the end of the text must be zero as well.
    const std::size_t capacity = text.capacity();
    wipeText(text);
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(text.data(), buffer);  // the same buffer, now all zero
    for (std::size_t i = 0; i < capacity; ++i) EXPECT_EQ(buffer[i], '\0') << i;
  }
}

}  // namespace
}  // namespace velkor::core
