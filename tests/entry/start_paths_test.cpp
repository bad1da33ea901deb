#include "entry/start_paths.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace velkor::entry {
namespace {

TEST(StartPaths, OnlyExactlyOneMakesTheAppExperimental) {
  const std::pair<std::optional<std::string>, const char*> cases[] = {
      {std::nullopt, "0"}, {"1", "1"},  {"true", "0"}, {"1 ", "0"},
      {" 1", "0"},         {"01", "0"}, {"", "0"},     {"0", "0"},
  };
  for (const auto& [variable, expected] : cases) {
    EXPECT_EQ(isExperimental(variable), expected) << variable.value_or("(unset)");
  }
}

}  // namespace
}  // namespace velkor::entry
