#pragma once

#include <memory>
#include <string_view>

namespace velkor::qml {

// The logic's handle on the process-wide notification sound player. It holds
// nothing: every call goes to the one player, which outlives the handle.
class VelkorSoundManager {
 public:
  [[nodiscard]] static std::shared_ptr<VelkorSoundManager> newVelkorSoundManager();

  void setup() {}
  void dispose() noexcept {}

  // Ignored while a sound plays.
  void playSound(std::string_view url) const;
  // Perceived loudness from 0 to 100.
  void setPlayerVolume(int volume) const;
};

}  // namespace velkor::qml
