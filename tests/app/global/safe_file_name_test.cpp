/*
 * Pins how a name becomes one path component: separators, percent signs, tabs and leading dots
 * become %XX, so "a/b" gives "a%2Fb", while inner dots and UTF-8 text pass unchanged.
 */
#include "app/global/safe_file_name.h"

#include <gtest/gtest.h>

namespace velkor::global {
namespace {

TEST(SafeFileNameTest, OnlyPlainNamesStayUnchanged) {
  const struct {
    const char* name;
    const char* expected;
  } cases[] = {
      {"Alice", "Alice"},   {"Ålice Bob 🙂", "Ålice Bob 🙂"},
      {"a.b..c", "a.b..c"}, {"", ""},
      {"..", "%2E%2E"},     {".hidden", "%2Ehidden"},
      {"a/b", "a%2Fb"},     {"a\\b", "a%5Cb"},
      {"100%", "100%25"},   {"tab\there", "tab%09here"},
  };
  for (const auto& c : cases) EXPECT_EQ(encodeFileNameComponent(c.name), c.expected) << c.name;
}

}  // namespace
}  // namespace velkor::global
