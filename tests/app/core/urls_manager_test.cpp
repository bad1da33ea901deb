#include "app/core/custom_urls/urls_manager.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/core/custom_urls/velkor_url_args.h"
#include "app_service/service/accounts/utils.h"
#include "qml_bridge/logic/signal_handler.h"
#include "support/event_loop.h"
#include "support/log_capture.h"

namespace velkor::core {
namespace {

constexpr const char* kChatKey = "zQ3shPyZJnxZK4Bwyx9QsaksNKDYTPmpwPvGSjMYVHoXHeEgB";

class UrlsManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bus.on(kVelkorUrlRequested, [this](const VelkorUrlArgs& args) { requests.push_back(args); });
  }

  std::shared_ptr<UrlsManager> make(std::string startLink = "") {
    return UrlsManager::create(bus, nullptr, nullptr, std::move(startLink));
  }

  test::LogCapture logs;
  EventEmitter bus;
  std::vector<VelkorUrlArgs> requests;
};

struct LinkCase {
  const char* name;
  std::string link;
  VelkorUrlAction action = VelkorUrlAction::OpenLinkInBrowser;
  std::string userId = "";
  std::string communityId = "";
  std::string chatId = "";
};

// Names the case in test listings.
void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

class UrlsManagerLinkTest : public UrlsManagerTest,
                            public ::testing::WithParamInterface<LinkCase> {};

TEST_P(UrlsManagerLinkTest, LoggedInLinkBecomesOneRequest) {
  auto manager = make();
  manager->setCommunityKeyCompression([](const std::string& id) { return "community-of-" + id; });
  manager->userLoggedIn();
  manager->onUrlActivated(GetParam().link);
  ASSERT_EQ(requests.size(), 1U);
  EXPECT_EQ(requests[0].action, GetParam().action);
  EXPECT_EQ(requests[0].userId, GetParam().userId);
  EXPECT_EQ(requests[0].communityId, GetParam().communityId);
  EXPECT_EQ(requests[0].chatId, GetParam().chatId);
  EXPECT_EQ(requests[0].url, "");
}

