// The URL helpers' exact rules, as the utilities and the screens rely on them.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "qml_bridge/logic.h"

namespace velkor::test {
namespace {

namespace qml = velkor::qml;

struct UrlCase {
  const char* what;
  std::function<std::string()> call;
  const char* expected;
};

TEST(UrlHelpers, FollowQtsParsingRules) {
  const UrlCase cases[] = {
      {"absolute path becomes a file URL", [] { return qml::url_fromUserInput("/tmp/a b.png"); },
       "file:///tmp/a b.png"},
      {"text without scheme becomes a web address",
       [] { return qml::url_fromUserInput("example.com/path"); }, "http://example.com/path"},
      {"a full URL stays", [] { return qml::url_fromUserInput("https://velkor.im/u#zQ3"); },
       "https://velkor.im/u#zQ3"},
      {"empty input", [] { return qml::url_fromUserInput(""); }, ""},

      {"host is lower-cased, port dropped",
       [] { return qml::url_host("https://Example.COM:8080/x"); }, "example.com"},
      {"host is fully decoded", [] { return qml::url_host("https://xn--mnchen-3ya.de/"); },
       "münchen.de"},
      {"custom scheme host", [] { return qml::url_host("velkor-app://u/zQ3abc"); }, "u"},
      {"no scheme, no authority", [] { return qml::url_host("just some text"); }, ""},

      {"origin keeps scheme, host and port",
       [] { return qml::url_origin("http://127.0.0.1:5173/a/b?c#d"); }, "http://127.0.0.1:5173"},
      {"origin lower-cases and drops the default port",
       [] { return qml::url_origin("HTTPS://Example.ORG:443/x"); }, "https://example.org"},
      {"http's default port is 80, not 443",
       [] { return qml::url_origin("http://example.org:443/"); }, "http://example.org:443"},
      {"origin leaves out user and password",
       [] { return qml::url_origin("https://me:secret@example.org/"); }, "https://example.org"},
      {"origin writes the host in ASCII", [] { return qml::url_origin("https://münchen.de/"); },
       "https://xn--mnchen-3ya.de"},
      {"IPv6 origin keeps its brackets", [] { return qml::url_origin("http://[::1]:8080/"); },
       "http://[::1]:8080"},
      {"blank page has no origin", [] { return qml::url_origin("about:blank"); }, ""},
      {"file URL has no origin", [] { return qml::url_origin("file:///etc/passwd"); }, ""},
      {"bare host has no origin", [] { return qml::url_origin("127.0.0.1"); }, ""},

      {"only the host changes",
       [] { return qml::url_replaceHostAndAddPath("https://old.com/path?q=1#f", "new.org"); },
       "https://new.org/path?q=1#f"},
      {"scheme and path prefix, nothing inserted between prefix and path",
       [] {
         return qml::url_replaceHostAndAddPath("https://old.com/path", "gw.io", "ipfs", "/ipfs");
       },
       "ipfs://gw.io/ipfs/path"},
      {"prefix is taken as decoded text",
       [] { return qml::url_replaceHostAndAddPath("https://a.com/x y", "b.com", "", "/p q"); },
       "https://b.com/p q/x y"},
      {"empty new host empties the host",
       [] { return qml::url_replaceHostAndAddPath("https://a.com/x", ""); }, "https:///x"},

      {"file URL names its path", [] { return qml::url_toLocalFile("file:///tmp/a%20b.png"); },
       "/tmp/a b.png"},
      {"web URL has no local path", [] { return qml::url_toLocalFile("https://x.com/a"); }, ""},
      {"bare path is no file URL", [] { return qml::url_toLocalFile("/tmp/x"); }, ""},

      {"absolute path", [] { return qml::url_fromLocalFile("/tmp/a b.png"); },
       "file:///tmp/a b.png"},
      {"relative path", [] { return qml::url_fromLocalFile("a.png"); }, "file:a.png"},
  };
  for (const UrlCase& c : cases) EXPECT_EQ(c.call(), c.expected) << c.what;
}

TEST(UrlHelpers, FlatOrderTakesTheSchemeBeforeTheHost) {
  char* text = qb_qurl_replaceHostAndAddPath("https://a.com/x", "wss", "b.com", "");
  EXPECT_STREQ(text, "wss://b.com/x");
  qb_chararray_delete(text);
}

}  // namespace
}  // namespace velkor::test
