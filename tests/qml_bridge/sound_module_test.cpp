// The notification sound's module is loaded on first use only: this program
// does not link it, as the app does not.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "qml_bridge/desktop/qb_desktop.h"

namespace velkor::test {
namespace {

bool soundModuleLoaded() {
  void* handle = dlopen("libvelkor_sound.so", RTLD_NOW | RTLD_NOLOAD);
  if (handle != nullptr) dlclose(handle);
  return handle != nullptr;
}

TEST(SoundModule, LoadsOnFirstSoundAndNotToStop) {
  ASSERT_FALSE(soundModuleLoaded());
  qb_soundmanager_stop_player();
  EXPECT_FALSE(soundModuleLoaded());
  qb_soundmanager_set_player_volume(50);
  EXPECT_TRUE(soundModuleLoaded());
  qb_soundmanager_play_sound("file:///nonexistent/velkor/none.wav");
  qb_soundmanager_stop_player();
}

}  // namespace
}  // namespace velkor::test
