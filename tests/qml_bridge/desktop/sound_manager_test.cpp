// The notification sound. Playback runs through the real media back end
// when the machine has one; without an audio device it plays silently.
#include "sound_manager.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMediaPlayer>
#include <QUrl>
#include <QtEndian>

#include "desktop_test_support.h"
#include "qml_bridge/desktop/qb_desktop.h"
#include "support/test_paths.h"

namespace velkor::test {
namespace {

using Velkor::SoundManager;

// A mono 16-bit PCM WAV file of the given length.
QString writeWav(const TempDir& dir, const char* name, int milliseconds) {
  // With 8,000 samples a second, 300 ms give 2,400 samples and 4,800 bytes. The product of rate
  // and length is formed in 32 bits, so lengths up to about 536,000 ms fit.
  const quint32 rate = 8000;
  const quint32 samples = rate * static_cast<quint32>(milliseconds) / 1000;
  const quint32 dataBytes = samples * 2;
  QByteArray wav;
  auto put32 = [&](quint32 v) {
    v = qToLittleEndian(v);
    wav.append(reinterpret_cast<const char*>(&v), 4);
  };
  auto put16 = [&](quint16 v) {
    v = qToLittleEndian(v);
    wav.append(reinterpret_cast<const char*>(&v), 2);
  };
  wav.append("RIFF");
  // The RIFF size leaves out the eight bytes before and including itself: 36 bytes of remaining
  // header plus the data, 4,836 for the 300 ms file.
  put32(36 + dataBytes);
  wav.append("WAVEfmt ");
  // The format block's 16 bytes: PCM, one channel, sample rate, bytes per second, bytes per sample
  // frame and bits per sample, in this fixed order.
  put32(16);
  put16(1);
  put16(1);
  put32(rate);
  put32(rate * 2);
  put16(2);
  put16(16);
  wav.append("data");
  put32(dataBytes);
  // Zero samples, so the file plays as silence.
  wav.append(QByteArray(static_cast<int>(dataBytes), '\0'));
  const QString path =
      QString::fromStdString(dir.str()) + QLatin1Char('/') + QString::fromLatin1(name);
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(wav);
  return path;
}

class SoundManagerTest : public ::testing::Test {
 protected:
  // The player is shared by the whole process, so each test stops it and waits up to two seconds
  // for the stop to take effect before the next begins.
  void TearDown() override {
    sound.stopPlayer();
    waitUntil([&] { return sound.player().state() == QMediaPlayer::StoppedState; }, 2000);
  }

  // Whether this machine can play media at all.
  bool canPlay() const { return sound.player().availability() == QMultimedia::Available; }

  // A reference to the process-wide manager, which the fixture does not own.
  SoundManager& sound = *SoundManager::instance();
  TempDir dir{"velkor-sound"};
};

TEST_F(SoundManagerTest, VolumeFollowsPerceivedLoudness) {
  // Values outside 0 to 100 are clamped, so -10 acts as 0 and 150 as 100. In between the scale is
  // not linear: half volume becomes 15.
  const struct {
    int volume;
    int linear;
  } cases[] = {{0, 0}, {50, 15}, {100, 100}, {-10, 0}, {150, 100}};
  for (const auto& c : cases) {
    EXPECT_EQ(SoundManager::linearVolume(c.volume), c.linear) << c.volume;
    sound.setPlayerVolume(c.volume);
    EXPECT_EQ(sound.player().volume(), c.linear) << c.volume;
  }
  qb_soundmanager_set_player_volume(50);
  EXPECT_EQ(sound.player().volume(), 15);
}

TEST_F(SoundManagerTest, ASoundPlayingIsNotInterruptedOrQueued) {
  if (!canPlay()) {
    GTEST_SKIP() << "no media back end on this machine";
  }
  // Four seconds long, so it is still playing when the second sound is requested.
  const QUrl longSound = QUrl::fromLocalFile(writeWav(dir, "long.wav", 4000));
  const QUrl other = QUrl::fromLocalFile(writeWav(dir, "other.wav", 300));
  sound.playSound(longSound);
  ASSERT_TRUE(waitUntil([&] { return sound.player().state() == QMediaPlayer::PlayingState; }));
  sound.playSound(other);
  EXPECT_EQ(sound.player().media().request().url(), longSound);
  EXPECT_EQ(sound.player().state(), QMediaPlayer::PlayingState);
}

TEST_F(SoundManagerTest, SameSoundReusesItsMediaAndAnotherReplacesIt) {
  const QUrl first = QUrl::fromLocalFile(writeWav(dir, "first.wav", 200));
  const QUrl second = QUrl::fromLocalFile(writeWav(dir, "second.wav", 200));
  int mediaChanges = 0;
  QObject context;
  // The context object ends the connection with the test. The player lives on and would otherwise
  // call a lambda that refers to a counter already gone.
  QObject::connect(&sound.player(), &QMediaPlayer::mediaChanged, &context, [&] { ++mediaChanges; });

  sound.playSound(first);
  sound.stopPlayer();
  // Taken as a baseline, as one new medium may be signalled more than once. Replaying the same
  // sound must leave it unchanged, another sound must raise it.
  const int afterFirst = mediaChanges;
  EXPECT_EQ(sound.player().media().request().url(), first);
  sound.playSound(first);
  sound.stopPlayer();
  EXPECT_EQ(mediaChanges, afterFirst);
  sound.playSound(second);
  sound.stopPlayer();
  EXPECT_EQ(sound.player().media().request().url(), second);
  EXPECT_GT(mediaChanges, afterFirst);
}

TEST_F(SoundManagerTest, UnplayableSoundsFailQuietlyAndTheNextSoundStillPlays) {
  // The null needs its cast because the elements of a braced list must have one type for the loop
  // to deduce.
  for (const char* url : {"file:///nonexistent/velkor/none.wav", static_cast<const char*>(nullptr),
                          "not a url at all %%"}) {
    qb_soundmanager_play_sound(url);
    settle(300);
    EXPECT_NE(sound.player().state(), QMediaPlayer::PlayingState) << (url ? url : "(null)");
  }
  qb_soundmanager_stop_player();
  // Long enough to be caught playing. The media check holds on any machine, the playing state is
  // checked where a back end is available.
  const QUrl good = QUrl::fromLocalFile(writeWav(dir, "good.wav", 4000));
  qb_soundmanager_play_sound(good.toString().toUtf8().constData());
  EXPECT_EQ(sound.player().media().request().url(), good);
  if (canPlay()) {
    EXPECT_TRUE(waitUntil([&] { return sound.player().state() == QMediaPlayer::PlayingState; }));
  }
}

}  // namespace
}  // namespace velkor::test
