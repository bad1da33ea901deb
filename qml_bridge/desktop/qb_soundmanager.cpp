// Flat functions of the notification sound.
#include <QCoreApplication>
#include <QUrl>

#include "desktop/flat_text.h"
#include "desktop/sound_manager.h"
#include "qml_bridge/desktop/qb_desktop.h"

namespace {

// The media back end needs the application object; without one there is
// nothing to play through.
Velkor::SoundManager* soundManager() {
  return QCoreApplication::instance() == nullptr ? nullptr : Velkor::SoundManager::instance();
}

}  // namespace

extern "C" {

void qb_soundmanager_play_sound(const char* url) {
  if (auto* sound = soundManager()) {
    sound->playSound(QUrl(Velkor::fromFlatText(url), QUrl::TolerantMode));
  }
}

void qb_soundmanager_set_player_volume(int32_t volume) {
  if (auto* sound = soundManager()) {
    sound->setPlayerVolume(volume);
  }
}

void qb_soundmanager_stop_player(void) {
  if (auto* sound = soundManager()) {
    sound->stopPlayer();
  }
}

}  // extern "C"
