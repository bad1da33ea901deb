// Two profiles, each in its own running program, in one chat through the
// local relay: one drops a file that is no picture (refused in words), then
// two pictures, and sends them with a caption; then it stars a trending GIF,
// searches for another and sends it. Both see the pictures in order, scaled
// and re-encoded, and the GIF playing; each opens a picture larger.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QImage>
#include <QImageReader>
#include <QSize>
#include <QString>
#include <QUrl>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "e2e/relay_profile.h"
#include "e2e/walk_result.h"
#include "support/test_paths.h"

namespace velkor::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

std::string fileUrl(const fs::path& path) {
  return QUrl::fromLocalFile(QString::fromStdString(path.string())).toString().toStdString();
}

std::string picture(const fs::path& path, int width, int height, Qt::GlobalColor colour) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  EXPECT_TRUE(image.save(QString::fromStdString(path.string()), "PNG"));
  return fileUrl(path);
}

// The format and size of a kept picture, by its URL.
Json keptPicture(const Json& url) {
  QImageReader reader(QUrl(QString::fromStdString(url.get<std::string>())).toLocalFile());
  return {{"format", reader.format().toStdString()},
          {"size", {reader.size().width(), reader.size().height()}}};
}

TEST(ChatMediaWalk, PicturesAndAGifGoBetweenTwoPrograms) {
  TempDir relay("velkor-e2e-media-relay");
  ::chmod(relay.str().c_str(), 0700);
  RelayProfile ann("E2E Ann", relay.path());
  RelayProfile ben("E2E Ben", relay.path());
  const std::string annKey = ann.create();
  const std::string benKey = ben.create();
  ASSERT_FALSE(annKey.empty());
  ASSERT_FALSE(benKey.empty());

  const std::vector<std::string> pictures{
      picture(ann.work() / "wide.png", 2600, 400, Qt::darkCyan),
      picture(ann.work() / "small.png", 120, 90, Qt::darkMagenta)};
  const fs::path notes = ann.work() / "notes.txt";
  std::ofstream(notes) << "not a picture";
  const char* shots = std::getenv("VELKOR_E2E_SCREENSHOTS");

  Json annScript = ann.script("login");
  annScript["media"] = {{"role", "sender"},      {"peer", benKey},
                        {"pictures", pictures},  {"refused", fileUrl(notes)},
                        {"caption", "Our trip"}, {"search", "party"},
                        {"gif", "fireworks"}};
  Json benScript = ben.script("login");
  benScript["media"] = {{"role", "receiver"}, {"peer", annKey}, {"gif", "fireworks"}};
  if (shots != nullptr) {
    annScript["screenshots"] = shots;
    benScript["screenshots"] = shots;
  }
  auto annProgram = ann.start(annScript, "media");
  auto benProgram = ben.start(benScript, "media");
  const Json annResult = ann.finish(*annProgram, std::chrono::seconds(300));
  const Json benResult = ben.finish(*benProgram, std::chrono::seconds(300));
  ASSERT_EQ(outcomeOf(annResult), "MAIN_STATE_REACHED") << annResult.dump(2);
  ASSERT_EQ(outcomeOf(benResult), "MAIN_STATE_REACHED") << benResult.dump(2);

  // The file that is no picture was refused in words and not attached.
  EXPECT_EQ(seen(annResult, "media", "refusal"),
            "notes.txt is not a picture: pictures are PNG, JPEG, WebP, BMP or GIF files.");
  EXPECT_EQ(seen(annResult, "media", "attachedAfterRefusal"), 0);
  EXPECT_EQ(seen(annResult, "media", "attachedAfterSend"), 0);

  // Both sides: one album of the two pictures in their order, with the
  // caption, each kept as a JPEG of at most 2000 pixels a side.
  for (const Json* result : {&annResult, &benResult}) {
    const Json album = seen(*result, "media", "album");
    SCOPED_TRACE(album.dump());
    EXPECT_EQ(album.value("caption", ""), "Our trip");
    EXPECT_EQ(album.value("count", 0), 2);
    ASSERT_EQ(album["images"].size(), 2u);
    const QSize scaled = QSize(2600, 400).scaled(2000, 2000, Qt::KeepAspectRatio);
    EXPECT_EQ(keptPicture(album["images"][0]),
              (Json{{"format", "jpeg"}, {"size", {scaled.width(), scaled.height()}}}));
    EXPECT_EQ(keptPicture(album["images"][1]), (Json{{"format", "jpeg"}, {"size", {120, 90}}}));
    // Opened, the picture is drawn larger than in the chat.
    const Json viewed = seen(*result, "media", "viewed");
    EXPECT_GT(viewed.value("width", 0), viewed.value("rowWidth", 0)) << viewed.dump();
    // The GIF: the catalogue's own address, drawn and playing, all its frames.
    const Json gif = seen(*result, "media", "gifMessage");
    EXPECT_EQ(gif.value("url", ""), "qrc:/velkor-gifs/fireworks.gif") << gif.dump();
    EXPECT_EQ(gif.value("drawn", ""), "qrc:/velkor-gifs/fireworks.gif") << gif.dump();
    EXPECT_TRUE(gif.value("playing", false)) << gif.dump();
    EXPECT_EQ(gif.value("frames", 0), 12) << gif.dump();
  }

  // The picker: the whole catalogue trending, the search's GIFs, the GIF
  // sent among the recent ones and the starred one among the favourites.
  EXPECT_EQ(seen(annResult, "media", "trending").size(), 12u);
  EXPECT_EQ(seen(annResult, "media", "searched"), (Json{"fireworks", "party-confetti"}));
  const Json favourite = seen(annResult, "media", "favouriteId");
  EXPECT_EQ(seen(annResult, "media", "starred"), (Json{{"id", favourite}, {"icon", "star-icon"}}));
  EXPECT_EQ(seen(annResult, "media", "recent"), (Json{"fireworks"}));
  EXPECT_EQ(seen(annResult, "media", "favourite"), Json::array({favourite}));
}

}  // namespace
}  // namespace velkor::test
