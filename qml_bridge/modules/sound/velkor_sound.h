#pragma once

#include <stdint.h>

// The notification sound's module. The bridge loads it on first use, so the
// media libraries stay out of the app's start. Every call needs the
// application object to exist and runs on the GUI thread.
#ifdef __cplusplus
extern "C" {
#endif

// The URL as UTF-8; ignored while a sound plays.
void velkor_sound_play(const char* url);
// A perceived loudness from 0 to 100.
void velkor_sound_set_volume(int32_t volume);
void velkor_sound_stop(void);

#ifdef __cplusplus
}
#endif
