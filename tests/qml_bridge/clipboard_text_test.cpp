// The clipboard (text and images) and the two text helpers.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include "image_support.h"
#include "local_http_server.h"
#include "qml_bridge/logic.h"
#include "qml_fixture.h"
#include "qt_message_capture.h"

namespace velkor::test {
namespace {

namespace qml = velkor::qml;

QSize clipboardImageSize() { return QGuiApplication::clipboard()->image().size(); }

TEST(Clipboard, TextRoundTrips) {
  qml::setClipboardText("zQ3shcopy ü");
  EXPECT_EQ(qml::getClipboardText(), "zQ3shcopy ü");
  EXPECT_EQ(QGuiApplication::clipboard()->text(QClipboard::Clipboard), "zQ3shcopy ü");
}

TEST(Clipboard, DataUrlImageUsesTheTextAfterTheFirstMarkerUpToASecond) {
  const std::string first = encodedImage(3, 2, "PNG").toBase64().toStdString();
  const std::string second = encodedImage(9, 9, "PNG").toBase64().toStdString();
  qml::setClipboardImage("data:image/png;base64," + first);
  EXPECT_EQ(clipboardImageSize(), QSize(3, 2));
  qml::setClipboardImage("data:image/png;base64," + first + "base64," + second);
  EXPECT_EQ(clipboardImageSize(), QSize(3, 2));
}

TEST(Clipboard, TextWithoutTheMarkerLeavesTheClipboardAlone) {
  qml::setClipboardText("kept");
  qml::setClipboardImage("data:image/png,abc");
  EXPECT_EQ(qml::getClipboardText(), "kept");
}

TEST(Clipboard, ImageByUrlArrivesLaterAndAFailedDownloadChangesNothing) {
  LocalHttpServer server;
  ASSERT_TRUE(server.listening());
  server.route("/pic.png", {200, encodedImage(7, 5, "PNG"), false});
  qml::setClipboardText("before");
  qml::setClipboardImageByUrl(server.url("/pic.png").toStdString());
  ASSERT_TRUE(waitUntil([] { return clipboardImageSize() == QSize(7, 5); }));

  QtMessageCapture messages;
  qml::setClipboardText("untouched");
  qml::setClipboardImageByUrl(server.url("/missing.png").toStdString());
  ASSERT_TRUE(waitUntil([&] {
    return messages.contains(
        "qb_qguiapplication_clipboard_setImageByUrl: Downloading image failed!");
  }));
  EXPECT_EQ(qml::getClipboardText(), "untouched");
}

TEST(TextHelpers, PlainTextAndEscaping) {
  struct Case {
    const char* input;
    const char* plain;
    const char* escaped;
  };
  const Case cases[] = {
      {"no markup here", "no markup here", "no markup here"},
      {"<b>bold</b> &amp; <i>it</i>", "bold & it",
       "&lt;b&gt;bold&lt;/b&gt; &amp;amp; &lt;i&gt;it&lt;/i&gt;"},
      {"say \"hi\"", "say \"hi\"", "say &quot;hi&quot;"},
      {"it's", "it's", "it's"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(qml::plain_text(c.input), c.plain) << c.input;
    EXPECT_EQ(qml::escape_html(c.input), c.escaped) << c.input;
  }
}

}  // namespace
}  // namespace velkor::test