INSTANTIATE_TEST_SUITE_P(
    Links, UrlsManagerLinkTest,
    ::testing::Values(
        LinkCase{"User", "velkor-app://u/0x04abc", VelkorUrlAction::DisplayUserProfile, "0x04abc"},
        LinkCase{"UserWithSpacesAndLineEnd", " velkor-app://u/0x04 ab c\r\n",
                 VelkorUrlAction::DisplayUserProfile, "0x04abc"},
        LinkCase{"UserKeepsTabAndLoneCarriageReturn", "velkor-app://u/a\tb\rc\n",
                 VelkorUrlAction::DisplayUserProfile, "a\tb\rc"},
        LinkCase{"EmptyUserId", "velkor-app://u/", VelkorUrlAction::DisplayUserProfile, ""},
        LinkCase{"UserWithQuery", "velkor-app://u/key/?x=1#f", VelkorUrlAction::DisplayUserProfile,
                 "key/?x=1#f"},
        LinkCase{"Channel", "velkor-app://cc/chan-1", VelkorUrlAction::OpenCommunityChannel, "", "",
                 "chan-1"},
        LinkCase{"PlainCommunityId", "velkor-app://c/0x02community", VelkorUrlAction::OpenCommunity,
                 "", "0x02community"},
        LinkCase{"CompressedChatKeyBecomesCommunityKey", std::string("velkor-app://c/") + kChatKey,
                 VelkorUrlAction::OpenCommunity, "", std::string("community-of-") + kChatKey}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UrlsManagerTest, UnsupportedLinksAreLoggedAndDropped) {
  auto manager = make();
  manager->userLoggedIn();
  for (const char* link : {"VELKOR-APP://u/x", "velkor-app:/u/x", "https://example.org/u/x", ""}) {
    manager->onUrlActivated(link);
  }
  EXPECT_TRUE(requests.empty());
  const auto lines = logs.withMessage("Unsupported deep link structure:");
  ASSERT_EQ(lines.size(), 4U);
  EXPECT_EQ(lines[0].level, logging::LogLevel::Info);
  EXPECT_EQ(lines[0].topic(), "urls-manager");
  EXPECT_EQ(lines[0].property("url"), "VELKOR-APP://u/x");
}

// A link is text from outside: a long one is cut, and its control bytes
// reach the line escaped.
TEST_F(UrlsManagerTest, AHostileLinkMakesOneShortEscapedLine) {
  auto manager = make();
  manager->userLoggedIn();
  manager->onUrlActivated("https://x/" + std::string(120 * 1024, 'a'));
  manager->onUrlActivated("https://x/\x1b]0;pwned\x07");
  const auto lines = logs.withMessage("Unsupported deep link structure:");
  ASSERT_EQ(lines.size(), 2U);
  EXPECT_LT(lines[0].line.size(), 1024U);
  EXPECT_NE(lines[0].line.find("(cut, 122890 bytes)"), std::string::npos) << lines[0].line;
  EXPECT_EQ(lines[1].line.find('\x1b'), std::string::npos);
  EXPECT_EQ(lines[1].line.find('\x07'), std::string::npos);
  EXPECT_NE(lines[1].line.find("\\x1b]0;pwned\\x07"), std::string::npos) << lines[1].line;
}

TEST_F(UrlsManagerTest, OnlyTheLastLinkBeforeLoginIsHandledOnceAtLogin) {
  auto manager = make("velkor-app://u/start");
  manager->onUrlActivated("velkor-app://u/first");
  manager->onUrlActivated("velkor-app://u/second\n");
  EXPECT_TRUE(requests.empty());
  EXPECT_EQ(manager->protocolUriOnStart(), "velkor-app://u/second\n");  // held as received
  manager->userLoggedIn();
  ASSERT_EQ(requests.size(), 1U);
  EXPECT_EQ(requests[0].userId, "second");
  manager->userLoggedIn();
  EXPECT_EQ(requests.size(), 1U);
}

TEST_F(UrlsManagerTest, StartLinkIsHandledAtLogin) {
  auto manager = make("velkor-app://cc/x");
  manager->userLoggedIn();
  ASSERT_EQ(requests.size(), 1U);
  EXPECT_EQ(requests[0].chatId, "x");
}

TEST_F(UrlsManagerTest, AnEmptyLinkBeforeLoginReplacesTheHeldOne) {
  auto manager = make("velkor-app://u/start");
  manager->onUrlActivated("");
  manager->userLoggedIn();
  EXPECT_TRUE(requests.empty());
  EXPECT_TRUE(logs.withMessage("Unsupported deep link structure:").empty());
}

TEST_F(UrlsManagerTest, QueuedSlotCallIsHandledOnALaterTurnOfTheEventLoop) {
  auto manager = make();
  manager->userLoggedIn();
  qml::signal_handler(manager->vptr(), "velkor-app://u/queued", "onUrlActivated");
  EXPECT_TRUE(requests.empty());
  ASSERT_TRUE(test::waitFor([&] { return requests.size() == 1; }));
  EXPECT_EQ(requests[0].userId, "queued");
}

TEST_F(UrlsManagerTest, CompressedChatKeyBecomesTheCommunityKeyOfTheSameKey) {
  // The secp256k1 generator point: a real key the backend can convert.
  const std::string chatKey = accounts::utils::compressPk(
      "0x0479be667ef9dcbbac55a06295ce870b07029bfcdb2dce28d959f2815b16f81798"
      "483ada7726a3c4655da4fbfc0e1108a8fd17b448a68554199c47d08ffb10d4b8");
  ASSERT_TRUE(chatKey.starts_with("zQ3sh")) << chatKey;
  auto manager = make();
  // Without a conversion (the app controller hands one in) ids pass unchanged.
  EXPECT_EQ(manager->prepareCommunityId(chatKey), chatKey);
  manager->setCommunityKeyCompression(&accounts::utils::changeCommunityKeyCompression);
  const std::string communityKey = manager->prepareCommunityId(chatKey);
  EXPECT_FALSE(communityKey.empty());
  EXPECT_NE(communityKey, chatKey);
  EXPECT_EQ(accounts::utils::changeCommunityKeyCompression(communityKey), chatKey);
  EXPECT_EQ(manager->prepareCommunityId("0x02abc"), "0x02abc");

  manager->setCommunityKeyCompression({});
  EXPECT_EQ(manager->prepareCommunityId(chatKey), chatKey);
}

struct ConvertCase {
  std::string link;
  std::string expected;
};

TEST(UrlsManagerConvertTest, WebLinksOfTheDomainBecomeAppLinks) {
  const std::vector<ConvertCase> cases = {
      {"https://velkor.app/u/abc", "velkor-app://u/abc"},
      {"https://velkor.app/c/xyz", "velkor-app://c/xyz"},
      {"http://www.velkor.app/cc/1?x=2", "velkor-app://cc/1?x=2"},
      {"velkor-app://u/abc", "velkor-app://u/abc"},
      {"https://example.org/u/abc", "https://example.org/u/abc"},
      {"https://VELKOR.APP/u/abc", "https://VELKOR.APP/u/abc"},
      {"https://velkor.app", "velkor-app:/"},
      // Only a link whose host is the domain is ours.
      {"https://example.org/velkor.app/u/abc", "https://example.org/velkor.app/u/abc"},
      {"https://example.org/?next=velkor.app/c/xyz", "https://example.org/?next=velkor.app/c/xyz"},
      {"https://notvelkor.app/u/abc", "https://notvelkor.app/u/abc"},
      {"https://velkor.app.example.org/u/abc", "https://velkor.app.example.org/u/abc"},
      {"velkor.app/u/abc", "velkor-app://u/abc"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UrlsManager::convertExternalLinkToInternal(c.link), c.expected) << c.link;
  }
}

}  // namespace
}  // namespace velkor::core
