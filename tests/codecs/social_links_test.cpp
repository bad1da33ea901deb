#include "codecs/messaging/social_links.h"

#include <gtest/gtest.h>

#include "app/core/support/log_capture.h"

namespace velkor::common {
namespace {

using Json = nlohmann::ordered_json;

TEST(SocialLinks, IconsMatchTheWholeTextExactly) {
  const std::pair<const char*, const char*> cases[] = {
      {"__twitter", "twitter"}, {"__personal_site", "language"},
      {"__github", "github"},   {"__youtube", "youtube"},
      {"__discord", "discord"}, {"__telegram", "telegram"},
      {"__Twitter", "link"},    {"__twitter ", "link"},
      {"my blog", "link"},      {"", "link"},
  };
  for (const auto& [text, icon] : cases) {
    EXPECT_EQ(socialLinkTextToIcon(text), icon) << text;
  }
}

TEST(SocialLinks, ReadsElementsAndDerivesIcons) {
  const auto links = toSocialLinks(Json::parse(
      R"([{"text":"__github","url":null},{"text":5,"url":"https://x.io"},{"text":"t","url":"u","extra":1}])"));
  ASSERT_EQ(links.size(), 3u);
  EXPECT_EQ(links[0], (SocialLink{"__github", "", "github"}));
  EXPECT_EQ(links[1], (SocialLink{"", "https://x.io", "link"}));
  EXPECT_EQ(links[2], (SocialLink{"t", "u", "link"}));
  EXPECT_TRUE(toSocialLinks(Json::object()).empty());
  EXPECT_TRUE(toSocialLinks(Json()).empty());
}

// One element that cannot be read is skipped with a warning; the links
// around it are kept.
TEST(SocialLinks, ElementWithoutTextOrUrlIsSkippedAndTheOthersKept) {
  test::LogCapture capture;
  const auto links = toSocialLinks(Json::parse(
      R"([{"text":"__github"},{"text":"a","url":"1"},{"url":"u"},1,{"text":"b","url":"2"}])"));
  EXPECT_EQ(links, (std::vector<SocialLink>{{"a", "1", "link"}, {"b", "2", "link"}}));
  const auto skipped = capture.withMessage("skipped a list element that could not be read");
  ASSERT_EQ(skipped.size(), 3u);
  EXPECT_EQ(skipped[0].property("list"), "socialLinks");
  EXPECT_EQ(skipped[0].property("index"), "0");
  EXPECT_EQ(skipped[1].property("index"), "2");
  EXPECT_EQ(skipped[2].property("index"), "3");
  for (const auto& line : skipped) EXPECT_EQ(line.level, logging::LogLevel::Warn);
}

TEST(SocialLinks, UpdateRecordKeepsDefaultsForMissingOrIllTypedMembers) {
  const SocialLinksInfo none = toSocialLinksInfo(Json::parse(R"({"removed":"yes"})"));
  EXPECT_TRUE(none.links.empty());
  EXPECT_FALSE(none.removed);
  const SocialLinksInfo info = toSocialLinksInfo(
      Json::parse(R"({"links":[{"text":"__discord","url":"d"}],"removed":true})"));
  ASSERT_EQ(info.links.size(), 1u);
  EXPECT_EQ(info.links[0].icon, "discord");
  EXPECT_TRUE(info.removed);
  EXPECT_FALSE(toSocialLinksInfo(Json::array()).removed);
}

TEST(SocialLinks, WritesTextUrlAndIconInListOrder) {
  EXPECT_EQ(toJsonNode({}).dump(), "[]");
  EXPECT_EQ(
      toJsonNode({{"__github", "g", "github"}, {"x", "y", "custom"}}).dump(),
      R"([{"text":"__github","url":"g","icon":"github"},{"text":"x","url":"y","icon":"custom"}])");
}

}  // namespace
}  // namespace velkor::common
