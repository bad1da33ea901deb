// Which origin a grant stored under a bare host goes to.
#include "app/modules/main/browser_section/host_origin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velkor::browser_section {
namespace {

TEST(HostOrigin, OnlyOneOpenedOriginOnTheHostTakesTheGrant) {
  struct Case {
    const char* what;
    const char* host;
    std::vector<std::string> opened;
    const char* origin;
  };
  const std::vector<Case> cases = {
      {"the one page on the host",
       "127.0.0.1",
       {"http://127.0.0.1:41234/", "https://other.example/"},
       "http://127.0.0.1:41234"},
      {"two pages of one origin",
       "dapp.example",
       {"https://dapp.example/a", "https://dapp.example:443/b"},
       "https://dapp.example"},
      {"http and https of the host cannot be told apart",
       "dapp.example",
       {"http://dapp.example/", "https://dapp.example/"},
       ""},
      {"two ports cannot be told apart",
       "127.0.0.1",
       {"http://127.0.0.1:1/", "http://127.0.0.1:2/"},
       ""},
      {"no page on the host", "dapp.example", {"https://other.example/"}, ""},
      {"a page only under the host's name elsewhere",
       "dapp.example",
       {"https://other.example/?dapp.example"},
       ""},
      {"nothing opened", "dapp.example", {}, ""},
      {"an empty home page counts for nothing", "", {""}, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(originOfHost(c.host, c.opened), c.origin) << c.what;
  }
}

}  // namespace
}  // namespace velkor::browser_section
