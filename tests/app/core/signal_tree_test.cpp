#include "app/core/signals/remote_signals/signal_tree.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace velkor::core {
namespace {

// A text the tree must read exactly as the plain ordered parse does: the same
// values, and the same key order in every object (the dump shows both).
struct SameAsParseCase {
  std::string name;
  std::string text;
};

void PrintTo(const SameAsParseCase& c, std::ostream* os) { *os << c.name; }

std::vector<SameAsParseCase> sameAsParseCases() {
  std::vector<SameAsParseCase> cases = {
      {"Scalars",
       R"([null,true,false,0,-1,18446744073709551615,-9223372036854775808,1.5e300,"x"])"},
      {"KeysStayInTextOrder", R"({"z":1,"a":2,"m":{"y":[],"b":{}}})"},
      {"RepeatedKeyKeepsFirstPlaceAndLastValue", R"({"a":1,"b":2,"a":{"c":3},"d":4,"a":5})"},
      {"KeysAlikeInLengthAndEnds", R"({"ab":1,"a1b":2,"aab":3,"abb":4,"a2b":5,"ab":6})"},
      {"EmptyKeyAndEmptyContainers", R"({"":{},"e":[],"n":[[],{},[[]]]})"},
      {"EscapesAndUnicode", R"({"t":"a\"b\\c\n\u00e9\ud83d\ude00","\u00e9":"k"})"},
      {"NestedArraysOfObjects", R"([[{"a":[{"b":[1,2,{"c":null}]}]}],{"d":[3]}])"},
      {"TopLevelScalar", R"("just text")"},
      {"Whitespace", " \n\t{ \"a\" : [ 1 , 2 ] }\r\n"},
  };
  // An object of many keys, where the eight-bit buckets of distinct keys
  // collide, with a repeat near the end.
  std::string wide = "{";
  for (int i = 0; i < 600; ++i)
    wide += "\"key" + std::to_string(i) + "\":" + std::to_string(i) + ",";
  wide += "\"key17\":\"again\"}";
  cases.push_back({"WideObjectWithARepeat", wide});
  return cases;
}

class SignalTreeSameAsParseTest : public testing::TestWithParam<SameAsParseCase> {};

TEST_P(SignalTreeSameAsParseTest, ReadsLikeThePlainOrderedParse) {
  const SignalJson expected = SignalJson::parse(GetParam().text);
  const SignalJson tree = parseSignalTree(GetParam().text);
  EXPECT_EQ(tree, expected);
  EXPECT_EQ(tree.dump(), expected.dump());
}

INSTANTIATE_TEST_SUITE_P(Texts, SignalTreeSameAsParseTest, testing::ValuesIn(sameAsParseCases()),
                         [](const auto& info) { return info.param.name; });

std::string nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(SignalTreeTest, TextsThatAreNoOneDocumentAreRefused) {
  for (const std::string text : {"", "not json", R"({"a":1} x)", R"({"a":})", "[1,2", "{\"a\" 1}",
                                 R"({"a":1,})", "\"unterminated"}) {
    EXPECT_THROW((void)parseSignalTree(text), std::invalid_argument) << text;
  }
}

TEST(SignalTreeTest, NestingIsRefusedOnlyBeyondTheLimit) {
  EXPECT_EQ(parseSignalTree(nested(4), 4).dump(), "[[[[]]]]");
  EXPECT_THROW((void)parseSignalTree(nested(5), 4), std::invalid_argument);
  EXPECT_THROW((void)parseSignalTree("{\"a\":{\"b\":{\"c\":[[]]}}}", 4), std::invalid_argument);
  // The default limit holds for signals.
  EXPECT_NO_THROW((void)parseSignalTree(nested(static_cast<int>(kMaxJsonNesting))));
  EXPECT_THROW((void)parseSignalTree(nested(static_cast<int>(kMaxJsonNesting) + 1)),
               std::invalid_argument);
}

}  // namespace
}  // namespace velkor::core
