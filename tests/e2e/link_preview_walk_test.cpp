// A message with a link to a page of this computer shows the page's preview
// in both programs, the sender's and the reader's; its link to another site
// shows none. Turned off in Settings › Privacy, the preview goes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>

#include "e2e/relay_profile.h"
#include "e2e/walk_result.h"
#include "support/fake_site.h"
#include "support/test_paths.h"

namespace velkor::test {
namespace {

using Json = nlohmann::json;

// A PNG of two by two red pixels.
const std::string kPicture(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00"
    "\x00\x00\x02\x08\x02\x00\x00\x00\xfd\xd4\x9a\x73\x00\x00\x00\x10\x49\x44\x41\x54\x78"
    "\x9c\x63\xf8\xcf\xc0\x00\x44\x0c\x10\x0a\x00\x1f\xee\x03\xfd\x8b\x5f\x14\xd4\x00\x00"
    "\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    73);

TEST(LinkPreviewWalk, BothSidesShowThePreviewOfAPageOnThisComputerAndNoneOfOneElsewhere) {
  TempDir relay("velkor-e2e-relay");
  ::chmod(relay.str().c_str(), 0700);
  FakeSite site;
  site.page("/dapp", "text/html",
            "<html><head><title>Local dapp</title>"
            "<meta property='og:description' content='Swaps on the local chains'>"
            "<meta property='og:image' content='/card.png'></head><body></body></html>");
  site.page("/card.png", "image/png", kPicture);

  RelayProfile ann("E2E Ann", relay.path());
  RelayProfile ben("E2E Ben", relay.path());
  const std::string annKey = ann.create();
  const std::string benKey = ben.create();
  ASSERT_FALSE(annKey.empty());
  ASSERT_FALSE(benKey.empty());

  const std::string text = "Look at " + site.origin() + "/dapp and https://example.org/elsewhere";
  Json annScript = ann.script("login");
  annScript["preview"] = {{"role", "first"}, {"peer", benKey}, {"text", text}};
  annScript["screenshots"] = ann.work().string();
  Json benScript = ben.script("login");
  benScript["preview"] = {{"role", "second"}, {"peer", annKey}, {"text", text}};
  benScript["screenshots"] = ben.work().string();
  auto annProgram = ann.start(annScript, "preview");
  auto benProgram = ben.start(benScript, "preview");
  const Json benResult = ben.finish(*benProgram, std::chrono::seconds(300));
  const Json annResult = ann.finish(*annProgram, std::chrono::seconds(300));
  ASSERT_EQ(outcomeOf(annResult), "MAIN_STATE_REACHED") << annResult.dump(2);
  ASSERT_EQ(outcomeOf(benResult), "MAIN_STATE_REACHED") << benResult.dump(2);

  const Json expected = {{"title", "Local dapp"},
                         {"description", "Swaps on the local chains"},
                         {"site", site.origin().substr(7)},
                         {"picture", true}};
  for (const Json* result : {&annResult, &benResult}) {
    const Json shown = seen(*result, "preview", "shown");
    // One card: the link elsewhere has none.
    ASSERT_EQ(shown.size(), 1u) << shown.dump(2);
    EXPECT_EQ(shown[0], expected) << shown.dump(2);
  }
  EXPECT_EQ(seen(benResult, "preview", "switchedOff"), true);
  EXPECT_EQ(seen(benResult, "preview", "afterOff"), Json::array());
  // Each side read the page and its picture itself, once.
  EXPECT_EQ(site.asked("/dapp"), 2);
  EXPECT_EQ(site.asked("/card.png"), 2);
}

}  // namespace
}  // namespace velkor::test
