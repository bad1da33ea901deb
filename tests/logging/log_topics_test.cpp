// The table of the components' log topics, and every topic the code writes
// under is one of the table's.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>

#include "support/test_paths.h"

namespace velkor::logging {
namespace {

// Every component's topic: the records of each component carry one of these.
constexpr std::array<std::string_view, 68> kTopics{
    "signals-manager",
    "rpc-accounts",
    "urls-manager",
    "task-threadpool",
    "keychain-service",
    "mondrel-service",
    "accounts-service",
    "rpc-privacy",
    "rpc",
    "settings-service",
    "contacts-service",
    "chat-service",
    "token-service",
    "wallet-account-service",
    "messages-service",
    "community-service",
    "collectible-service",
    "ens-service",
    "stickers-service",
    "devices-service",
    "profile-section-devices-module",
    "gif-service",
    "community-tokens-service",
    "mondrel-popup-controller",
    "startup-module-state-factory",
    "rpc-general",
    "privacy-service",
    "startup-controller",
    "profile-service",
    "general-app-service",
    "notifications-manager",
    "messages-module",
    "mailservers-service",
    "mailserver",
    "chat-section-module",
    "transaction-service",
    "saved-address-service",
    "add-account-module-state-factory",
    "shared-keypairs",
    "wallet-section-module",
    "wallet-add-account-controller",
    "bookmarks-service",
    "dapp-permissions-service",
    "provider-module",
    "about-service",
    "node-config-service",
    "rpc-node-config",
    "profile-section-advanced-module-controller",
    "profile-section-advanced-module",
    "profile-section-ens-usernames-module-controller",
    "profile-section-ens-usernames-module",
    "profile-section-profile-module",
    "app-search-module-controller",
    "activity-center-service",
    "app-search-module",
    "activity-center-module",
    "app-controller",
    "language-service",
    "main-module-controller",
    "velkor-app",
    "communities-module",
    "send-view",
    "transactions-view",
    "wallet-activity",
    "wallet-transactions",
    "community-tokens-module",
    "community-tokens-view",
    "event-bus"};

// Reads the sources as text and looks up each topic literal it finds, so a topic missing from the
// table fails here without its component ever running.
TEST(LogTopics, EveryTopicInTheCodeIsInTheTable) {
  const auto& table = kTopics;
  // Logger{"topic"}, Logger name{"topic"}, Logger("topic") and logTopic()
  // overrides answering a literal.
  const std::regex topic(
      R"re(Logger\s*\w*\s*[{(]\s*"([^"]*)"|logTopic\(\)\s*const\s*override\s*\{\s*return\s*"([^"]*)")re");
  // Counts matches, not distinct topics: a topic written in three places adds three.
  int seen = 0;
  for (const char* folder : {"src", "codecs", "qml_bridge"}) {
    // A folder that does not exist makes the iterator throw, which fails the test instead of
    // passing over nothing.
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(test::sourceDir() / folder)) {
      const auto extension = entry.path().extension();
      if (extension != ".cpp" && extension != ".h") continue;
      std::ifstream file(entry.path());
      std::stringstream text;
      text << file.rdbuf();
      // The match iterators point into this string, so it needs a name and must outlive the loop
      // below; a temporary would leave them dangling.
      const std::string content = text.str();
      for (std::sregex_iterator it(content.begin(), content.end(), topic), end; it != end; ++it) {
        // The pattern has one group for each alternative and only one takes part in a match: group
        // 1 for a Logger literal, group 2 for a logTopic() override.
        const std::string name = (*it)[1].matched ? (*it)[1].str() : (*it)[2].str();
        ++seen;
        // An empty literal means a record without a topic, so it needs no entry in the table,
        // though it still counts as seen.
        if (name.empty()) continue;
        EXPECT_NE(std::find(table.begin(), table.end(), name), table.end())
            << "topic \"" << name << "\" in " << entry.path().string();
      }
    }
  }
  // Guards the search itself: if the pattern stopped matching the way loggers are written, the
  // loop would check nothing and pass.
  EXPECT_GT(seen, 20);
}

TEST(LogTopics, TableNamesEachTopicOnce) {
  // Sorts a copy, since the table is constexpr; the views still point at the literals, so no text
  // is copied.
  std::vector<std::string_view> topics(kTopics.begin(), kTopics.end());
  std::sort(topics.begin(), topics.end());
  // Equal topics are neighbours after the sort, so one pass over adjacent pairs finds a repeat.
  // Two unfilled array slots would also show up here, as two equal empty views.
  EXPECT_EQ(std::adjacent_find(topics.begin(), topics.end()), topics.end());
}

}  // namespace
}  // namespace velkor::logging
