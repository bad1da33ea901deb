#include "native/letter_avatar.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QString>

#include "native/avatar_letters.h"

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

INSTANTIATE_TEST_SUITE_P(
    Names, LetterAvatarLettersTest,
    testing::Values(LettersCase{"alice", 2, "AL"}, LettersCase{"#general", 1, "G"},
                    LettersCase{"@bob", 2, "BO"}, LettersCase{"A", 2, "A"}, LettersCase{"", 2, ""},
                    LettersCase{"#", 2, ""},
                    // An emoji is one character, not half of one.
                    LettersCase{"\xF0\x9F\x98\x80x", 1, "\xF0\x9F\x98\x80"},
                    LettersCase{"\xF0\x9F\x98\x80x", 2, "\xF0\x9F\x98\x80X"},
                    LettersCase{"éa", 1, "É"},
                    // A name of words gives its words' initials.
                    LettersCase{"Ann Lee", 2, "AL"}, LettersCase{"Ann Lee", 1, "A"},
                    LettersCase{"Keen Amber Dolphin", 2, "KA"}, LettersCase{"  ben  ", 2, "BE"},
                    LettersCase{"ann \xF0\x9F\x98\x80", 2, "A\xF0\x9F\x98\x80"},
                    // A word that starts with no letter is no initial.
                    LettersCase{"Ann (work)", 2, "AN"}, LettersCase{"@ann lee", 2, "AL"}));

// The dark letters are black at 0.8 and the light ones white: whichever
// stands out more from the disc, so no pale disc gets white letters.
struct ColourCase {
  const char* background;
  bool dark;
};

class LetterAvatarColourTest : public testing::TestWithParam<ColourCase> {};

TEST_P(LetterAvatarColourTest, TakesTheLettersThatStandOutMore) {
  LetterAvatar avatar;
  avatar.setColor(QColor(QString::fromLatin1(GetParam().background)));
  const QColor dark = QColor::fromRgbF(0, 0, 0, 0.8);
  const QColor light = QColor::fromRgbF(1, 1, 1, 1);
  EXPECT_EQ(avatar.textColor(), GetParam().dark ? dark : light) << GetParam().background;
}

INSTANTIATE_TEST_SUITE_P(
    Colours, LetterAvatarColourTest,
    testing::Values(ColourCase{"#FFFFFF", true}, ColourCase{"#1E3A8A", false},
                    // The palettes' person colours: white only on the dark ones.
                    ColourCase{"#2946C4", false}, ColourCase{"#8B3131", false},
                    ColourCase{"#FA6565", true}, ColourCase{"#D37EF4", true},
                    ColourCase{"#A9A9A9", true}, ColourCase{"#887AF9", true},
                    ColourCase{"#FFCA0F", true}, ColourCase{"#26A69A", true}));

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

// Letters that would run past the disc are drawn smaller, at any size of
// disc and letter; those that fit keep their size.
TEST(LetterAvatarTest, LettersFitTheDiscAtEverySize) {
  const QString family = QStringLiteral("Inter");
  for (const qreal diameter : {16.0, 20.0, 24.0, 32.0, 40.0, 64.0}) {
    for (const int letterSize : {10, 12, 15, 21, 30}) {
      const int size = avatarLetterPixelSize(QStringLiteral("WM"), family, letterSize, diameter);
      QFont font(family);
      font.setBold(true);
      font.setPixelSize(size);
      const QFontMetricsF metrics(font);
      EXPECT_LE(size, letterSize);
      EXPECT_LE(metrics.horizontalAdvance(QStringLiteral("WM")), diameter * 0.7)
          << diameter << "/" << letterSize;
    }
  }
  EXPECT_EQ(avatarLetterPixelSize(QStringLiteral("A"), family, 16, 40), 16);
  EXPECT_EQ(avatarLetterPixelSize(QString(), family, 16, 40), 16);
}

}  // namespace
