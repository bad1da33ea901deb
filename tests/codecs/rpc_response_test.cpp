#include "codecs/rpc_response.h"

#include <gtest/gtest.h>

#include <string>

namespace velkor::codecs {
namespace {

using Json = nlohmann::ordered_json;
using Kind = SerializationError::Kind;

TEST(RpcResponseReader, ReadsResultReplyWithoutError) {
  const auto reply =
      readRpcResponse(R"({"jsonrpc":"2.0","id":1,"result":{"b":1,"a":[true,null]}})");
  EXPECT_EQ(reply.jsonrpc, "2.0");
  EXPECT_EQ(reply.id, 1);
  ASSERT_TRUE(reply.result.has_value());
  EXPECT_EQ(reply.result->dump(), R"({"b":1,"a":[true,null]})");  // text order kept
  EXPECT_FALSE(reply.error.has_value());
}

TEST(RpcResponseReader, ErrorReplyWithoutResultHasNoResult) {
  const auto reply =
      readRpcResponse(R"({"jsonrpc":"2.0","id":2,"error":{"code":-32000,"message":"boom"}})");
  EXPECT_FALSE(reply.result.has_value());
  ASSERT_TRUE(reply.error.has_value());
  EXPECT_EQ(reply.error->code, -32000);
  EXPECT_EQ(reply.error->message, "boom");
}

TEST(RpcResponseReader, NullResultIsPresentNullNodeAndNullErrorIsAbsent) {
  const auto reply = readRpcResponse(R"({"result":null,"error":null})");
  ASSERT_TRUE(reply.result.has_value());
  EXPECT_TRUE(reply.result->is_null());
  EXPECT_FALSE(reply.error.has_value());
  EXPECT_EQ(reply.jsonrpc, "");
  EXPECT_EQ(reply.id, 0);
}

TEST(RpcResponseReader, EmptyErrorObjectIsAPresentErrorWithDefaults) {
  const auto reply = readRpcResponse(R"({"error":{}})");
  ASSERT_TRUE(reply.error.has_value());
  EXPECT_EQ(reply.error->code, 0);
  EXPECT_EQ(reply.error->message, "");
}

TEST(RpcResponseReader, KeysInAnyOrderAndRepeatedKeyKeepsTheLaterValue) {
  const auto reply = readRpcResponse(
      R"({"error":{"message":"a","code":3,"message":"b"},"id":5,"result":1,"jsonrpc":"2.0","id":6})");
  EXPECT_EQ(reply.id, 6);
  EXPECT_EQ(reply.jsonrpc, "2.0");
  EXPECT_EQ(reply.error->message, "b");
  EXPECT_EQ(reply.error->code, 3);
}

TEST(RpcResponseReader, BoundaryIdsAndEscapedKeys) {
  EXPECT_EQ(readRpcResponse(R"({"id":-9223372036854775808})").id, INT64_MIN);
  EXPECT_EQ(readRpcResponse(R"({"id":9223372036854775807})").id, INT64_MAX);
  EXPECT_EQ(readRpcResponse(R"({"\u0069d":7})").id, 7);
  EXPECT_EQ(readRpcResponse(" \n\t{ \"id\" : 8 }\n").id, 8);
}

struct MalformedCase {
  const char* name;
  const char* text;
  Kind kind;
  int line;
  int column;
  const char* path;    // where the failure was met
  const char* detail;  // part of what()
};

class RpcResponseMalformed : public testing::TestWithParam<MalformedCase> {};

TEST_P(RpcResponseMalformed, FailsWithKindPlaceAndField) {
  const auto& c = GetParam();
  try {
    (void)readRpcResponse(c.text);
    FAIL() << "read succeeded";
  } catch (const SerializationError& error) {
    EXPECT_EQ(error.kind(), c.kind) << error.what();
    EXPECT_EQ(error.line(), c.line) << error.what();
    EXPECT_EQ(error.column(), c.column) << error.what();
    EXPECT_EQ(error.path(), c.path) << error.what();
    EXPECT_NE(std::string(error.what()).find(c.detail), std::string::npos) << error.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, RpcResponseMalformed,
    testing::Values(
        MalformedCase{"Empty", "", Kind::UnexpectedToken, 1, 1, "",
                      "expected object start bracket, found tkEof"},
        MalformedCase{"NotAnObject", "[1]", Kind::UnexpectedToken, 1, 1, "", "found tkBracketLe"},
        MalformedCase{"ExtraKey", R"({"jsonrpc":"2.0","extra":1})", Kind::UnexpectedField, 1, 18,
                      "", "RpcResponse has no field \"extra\""},
        MalformedCase{"KeyCaseMatters", R"({"ID":1})", Kind::UnexpectedField, 1, 2, "", "\"ID\""},
        MalformedCase{"ExtraKeyInError", R"({"error":{"code":1,"message":"m","data":2}})",
                      Kind::UnexpectedField, 1, 34, ".error", "RpcError has no field \"data\""},
        MalformedCase{"StringId", R"({"id":"1"})", Kind::UnexpectedToken, 1, 7, ".id",
                      "expected integer, found tkString"},
        MalformedCase{"NullId", R"({"id":null})", Kind::UnexpectedToken, 1, 7, ".id",
                      "found tkNull"},
        MalformedCase{"FloatId", R"({"id":1.5})", Kind::UnexpectedToken, 1, 7, ".id",
                      "found tkFloat"},
        MalformedCase{"IdTooLarge", R"({"id":9223372036854775808})", Kind::IntOverflow, 1, 7, ".id",
                      "integer outside the signed 64-bit range"},
        MalformedCase{"IdTooSmall", R"({"id":-9223372036854775809})", Kind::IntOverflow, 1, 7,
                      ".id", "negative integer outside the signed 64-bit range"},
        MalformedCase{"NullMessage", R"({"error":{"code":1,"message":null}})",
                      Kind::UnexpectedToken, 1, 30, ".error.message", "expected string"},
        MalformedCase{"ErrorIsText", R"({"error":"bad"})", Kind::UnexpectedToken, 1, 10, ".error",
                      "expected object start bracket"},
        MalformedCase{"JsonrpcIsNumber", R"({"jsonrpc":2})", Kind::UnexpectedToken, 1, 12,
                      ".jsonrpc", "expected string"},
        MalformedCase{"DuplicateKeyInResult", R"({"result":{"a":1,"b":2,"a":3}})",
                      Kind::UnexpectedValue, 1, 24, ".result", "Unexpected duplicated field name"},
        MalformedCase{"OverflowInsideResult", R"({"result":[1,18446744073709551616]})",
                      Kind::IntOverflow, 1, 14, ".result", "outside the signed 64-bit range"},
        MalformedCase{"TwoToTheSixtyThreeInsideResult", R"({"result":[1,9223372036854775808]})",
                      Kind::IntOverflow, 1, 14, ".result", "outside the signed 64-bit range"},
        MalformedCase{"UnsignedMaximumInsideResult", R"({"result":{"a":18446744073709551615}})",
                      Kind::IntOverflow, 1, 16, ".result", "outside the signed 64-bit range"},
        MalformedCase{"MissingColon", R"({"id" 1})", Kind::UnexpectedToken, 1, 7, "",
                      "expected colon"},
        MalformedCase{"MissingComma", R"({"id":1 "jsonrpc":"2.0"})", Kind::UnexpectedToken, 1, 9,
                      "", "expected object end bracket"},
        MalformedCase{"TrailingComma", R"({"id":1,})", Kind::UnexpectedToken, 1, 9, "",
                      "expected string"},
        MalformedCase{"NumberKeyAfterComma", R"({"id":1,2:3})", Kind::UnexpectedToken, 1, 9, "",
                      "expected object end bracket, found tkInt"},
        MalformedCase{"NullKeyInError", R"({"error":{"code":1,null:2}})", Kind::UnexpectedToken, 1,
                      20, ".error", "expected object end bracket, found tkNull"},
        MalformedCase{"Unterminated", R"({"id":1)", Kind::UnexpectedToken, 1, 8, "", "found tkEof"},
        MalformedCase{"ArrayWithoutComma", R"({"result":[1 2]})", Kind::UnexpectedToken, 1, 14,
                      ".result", "expected comma"},
        MalformedCase{"ArrayTrailingComma", R"({"result":[1,]})", Kind::UnexpectedToken, 1, 14,
                      ".result", "expected value"},
        MalformedCase{"BadLiteral", R"({"result":tru})", Kind::UnexpectedToken, 1, 11, ".result",
                      "tkError"},
        MalformedCase{"LeadingZero", R"({"id":01})", Kind::UnexpectedToken, 1, 8, "",
                      "expected object end"},
        MalformedCase{"BadEscape", R"({"jsonrpc":"\x"})", Kind::UnexpectedToken, 1, 12, ".jsonrpc",
                      "tkError"},
        MalformedCase{"LoneSurrogate", R"({"jsonrpc":"\ud800"})", Kind::UnexpectedToken, 1, 12,
                      ".jsonrpc", "tkError"},
        MalformedCase{"InvalidUtf8", "{\"jsonrpc\":\"\xC3\x28\"}", Kind::UnexpectedToken, 1, 12,
                      ".jsonrpc", "tkError"},
        MalformedCase{"RawControlInString", "{\"jsonrpc\":\"a\nb\"}", Kind::UnexpectedToken, 1, 12,
                      ".jsonrpc", "tkError"},
        MalformedCase{"SecondLine", "{\n  \"id\": 1,\n  \"oops\": 2\n}", Kind::UnexpectedField, 3,
                      3, "", "line 3, column 3"}),
    [](const testing::TestParamInfo<MalformedCase>& info) { return std::string(info.param.name); });

TEST(RpcResponseReader, DeepNestingFailsInsteadOfOverflowingTheStack) {
  const std::string deep =
      "{\"result\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
  try {
    (void)readRpcResponse(deep);
    FAIL() << "read succeeded";
  } catch (const SerializationError& error) {
    EXPECT_EQ(error.kind(), Kind::NestingTooDeep);
  }
  const std::string fine = "{\"result\":" + std::string(100, '[') + std::string(100, ']') + "}";
  EXPECT_TRUE(readRpcResponse(fine).result->is_array());
}

TEST(RpcResponseReader, UnknownKeysCanBeSkippedWhenTheCallerAllowsIt) {
  const auto reply =
      readRpcResponse(R"({"x":{"y":[1,{"z":null}]},"id":4})", {.allowUnknownFields = true});
  EXPECT_EQ(reply.id, 4);
}

TEST(RpcResponseReader, RequireAllFieldsNamesTheMissingOne) {
  try {
    (void)readRpcResponse(R"({"jsonrpc":"2.0","id":1,"result":1})", {.requireAllFields = true});
    FAIL() << "read succeeded";
  } catch (const IncompleteObjectError& error) {
    EXPECT_EQ(error.deserializedType(), "RpcResponse");
    EXPECT_EQ(error.missingField(), "error");
  }
}

TEST(RpcResponseReader, StringsAreUnescaped) {
  const auto reply =
      readRpcResponse(R"({"jsonrpc":"a\"b\\c\/d\b\f\n\r\t\u00e9\ud83d\ude00","result":"\u0000"})");
  EXPECT_EQ(reply.jsonrpc, "a\"b\\c/d\b\f\n\r\t\xC3\xA9\xF0\x9F\x98\x80");
  EXPECT_EQ(reply.result->get<std::string>(), std::string(1, '\0'));
}

TEST(RpcResponseReader, FloatsInsideResult) {
  const auto reply = readRpcResponse(R"({"result":[2.5,-0.0,1e-400,1E+2]})");
  EXPECT_DOUBLE_EQ((*reply.result)[0].get<double>(), 2.5);
  EXPECT_DOUBLE_EQ((*reply.result)[2].get<double>(), 0.0);
  EXPECT_DOUBLE_EQ((*reply.result)[3].get<double>(), 100.0);
  EXPECT_THROW((void)readRpcResponse(R"({"result":1e400})"), UnexpectedTokenError);
}

TEST(RpcErrorReader, NullGivesNoErrorAndExtraKeyFails) {
  EXPECT_FALSE(readRpcError("null").has_value());
  const auto error = readRpcError(R"({"code":-32601,"message":"method not found: x"})");
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->code, -32601);
  EXPECT_THROW((void)readRpcError(R"({"code":1,"message":"m","stack":""})"), UnexpectedField);
}

TEST(JsonValueReader, ReadsAnyValueAndRejectsBadText) {
  EXPECT_EQ(readJsonValue("true"), Json(true));
  EXPECT_EQ(readJsonValue(R"({"z":1,"a":2})").dump(), R"({"z":1,"a":2})");
  EXPECT_THROW((void)readJsonValue("{"), SerializationError);
}

TEST(RpcResponseReader, ManyKeysInResultObjectStillDetectRepeats) {
  std::string text = "{\"result\":{";
  for (int i = 0; i < 40; ++i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
  std::string ok = text;
  ok.back() = '}';
  ok += "}";
  EXPECT_EQ(readRpcResponse(ok).result->size(), 40U);
  text += "\"k3\":0}}";
  EXPECT_THROW((void)readRpcResponse(text), UnexpectedValueError);
}

}  // namespace
}  // namespace velkor::codecs
