// A link's preview reads a page of this computer only, within bounds of size
// and time, never following it elsewhere, and hands its picture over inline.
#include <cstdlib>
#include <string>
#include <vector>

#include "libvelkor_fixture.h"
#include "support/fake_site.h"

namespace velkor::test {
namespace {

// The smallest PNG a picture check accepts: its signature and a header.
const std::string kPng = std::string("\x89PNG\r\n\x1a\n", 8) + std::string("\0\0\0\rIHDR", 8);

// The location goes in unchanged, so a test can give a path such as /p.png or a full address. The
// zero length and the close tell the client that no body follows.
std::string redirect(const std::string& location, int status = 302) {
  return "HTTP/1.1 " + std::to_string(status) + " Moved\r\nLocation: " + location +
         "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

class LinkPreviewTest : public LibvelkorTest {
 protected:
  Json preview(const std::string& link) { return rpc("zuvoext_getLinkPreviewData", {link}); }
  // An unexpected success comes back as "answered", so a comparison with the expected refusal
  // fails with a readable word.
  std::string refusal(const std::string& link) {
    const Json reply = preview(link);
    return reply.contains("error") ? reply["error"].value("message", "") : "answered";
  }
  FakeSite site_;
};

TEST_F(LinkPreviewTest, APageOfThisComputerGivesItsWordsAndPicture) {
  site_.page("/dapp", "text/html; charset=utf-8",
             R"(<!doctype html><html><head><title>Plain title</title>
             <meta property="og:title" content="  Our   dapp ">
             <meta property="og:description" content="Swaps &amp; sends
               on the local chains">
             <meta property="og:image" content="/pictures/card.png">
             <script>document.write('<meta property="og:title" content="from a script">')</script>
             </head><body><p>Hello</p></body></html>)");
  site_.page("/pictures/card.png", "image/png", kPng);
  // The fragment must not reach the server: the page is registered as /dapp, and the count below
  // expects one request for exactly that path.
  const Json result = preview(site_.origin() + "/dapp#top").value("result", Json());
  EXPECT_EQ(result.value("site", ""), site_.origin().substr(7)) << result.dump();
  // The og:title wins over the title element, its runs of spaces shrink to one, and the tag
  // written inside the script is not taken for markup.
  EXPECT_EQ(result.value("title", ""), "Our dapp");
  // The entity is decoded, and the line break with its indentation becomes a single space.
  EXPECT_EQ(result.value("description", ""), "Swaps & sends on the local chains");
  EXPECT_EQ(result.value("contentType", ""), "text/html");
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(result.value("thumbnailUrl", "").rfind("data:image/png;base64,", 0), 0u)
      << result.value("thumbnailUrl", "");
  EXPECT_EQ(site_.asked("/dapp"), 1);
  EXPECT_EQ(site_.asked("/pictures/card.png"), 1);
}

TEST_F(LinkPreviewTest, WordsComeFromTheTitleAndDescriptionOfBrokenMarkup) {
  const std::string longTitle(300, 'x');
  site_.page("/plain", "text/html",
             "<title>" + longTitle +
                 "</title><meta name=description content='Only <b>words</b>'>"
                 "<div><div><p>unclosed");
  const Json result = preview(site_.origin() + "/plain").value("result", Json());
  // 300 characters are cut to 200 and the ellipsis is added after them, outside the limit.
  EXPECT_EQ(result.value("title", ""), std::string(200, 'x') + "…");
  // Tags inside an attribute value are plain text and stay as written.
  EXPECT_EQ(result.value("description", ""), "Only <b>words</b>");
  // The default "x" makes a missing field fail, since the field must be present and empty.
  EXPECT_EQ(result.value("thumbnailUrl", "x"), "");
}

// A picture elsewhere, or one that is no picture, is left out; the words stay.
TEST_F(LinkPreviewTest, APictureElsewhereOrFalseIsLeftOut) {
  // Three ways to lose the picture: a numeric address elsewhere, a host name elsewhere, and a
  // local path whose bytes are HTML although it is served as image/png.
  for (const std::string& image :
       {std::string("http://192.0.2.1/p.png"), std::string("https://example.org/p.png"),
        std::string("/fake.png")}) {
    site_.page("/page", "text/html",
               "<title>T</title><meta property='og:image' content='" + image + "'>");
    site_.page("/fake.png", "image/png", "<html>not a picture</html>");
    const Json result = preview(site_.origin() + "/page").value("result", Json());
    EXPECT_EQ(result.value("title", ""), "T") << image;
    EXPECT_EQ(result.value("thumbnailUrl", "x"), "") << image;
  }
}

TEST_F(LinkPreviewTest, AnImageLinkIsItsOwnPictureAndRedirectsHereAreFollowed) {
  site_.page("/p.png", "image/png", kPng);
  // A relative location has to be resolved against the address that sent it. The reply then
  // describes the final target, and the single request for /p.png shows that the picture is not
  // fetched a second time for its thumbnail.
  site_.serve("/old", redirect("/p.png", 301));
  const Json result = preview(site_.origin() + "/old").value("result", Json());
  EXPECT_EQ(result.value("contentType", ""), "image/png") << result.dump();
  EXPECT_EQ(result.value("thumbnailUrl", "").rfind("data:image/png;base64,", 0), 0u);
  EXPECT_EQ(site_.asked("/p.png"), 1);
}

TEST_F(LinkPreviewTest, EverythingElseIsRefusedInWords) {
  site_.serve("/away", redirect("http://192.0.2.1/"));
  site_.serve("/away-named", redirect("https://example.org/page"));
  site_.serve("/loop", redirect("/loop"));
  // One byte more than 1024 KiB, the smallest body that is too large.
  site_.page("/huge", "text/html", std::string(1024 * 1024 + 1, 'a'));
  // The same weight in chunks, its length told nowhere.
  std::string chunked =
      "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nTransfer-Encoding: chunked\r\n\r\n";
  // Each chunk is 0x10000 = 65536 bytes. Sixteen would be exactly 1048576, the limit, so the
  // seventeenth goes over it, and only counting the bytes as they arrive can reveal that.
  for (int i = 0; i < 17; ++i) chunked += "10000\r\n" + std::string(0x10000, 'a') + "\r\n";
  site_.serve("/chunked", chunked + "0\r\n\r\n");
  site_.page("/text", "text/plain", "words");
  site_.page("/bad.png", "image/png", "not a picture");
  const std::string here = site_.origin();
  struct Case {
    std::string link;
    std::string refusal;
  };
  const std::string only = "previews come only from pages on this computer";
  const std::vector<Case> cases{
      {"https://example.org/", only},
      {"http://192.0.2.1/", only},
      {"http://127.0.0.1.example.org/", only},
      {"https://127.0.0.1/", only},
      {"http://someone@" + here.substr(7) + "/", only},
      {"file:///etc/passwd", only},
      {"", only},
      {here + "/away", "the page moved off this computer"},
      {here + "/away-named", "the page moved off this computer"},
      {here + "/loop", "the page moved too many times"},
      {here + "/huge", "the page is larger than 1024 KiB"},
      {here + "/chunked", "the page is larger than 1024 KiB"},
      {here + "/missing", "the page answered HTTP 404"},
      {here + "/text", "the page is neither a web page nor a picture"},
      {here + "/bad.png", "the picture is of no type a preview shows"},
  };
  for (const auto& c : cases) EXPECT_EQ(refusal(c.link), c.refusal) << c.link;
  // Nothing was asked for a refused address; the loop stopped at its bound.
  EXPECT_EQ(site_.asked("/loop"), 4);
}

TEST_F(LinkPreviewTest, APageThatNeverAnswersEndsWithinItsTime) {
  site_.hold("/slow");
  ::setenv("VELKOR_PREVIEW_TIMEOUT_MS", "300", 1);
  // The shortened limit of 300 ms covers this call only. It is removed before the assertion, so
  // later tests in the same process get the usual limit.
  const std::string said = refusal(site_.origin() + "/slow");
  ::unsetenv("VELKOR_PREVIEW_TIMEOUT_MS");
  EXPECT_EQ(said, "the page did not answer in time");
}

}  // namespace
}  // namespace velkor::test
