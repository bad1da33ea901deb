#pragma once

// The Qt Quick Controls style choice. The bridge loads this module only when
// a style is chosen, so the controls libraries stay out of the app's start
// (the screens load them themselves when they use the controls).
#ifdef __cplusplus
extern "C" {
#endif

// Both take a UTF-8 style name; call them before the screens are loaded.
void velkor_style_set(const char* style);
void velkor_style_set_fallback(const char* style);

#ifdef __cplusplus
}
#endif
