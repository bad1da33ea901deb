// Every topic the code writes under is one of the topic table's; a component
// the table does not list writes without a topic.
#include "logging/log_topics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "support/test_paths.h"

namespace velkor::logging {
namespace {

TEST(LogTopics, EveryTopicInTheCodeIsInTheTable) {
  const auto table = registeredTopics();
  // Logger{"topic"}, Logger name{"topic"}, Logger("topic") and logTopic()
  // overrides answering a literal.
  const std::regex topic(
      R"re(Logger\s*\w*\s*[{(]\s*"([^"]*)"|logTopic\(\)\s*const\s*override\s*\{\s*return\s*"([^"]*)")re");
  int seen = 0;
  for (const char* folder : {"src", "codecs", "qml_bridge"}) {
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(test::sourceDir() / folder)) {
      const auto extension = entry.path().extension();
      if (extension != ".cpp" && extension != ".h") continue;
      std::ifstream file(entry.path());
      std::stringstream text;
      text << file.rdbuf();
      const std::string content = text.str();
      for (std::sregex_iterator it(content.begin(), content.end(), topic), end; it != end; ++it) {
        const std::string name = (*it)[1].matched ? (*it)[1].str() : (*it)[2].str();
        ++seen;
        if (name.empty()) continue;
        EXPECT_NE(std::find(table.begin(), table.end(), name), table.end())
            << "topic \"" << name << "\" in " << entry.path().string();
      }
    }
  }
  EXPECT_GT(seen, 20);
}

TEST(LogTopics, TableNamesEachTopicOnce) {
  std::vector<std::string_view> topics(registeredTopics().begin(), registeredTopics().end());
  std::sort(topics.begin(), topics.end());
  EXPECT_EQ(std::adjacent_find(topics.begin(), topics.end()), topics.end());
}

}  // namespace
}  // namespace velkor::logging
