/*
 * Forwards C calls to the shared SoundManager, which the first call of any kind creates; a null
 * URL is passed on as an empty one.
 */
#include "velkor_sound.h"

#include <QString>
#include <QUrl>

#include "sound_manager.h"

extern "C" {

void velkor_sound_play(const char* url) {
  const QString text = url == nullptr ? QString() : QString::fromUtf8(url);
  Velkor::SoundManager::instance()->playSound(QUrl(text, QUrl::TolerantMode));
}

void velkor_sound_set_volume(int32_t volume) {
  Velkor::SoundManager::instance()->setPlayerVolume(volume);
}

void velkor_sound_stop(void) { Velkor::SoundManager::instance()->stopPlayer(); }

}  // extern "C"
