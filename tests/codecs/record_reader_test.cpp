/*
 * Tests the table-driven record reader on a small record. RecordFields lists the keys of Probe
 * with a function for each; decode looks up a key in that table, calls its function and adds the
 * position to whatever error comes out. The tests cover this lookup, the error paths, the options
 * that loosen commas and integer range, and a list reader that logs bad elements and goes on.
 */
#include "codecs/record_reader.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>

namespace velkor::codecs {
namespace {

struct Probe {
  std::int64_t a = 0;
  std::string b;
  bool c = false;
  std::vector<std::int64_t> list;
};

// Consumes the value before it throws, so the failure is not about JSON at all. It stands for a
// field reader whose own conversion fails.
void readFailing(JsonReader& reader, Probe&) {
  reader.skipValue();
  throw std::runtime_error("not a colour");
}

}  // namespace

template <>
struct RecordFields<Probe> {
  static constexpr std::string_view typeName = "Probe";
  // findFieldIdx returns positions in this table, so the order of the rows decides the numbers
  // expected below. A row need not belong to a member: "colour" just runs its function.
  static constexpr std::array<FieldEntry<Probe>, 5> fields{{
      {"a", &readMember<&Probe::a>},
      {"b", &readMember<&Probe::b>},
      {"c", &readMember<&Probe::c>},
      {"list", &readMember<&Probe::list>},
      {"colour", &readFailing},
  }};
};

namespace {

TEST(FieldLookup, DeclarationOrderAndReverseOrder) {
  const auto& table = RecordFields<Probe>::fields;
  // A hint passed by reference: the row where the next key is expected. Keys that arrive in
  // declaration order move it from 0 to 3.
  std::size_t expected = 0;
  EXPECT_EQ(findFieldIdx(table, "a", expected), 0);
  EXPECT_EQ(findFieldIdx(table, "b", expected), 1);
  EXPECT_EQ(findFieldIdx(table, "c", expected), 2);
  EXPECT_EQ(expected, 3U);
  expected = 0;
  // Finding "c" first moves the hint past the third row. The keys "b" and "a" now lie behind it
  // and must still be found.
  EXPECT_EQ(findFieldIdx(table, "c", expected), 2);
  EXPECT_EQ(findFieldIdx(table, "b", expected), 1);
  EXPECT_EQ(findFieldIdx(table, "a", expected), 0);
  EXPECT_EQ(expected, 3U);  // never moves backwards
  // Names are compared with case, and -1 means that there is no such field.
  EXPECT_EQ(findFieldIdx(table, "A", expected), -1);
  EXPECT_EQ(findFieldIdx(table, "", expected), -1);
}

TEST(RecordReader, NestedFailuresCarryTheirPath) {
  try {
    (void)decode<std::vector<Probe>>(R"([{"a":1},{"list":[1,2,"x"]}])");
    FAIL() << "read succeeded";
  } catch (const UnexpectedTokenError& error) {
    // The path grows from the inside out: the third list item, the field, then the second record.
    // Column 23 in the message below counts from 1 and is the opening quote of "x".
    EXPECT_EQ(error.path(), "[1].list[2]");
    EXPECT_EQ(error.expectedToken(), ExpectedToken::Integer);
    EXPECT_EQ(error.encountedToken(), TokenKind::tkString);
    EXPECT_EQ(std::string(error.what()),
              "UnexpectedTokenError (line 1, column 23, at [1].list[2]): expected integer, found "
              "tkString");
  }
}

TEST(RecordReader, OtherFailuresOfAFieldBecomeGenericErrors) {
  try {
    (void)decode<Probe>(R"({"a":1,"colour":"red"})");
    FAIL() << "read succeeded";
  } catch (const GenericJsonReaderError& error) {
    // An exception that is not a JSON error is wrapped so that the field name is added. The
    // original stays available as the inner exception, and its text appears in what() but not in
    // message().
    EXPECT_EQ(error.deserializedField(), "colour");
    ASSERT_TRUE(error.innerException());
    EXPECT_THROW(std::rethrow_exception(error.innerException()), std::runtime_error);
    EXPECT_NE(std::string(error.what()).find("not a colour"), std::string::npos);
    EXPECT_TRUE(error.message().empty());
  }
}

TEST(RecordReader, ListReaderNeedsAnArray) {
  EXPECT_THROW((void)decode<std::vector<Probe>>("null"), UnexpectedTokenError);
  EXPECT_THROW((void)decode<std::vector<Probe>>("[{},]"), UnexpectedTokenError);
  EXPECT_TRUE(decode<std::vector<Probe>>(" [ ] ").empty());
  // With optional elements a null is a valid entry and keeps its place; for plain records and for
  // the list itself null is an error.
  EXPECT_EQ(decode<std::vector<std::optional<Probe>>>("[null,{}]").size(), 2U);
}

TEST(RecordReader, ACommaBeforeTheClosingBraceIsAcceptedOnlyWhenAsked) {
  EXPECT_THROW((void)decode<Probe>(R"({"a":1,})"), UnexpectedTokenError);
  const ReaderOptions lenient{.allowTrailingComma = true};
  EXPECT_EQ(decode<Probe>(R"({"a":1,})", lenient).a, 1);
  // The option allows one comma before the brace, not an empty entry between two commas.
  EXPECT_THROW((void)decode<Probe>(R"({"a":1,,})", lenient), UnexpectedTokenError);
  // Never before a list's closing bracket.
  EXPECT_THROW((void)decode<Probe>(R"({"list":[1,],})", lenient), UnexpectedTokenError);
}

TEST(RecordReader, FreeJsonIntegersStayInTheSignedSixtyFourBitRange) {
  const auto value =
      decode<nlohmann::ordered_json>("[9223372036854775807,-9223372036854775808,{\"a\":0}]");
  EXPECT_EQ(value[0].get<std::int64_t>(), INT64_MAX);
  EXPECT_EQ(value[1].get<std::int64_t>(), INT64_MIN);
  // The first value is one above the signed maximum. The last is 2^64, which no longer fits the
  // stored magnitude, so it reports the same number as the case before it.
  const std::pair<const char*, std::uint64_t> tooLarge[] = {
      {"[9223372036854775808]", 9223372036854775808ULL},
      {R"({"a":[18446744073709551615]})", 18446744073709551615ULL},
      {"[18446744073709551616]", 18446744073709551615ULL},  // the magnitude saturates
  };
  for (const auto& [text, magnitude] : tooLarge) {
    try {
      (void)decode<nlohmann::ordered_json>(text);
      ADD_FAILURE() << "read: " << text;
    } catch (const IntOverflowError& error) {
      EXPECT_FALSE(error.isNegative()) << text;
      EXPECT_EQ(error.absIntVal(), magnitude) << text;
    }
  }
}

TEST(RecordReader, FreeJsonReachesTheUnsignedMaximumOnlyWhenAsked) {
  // The option raises the upper limit from 2^63 - 1 to 2^64 - 1; the lower limit stays at -2^63.
  const ReaderOptions unsignedToo{.allowUnsignedIntegers = true};
  const auto value = decode<nlohmann::ordered_json>(
      "[9223372036854775808,18446744073709551615,-9223372036854775808]", unsignedToo);
  EXPECT_EQ(value[0].get<std::uint64_t>(), 9223372036854775808ULL);
  EXPECT_EQ(value[1].get<std::uint64_t>(), 18446744073709551615ULL);
  // Written as a subtraction because 9223372036854775808 does not fit a long long, and the minus
  // sign would be applied after the literal.
  EXPECT_EQ(value[2].get<std::int64_t>(), -9223372036854775807LL - 1);
  EXPECT_THROW((void)decode<nlohmann::ordered_json>("[18446744073709551616]", unsignedToo),
               IntOverflowError);
  // Record fields keep the signed range whatever the options say.
  EXPECT_THROW((void)decode<Probe>(R"({"a":9223372036854775808})", unsignedToo), IntOverflowError);
}

TEST(RecordReader, SkippingListLogsAndKeepsTheRest) {
  std::vector<std::string> warnings;
  // The lambda refers to the local vector, so the forwarder must be removed before that vector
  // goes away.
  logging::setLineForwarder([&](logging::LogLevel level, const std::string& line) {
    if (level == logging::LogLevel::Warn) warnings.push_back(line);
  });
  logging::Logger log{"stickers-service"};
  // The second record has a wrong kind and the third an unknown key with a nested value. The third
  // is dropped whole although its "a" is readable, and the reader still has to find the start of
  // the fourth.
  JsonReader reader(R"([{"a":1},{"a":"x"},{"a":3,"zzz":{"deep":[1,2]}},{"a":4}])");
  std::vector<Probe> out;
  readListSkippingBad(reader, out, log, "probes");
  ASSERT_EQ(out.size(), 2U);
  EXPECT_EQ(out[0].a, 1);
  EXPECT_EQ(out[1].a, 4);
  // The reader has consumed the closing bracket as well, so skipped elements leave nothing behind.
  EXPECT_EQ(reader.token(), TokenKind::tkEof);
  logging::setLineForwarder(nullptr);
  ASSERT_EQ(warnings.size(), 2U);  // the wrong kind and the unknown key
  // A warning names the list and the path of the bad value, which is what a maintainer has to go
  // by once the element is gone.
  EXPECT_NE(warnings[0].find("probes"), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[0].find("[1].a"), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[1].find("zzz"), std::string::npos) << warnings[1];
}

}  // namespace
}  // namespace velkor::codecs
