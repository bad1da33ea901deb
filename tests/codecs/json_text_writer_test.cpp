/*
 * Pins the exact text that the JSON writers produce, first for lone floats and strings, then for
 * whole trees, then for RPC responses. Results are compared byte for byte, so key order, spacing
 * and the form of a number are part of what is fixed here. The response tests also send written
 * text back through readRpcResponse, which ties writer and reader together.
 */
#include "codecs/json_text_writer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <string>

#include "codecs/json_values.h"
#include "codecs/rpc_response.h"

namespace velkor::codecs {
namespace {

TEST(JsonTextWriter, FloatsFollowSixteenDigitsWithPointAdded) {
  struct Case {
    double value;
    const char* text;
  };
  // A whole number gets ".0" so that it still reads as a float, but a text with an exponent is
  // left alone: 20 gives "20.0" while 1e21 gives "1e+21". Seventeen digits are cut to sixteen, so
  // 1.2345678901234567e20 ends in ...457. JSON has no NaN or infinity, hence the quoted strings.
  const Case cases[] = {
      {20.0, "20.0"},
      {0.0, "0.0"},
      {2.5, "2.5"},
      {0.1, "0.1"},
      {1e-6, "1e-06"},
      {1.2345678901234567e20, "1.234567890123457e+20"},
      {1e21, "1e+21"},
      {-3.0, "-3.0"},
      {std::numeric_limits<double>::quiet_NaN(), "\"nan\""},
      {std::numeric_limits<double>::infinity(), "\"inf\""},
      {-std::numeric_limits<double>::infinity(), "\"-inf\""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(formatFloat(c.value), c.text);
  }
}

TEST(JsonTextWriter, RoundTripFloatsReadBackToTheSameNumber) {
  for (const double value :
       {0.1 + 0.2, 1.2345678901234567e20, 5e-324, 1.7976931348623157e308, -0.0, 20.0, 1e-6}) {
    const std::string text = formatFloatRoundTrip(value);
    EXPECT_EQ(std::strtod(text.c_str(), nullptr), value) << text;
    // Without a point or exponent a reader would take the text for an integer, and the value would
    // change its kind on the way back.
    EXPECT_NE(text.find_first_of(".eE"), std::string::npos) << text;
  }
  EXPECT_EQ(formatFloatRoundTrip(0.1 + 0.2), "0.30000000000000004");
  EXPECT_EQ(formatFloatRoundTrip(20.0), "20.0");
  std::string out;
  appendJsonTextRoundTrip(out, nlohmann::ordered_json::parse("[0.30000000000000004,{\"a\":1.5}]"));
  EXPECT_EQ(out, "[0.30000000000000004,{\"a\":1.5}]");
}

TEST(JsonTextWriter, StringsEscapeOnlyWhatJsonNeeds) {
  std::string out;
  appendJsonString(out, std::string("q\"b\\n\n\x10\x01\b\f\r\t\x7f") + "\xF0\x9F\x98\x80" +
                            std::string(1, '\0'));
  EXPECT_EQ(out, "\"q\\\"b\\\\n\\n\\u0010\\u0001\\b\\f\\r\\t\x7f\xF0\x9F\x98\x80\\u0000\"");
  // Bytes that are no valid UTF-8 are copied, never a reason to fail.
  out.clear();
  // 0xC3 opens a two-byte character, but 0x28 is a plain parenthesis and cannot continue it.
  appendJsonString(out, "\xC3\x28");
  EXPECT_EQ(out, "\"\xC3\x28\"");
}

TEST(JsonTextWriter, TreesAreCompactInStoredOrder) {
  Json tree = emptyObject();
  tree["z"] = 1;
  // The largest unsigned value must come out as 18446744073709551615; going through a signed
  // integer would turn it into -1.
  tree["a"] = Json::array({true, nullptr, 2.0, -7, std::numeric_limits<std::uint64_t>::max()});
  tree["m"] = emptyObject();
  tree["f"] = jsonFloat(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(writeJsonText(tree),
            R"({"z":1,"a":[true,null,2.0,-7,18446744073709551615],"m":{},"f":"nan"})");
  // Written NaN texts stay valid JSON.
  EXPECT_NO_THROW((void)readJsonValue(writeJsonText(Json::array({std::nan("")}))));
}

TEST(RpcResponseWriter, MembersInRecordOrderNotTextOrder) {
  const auto reply = readRpcResponse(R"({"jsonrpc":"2.0","id":0,"result":[1,2.5,true]})");
  EXPECT_EQ(writeRpcResponse(reply),
            R"({"jsonrpc":"2.0","result":[1,2.5,true],"id":0,"error":null})");
  RpcResponse empty;
  empty.jsonrpc = "2.0";
  empty.result = Json::array();
  EXPECT_EQ(writeRpcResponse(empty), R"({"jsonrpc":"2.0","result":[],"id":0,"error":null})");
  // A result that holds a null node and a result that is absent are different states in the
  // record, yet both are written as null.
  empty.result = Json(nullptr);
  EXPECT_EQ(writeRpcResponse(empty), R"({"jsonrpc":"2.0","result":null,"id":0,"error":null})");
  empty.result.reset();
  empty.error = RpcError{-32601, "method not found: x"};
  EXPECT_EQ(
      writeRpcResponse(empty),
      R"({"jsonrpc":"2.0","result":null,"id":0,"error":{"code":-32601,"message":"method not found: x"}})");
}

TEST(RpcResponseWriter, RoundTripKeepsEveryField) {
  const char* texts[] = {
      R"({"jsonrpc":"2.0","result":{"b":[1,-2,3.25,"x\ny",{"k":null}],"a":false},"id":9223372036854775807,"error":null})",
      R"({"jsonrpc":"2.0","result":null,"id":-1,"error":{"code":-32000,"message":"\u00e9 \"q\""}})",
      R"({"jsonrpc":"","result":"","id":0})",
  };
  for (const char* text : texts) {
    const auto first = readRpcResponse(text);
    const auto second = readRpcResponse(writeRpcResponse(first));
    // Records are compared, not texts: the third input has no error key, while the writer adds
    // "error":null.
    EXPECT_EQ(first, second) << text;
    EXPECT_EQ(writeRpcResponse(first), writeRpcResponse(second));
  }
  // An absent result can only be written as null, so it comes back as a null node.
  const auto noResult = readRpcResponse(writeRpcResponse(readRpcResponse(R"({"id":3})")));
  ASSERT_TRUE(noResult.result.has_value());
  EXPECT_TRUE(noResult.result->is_null());
  // The tree writer gives the same members for the task payloads.
  const auto reply = readRpcResponse(texts[1]);
  // Two separate paths build this text, so a change to the members or order in one has to be made
  // in the other.
  EXPECT_EQ(writeJsonText(toJson(reply)), writeRpcResponse(reply));
}

}  // namespace
}  // namespace velkor::codecs
