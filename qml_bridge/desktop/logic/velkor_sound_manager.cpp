/*
 * Passes sound requests and the player volume on to the flat functions. Neither call uses a
 * handle, so there is nothing to set up or dispose of.
 */
#include "qml_bridge/desktop/velkor_sound_manager.h"

#include <string>

#include "qml_bridge/desktop/qb_desktop.h"

namespace velkor::qml {

std::shared_ptr<VelkorSoundManager> VelkorSoundManager::newVelkorSoundManager() {
  return std::make_shared<VelkorSoundManager>();
}

void VelkorSoundManager::playSound(std::string_view url) const {
  qb_soundmanager_play_sound(std::string(url).c_str());
}

void VelkorSoundManager::setPlayerVolume(int volume) const {
  qb_soundmanager_set_player_volume(volume);
}

}  // namespace velkor::qml
