#include "native/letter_avatar.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>

namespace {

struct LettersCase {
  const char* name;
  int count;
  const char* letters;
};

class LetterAvatarLettersTest : public testing::TestWithParam<LettersCase> {};

TEST_P(LetterAvatarLettersTest, TakesTheFirstCharactersUpperCased) {
  LetterAvatar avatar;
  avatar.setName(QString::fromUtf8(GetParam().name));
  avatar.setCharactersLen(GetParam().count);
  EXPECT_EQ(avatar.letters(), QString::fromUtf8(GetParam().letters));
}

INSTANTIATE_TEST_SUITE_P(Names, LetterAvatarLettersTest,
                         testing::Values(LettersCase{"alice", 2, "AL"},
                                         LettersCase{"#general", 1, "G"},
                                         LettersCase{"@bob", 2, "BO"}, LettersCase{"A", 2, "A"},
                                         LettersCase{"", 2, ""}, LettersCase{"#", 2, ""},
                                         // An emoji is one character, not half of one.
                                         LettersCase{"\xF0\x9F\x98\x80x", 1, "\xF0\x9F\x98\x80"},
                                         LettersCase{"\xF0\x9F\x98\x80x", 2, "\xF0\x9F\x98\x80X"},
                                         LettersCase{"éa", 1, "É"}));

TEST(LetterAvatarTest, LettersAreDarkOnLightColoursAndLightOnDark) {
  LetterAvatar avatar;
  avatar.setColor(QColor(Qt::white));
  EXPECT_EQ(avatar.textColor(), QColor::fromRgbF(0, 0, 0, 0.5));
  avatar.setColor(QColor(0x1e, 0x3a, 0x8a));
  EXPECT_EQ(avatar.textColor(), QColor::fromRgbF(1, 1, 1, 0.7));
}

TEST(LetterAvatarTest, DrawsADiscInItsColour) {
  LetterAvatar avatar;
  avatar.setSize({40, 40});
  avatar.setColor(QColor(Qt::red));
  avatar.setName(QStringLiteral("Al"));
  QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    avatar.paint(&painter);
  }
  // Inside the disc, clear of the letters; and outside it, in a corner.
  EXPECT_EQ(image.pixelColor(20, 3), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(1, 1).alpha(), 0);
}

}  // namespace
