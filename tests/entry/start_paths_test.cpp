/*
 * Checks the decisions taken at start: the experimental switch, the two file paths, the link
 * handed on unchanged and the empty icon path.
 */
#include "entry/start_paths.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace velkor::entry {
namespace {

TEST(StartPaths, OnlyExactlyOneMakesTheAppExperimental) {
  // The text is compared whole, with no trimming or number parsing, so "1 " and "01" give "0" just
  // as an unset variable does.
  const std::pair<std::optional<std::string>, const char*> cases[] = {
      {std::nullopt, "0"}, {"1", "1"},  {"true", "0"}, {"1 ", "0"},
      {" 1", "0"},         {"01", "0"}, {"", "0"},     {"0", "0"},
  };
  for (const auto& [variable, expected] : cases) {
    EXPECT_EQ(isExperimental(variable), expected) << variable.value_or("(unset)");
  }
}

TEST(StartPaths, FilesBesideTheExecutableTheLinkAndNoIcon) {
  EXPECT_EQ(determineResourcePath(), "/../resources.rcc");
  EXPECT_EQ(determineFleetsPath(), "/../fleets.json");
  EXPECT_EQ(determineOpenUri("velkor-app://u/0x04ab"), "velkor-app://u/0x04ab");
  EXPECT_EQ(determineOpenUri(""), "");
  EXPECT_EQ(determineVelkorAppIconPath(), "");
}

}  // namespace
}  // namespace velkor::entry
