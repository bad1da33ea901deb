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
    // Scheme, host and any non-default port, without the URL's trailing slash.
    const char* origin;
  };
  const std::vector<Case> cases = {
      {.what = "the one page on the host",
       .host = "127.0.0.1",
       .opened = {"http://127.0.0.1:41234/", "https://other.example/"},
       .origin = "http://127.0.0.1:41234"},
      {.what = "two pages of one origin",
       .host = "dapp.example",
       .opened = {"https://dapp.example/a", "https://dapp.example:443/b"},
       .origin = "https://dapp.example"},
      {.what = "http and https of the host cannot be told apart",
       .host = "dapp.example",
       .opened = {"http://dapp.example/", "https://dapp.example/"},
       .origin = ""},
      {.what = "two ports cannot be told apart",
       .host = "127.0.0.1",
       .opened = {"http://127.0.0.1:1/", "http://127.0.0.1:2/"},
       .origin = ""},
      {.what = "no page on the host",
       .host = "dapp.example",
       .opened = {"https://other.example/"},
       .origin = ""},
      {.what = "a page only under the host's name elsewhere",
       .host = "dapp.example",
       .opened = {"https://other.example/?dapp.example"},
       .origin = ""},
      {.what = "nothing opened", .host = "dapp.example", .opened = {}, .origin = ""},
      {.what = "an empty home page counts for nothing", .host = "", .opened = {""}, .origin = ""},
  };
  for (const Case& c : cases) {
    // A mismatch does not stop the loop, and the label tells which row failed.
    EXPECT_EQ(originOfHost(c.host, c.opened), c.origin) << c.what;
  }
}

}  // namespace
}  // namespace velkor::browser_section
