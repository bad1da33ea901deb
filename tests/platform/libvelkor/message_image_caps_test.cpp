// A message image is kept only when its bytes are a PNG, JPEG, GIF or WebP
// that announces at most 50 megapixels and decodes: whatever its file is
// named, an SVG document (whose reader would open the files it names, a
// FIFO or /proc/self/fd/0, and wait) is refused unread, and a small PNG of
// a huge picture is refused before it is decoded. The same holds for an
// image a peer sends.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "messenger_fixture.h"
#include "support/hostile_pictures.h"

namespace velkor::test {
namespace {

using MessageImageCapsTest = MessengerTest;

std::string base64(const std::string& bytes) {
  const std::string uri = dataUri("x", bytes);
  return uri.substr(uri.find(',') + 1);
}

TEST_F(MessageImageCapsTest, OnlyAPictureWithinThePixelCapIsKeptWhateverItsName) {
  const std::string carol = peerKey("Carol");
  // Nobody writes to it: a reader that opens it waits for ever.
  const auto fifo = dir->path() / "never.fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    const char* file;
    std::string bytes;
    const char* kept;  // the kept file's suffix; nullptr: refused
  };
  const Case cases[] = {
      {"one.png", blackPng(1, 1), ".png"},
      {"png-named.jpg", blackPng(1, 1), ".png"},
      {"fifo.svg", svgNaming(fifo.string()), nullptr},
      {"fifo-named.png", svgNaming(fifo.string()), nullptr},
      {"stdin-named.jpg", svgNaming("/proc/self/fd/0"), nullptr},
      {"huge.png", blackPng(20000, 20000), nullptr},
      {"over-the-cap.png", blackPng(7072, 7072), nullptr},
  };
  ASSERT_NEAR(static_cast<double>(cases[5].bytes.size()), 1.17e6, 0.02e6);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const auto path = dir->path() / c.file;
    std::ofstream(path, std::ios::binary) << c.bytes;
    const Json reply =
        rpc("zuvoext_sendChatMessages", Json::array({Json::array({{{"chatId", carol},
                                                                   {"contentType", 7},
                                                                   {"imagePath", path.string()},
                                                                   {"text", ""},
                                                                   {"responseTo", ""}}})}));
    if (c.kept == nullptr) {
      EXPECT_EQ(reply["error"].value("message", ""), "image does not decode") << reply.dump();
      continue;
    }
    ASSERT_FALSE(reply.contains("error")) << reply.dump();
    const std::string kept = reply["result"]["messages"][0]["image"];
    EXPECT_TRUE(kept.ends_with(c.kept)) << kept;
  }
}

TEST_F(MessageImageCapsTest, APeersImageThatIsNoPictureWithinTheCapNeverArrives) {
  const std::string dave = peerKey("Dave");
  const auto fifo = dir->path() / "never.fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const auto post = [&](const std::string& id, const std::string& bytes) {
    (void)peerAct({{"peer", "Dave"},
                   {"act", "post"},
                   {"kind", "message"},
                   {"body",
                    {{"chatId", ""},
                     {"chatType", 1},
                     {"message",
                      {{"id", id},
                       {"clock", 1},
                       {"timestamp", 1},
                       {"text", ""},
                       {"contentType", 7},
                       {"messageType", 1},
                       {"image", {{"data", base64(bytes)}}}}}}}});
    VelkorTestFlushRelay();
  };
  post("0x" + std::string(63, '0') + "1", svgNaming(fifo.string()));
  post("0x" + std::string(63, '0') + "2", pngHeader(20000, 20000));
  post("0x" + std::string(63, '0') + "3", blackPng(1, 1));
  const Json page = rpcResult("zuvoext_chatMessages", {dave, "", 10});
  ASSERT_EQ(page["messages"].size(), 1u) << page.dump().substr(0, 300);
  EXPECT_EQ(page["messages"][0]["id"], "0x" + std::string(63, '0') + "3");
  EXPECT_TRUE(page["messages"][0].value("image", "").ends_with(".png"));
}

}  // namespace
}  // namespace velkor::test
