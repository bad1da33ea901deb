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

// A clipboard without an image answers a null QImage, whose size is 0x0, so comparing with a real
// picture size simply fails.
QSize clipboardImageSize() { return QGuiApplication::clipboard()->image().size(); }

TEST(Clipboard, TextRoundTrips) {
  qml::setClipboardText("zQ3shcopy ü");
  EXPECT_EQ(qml::getClipboardText(), "zQ3shcopy ü");
  EXPECT_EQ(QGuiApplication::clipboard()->text(QClipboard::Clipboard), "zQ3shcopy ü");
}

TEST(Clipboard, DataUrlImageUsesTheTextAfterTheFirstMarkerUpToASecond) {
  // The two pictures differ in size, so the size on the clipboard tells which part of the text was
  // decoded.
  const std::string first = encodedImage(3, 2, "PNG").toBase64().toStdString();
  const std::string second = encodedImage(9, 9, "PNG").toBase64().toStdString();
  qml::setClipboardImage("data:image/png;base64," + first);
  EXPECT_EQ(clipboardImageSize(), QSize(3, 2));
  // Cutting at the marker gives the type prefix, the first picture and the second picture. The
  // middle piece is the one used, so the size stays 3x2 and does not become 9x9.
  qml::setClipboardImage("data:image/png;base64," + first + "base64," + second);
  EXPECT_EQ(clipboardImageSize(), QSize(3, 2));
}

TEST(Clipboard, DataUrlBytesThatAreNoPictureCopyAnEmptyImage) {
  const std::string picture = encodedImage(3, 2, "PNG").toBase64().toStdString();
  // The texts cover bytes that are no picture, nothing at all after the marker, and an SVG
  // document, which also ends as an empty image here.
  for (const std::string& text :
       {std::string("data:image/png;base64,bm8gcGljdHVyZQ=="),
        std::string("data:image/png;base64,"),
        "data:image/svg+xml;base64," +
            QByteArray("<svg xmlns='http://www.w3.org/2000/svg'/>").toBase64().toStdString()}) {
    SCOPED_TRACE(text);
    // A real picture goes in before each text. If the next call were ignored, the 3x2 image would
    // still be there, so a null image proves that the clipboard was overwritten.
    qml::setClipboardImage("data:image/png;base64," + picture);
    ASSERT_EQ(clipboardImageSize(), QSize(3, 2));
    qml::setClipboardImage(text);
    EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());
  }
  // The content decides, not the type the text names.
  qml::setClipboardImage("data:text/plain;base64," + picture);
  EXPECT_EQ(clipboardImageSize(), QSize(3, 2));
}

TEST(Clipboard, TextWithoutTheMarkerLeavesTheClipboardAlone) {
  qml::setClipboardText("kept");
  // The text has a comma but no "base64," marker. Copying an empty image here would wipe "kept",
  // so the surviving text shows that nothing was written.
  qml::setClipboardImage("data:image/png,abc");
  EXPECT_EQ(qml::getClipboardText(), "kept");
}

TEST(Clipboard, ImageByUrlArrivesLaterAndAFailedDownloadChangesNothing) {
  LocalHttpServer server;
  ASSERT_TRUE(server.listening());
  server.route("/pic.png", {200, encodedImage(7, 5, "PNG"), false});
  // Text replaces any image left by an earlier test, so the wait below can end only with the
  // downloaded picture.
  qml::setClipboardText("before");
  qml::setClipboardImageByUrl(server.url("/pic.png").toStdString());
  ASSERT_TRUE(waitUntil([] { return clipboardImageSize() == QSize(7, 5); }));

  // The capture starts before the request, so the failure message cannot slip past it.
  QtMessageCapture messages;
  qml::setClipboardText("untouched");
  // No route was set for this path. The logged message marks the end of the attempt, and the text
  // is compared only after it; an earlier check would pass while the download was still running.
  qml::setClipboardImageByUrl(server.url("/missing.png").toStdString());
  ASSERT_TRUE(waitUntil([&] {
    return messages.contains(
        "qb_qguiapplication_clipboard_setImageByUrl: Downloading image failed!");
  }));
  EXPECT_EQ(qml::getClipboardText(), "untouched");
}

TEST(Clipboard, ImageByUrlOfABodyThatIsNoPictureCopiesAnEmptyImageSilently) {
  LocalHttpServer server;
  ASSERT_TRUE(server.listening());
  server.route("/page.html", {200, QByteArray("<html>no picture</html>"), false});
  qml::setClipboardText("before");
  QtMessageCapture messages;
  qml::setClipboardImageByUrl(server.url("/page.html").toStdString());
  // No message is expected on this path, so the vanished text serves as the sign that the empty
  // image has arrived.
  ASSERT_TRUE(waitUntil([] { return qml::getClipboardText().empty(); }));
  EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());
  EXPECT_FALSE(messages.contains("qb_qguiapplication_clipboard_setImageByUrl"))
      << messages.all().toStdString();
}

TEST(TextHelpers, PlainTextAndEscaping) {
  struct Case {
    const char* input;
    const char* plain;
    const char* escaped;
  };
  // Plain text drops tags and turns "&amp;" into "&". Escaping does not recognise existing
  // entities: the ampersand of "&amp;" is escaped again and gives "&amp;amp;". Double quotes
  // become "&quot;", while single quotes stay as they are.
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
