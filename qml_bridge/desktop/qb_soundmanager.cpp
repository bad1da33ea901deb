// Flat functions of the notification sound, forwarded to the sound module.
#include <QCoreApplication>

#include "desktop/lazy_module.h"
#include "modules/sound/velkor_sound.h"
#include "qml_bridge/desktop/qb_desktop.h"

namespace {

Velkor::LazyModule& soundModule() {
  static Velkor::LazyModule module("libvelkor_sound.so");
  return module;
}

// The media back end needs the application object; without one there is
// nothing to play through.
template <typename Function>
Function* soundFunction(const char* name) {
  if (QCoreApplication::instance() == nullptr) return nullptr;
  return soundModule().function<Function>(name);
}

}  // namespace

extern "C" {

void qb_soundmanager_play_sound(const char* url) {
  if (auto* play = soundFunction<decltype(velkor_sound_play)>("velkor_sound_play")) play(url);
}

void qb_soundmanager_set_player_volume(int32_t volume) {
  if (auto* setVolume =
          soundFunction<decltype(velkor_sound_set_volume)>("velkor_sound_set_volume")) {
    setVolume(volume);
  }
}

void qb_soundmanager_stop_player(void) {
  // Nothing was ever played when the module is not loaded.
  if (!soundModule().isLoaded()) return;
  if (auto* stop = soundFunction<decltype(velkor_sound_stop)>("velkor_sound_stop")) stop();
}

}  // extern "C"
