/*
 * Checks how the "error" member of a JSON reply is judged. readErrorMember reports whether the
 * member is present, whether it means success and which text to show, while answerError reduces a
 * task answer to one text that is empty on success.
 */
#include "app_service/common/error_member.h"

#include <gtest/gtest.h>

#include <string>

namespace velkor::common {
namespace {

using Json = nlohmann::ordered_json;

TEST(ErrorMember, OnlyThePresentEmptyTextIsSuccess) {
  // A null or an object under "error" counts as present but failed, and the text quotes the reply.
  // A missing member, or a reply that is no object, takes the caller's fallback text.
  const struct {
    const char* reply;
    bool present;
    bool ok;
    std::string error;
  } cases[] = {
      {R"({"error":""})", true, true, ""},
      {R"({"error":"refused"})", true, false, "refused"},
      {R"({"error":null})", true, false, R"(response "error" is not a text: {"error":null})"},
      {R"({"error":{"code":1}})", true, false,
       R"(response "error" is not a text: {"error":{"code":1}})"},
      {R"({"result":1})", false, false, "missing"},
      {R"(["error"])", false, false, "missing"},
      {"null", false, false, "missing"},
  };
  for (const auto& c : cases) {
    const ErrorMember outcome = readErrorMember(Json::parse(c.reply), "missing");
    EXPECT_EQ(outcome.present, c.present) << c.reply;
    EXPECT_EQ(outcome.ok, c.ok) << c.reply;
    EXPECT_EQ(outcome.error, c.error) << c.reply;
  }
  // No reply at all is treated like a reply without the member.
  EXPECT_EQ(readErrorMember(std::nullopt, "missing").error, "missing");
}

TEST(ErrorMember, ATaskAnswerFailsNamingWhatCame) {
  EXPECT_EQ(answerError(Json::parse(R"({"error":"","response":{}})")), "");
  EXPECT_EQ(answerError(Json::parse(R"({"error":"offline"})")), "offline");
  EXPECT_EQ(answerError(Json::parse(R"({"response":{"id":1}})")),
            R"(response doesn't contain "error": {"response":{"id":1}})");
  EXPECT_EQ(answerError(Json::parse(R"({"error":false})")),
            R"(response "error" is not a text: {"error":false})");
  // A large answer is named by its start only.
  const std::string named = answerError(Json{{"response", std::string(1000, 'x')}});
  // The answer holds 1000 letters, so a length under 300 proves the quote was cut.
  EXPECT_LT(named.size(), 300U);
  EXPECT_TRUE(named.ends_with("...")) << named;
}

}  // namespace
}  // namespace velkor::common
