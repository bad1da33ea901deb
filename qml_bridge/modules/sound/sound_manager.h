#pragma once

#include <QObject>
#include <QUrl>

class QMediaPlayer;

namespace Velkor {

// Plays the notification sound. One per process, made on first use and
// deleted when the application object goes. Without an audio device or a
// media back end nothing is heard and nothing is reported.
class SoundManager : public QObject {
  Q_OBJECT

 public:
  [[nodiscard]] static SoundManager* instance();

  // Ignored while a sound plays; loads the URL only when it differs from the
  // current one.
  void playSound(const QUrl& url);
  // A perceived loudness from 0 to 100.
  void setPlayerVolume(int volume);
  void stopPlayer();

  // The player's volume (0 to 100, linear) for a perceived loudness.
  [[nodiscard]] static int linearVolume(int volume);

  [[nodiscard]] const QMediaPlayer& player() const { return *player_; }

 private:
  SoundManager();
  static void destroyInstance();
  ~SoundManager() override;

  QMediaPlayer* player_;
};

}  // namespace Velkor
