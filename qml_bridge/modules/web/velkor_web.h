#pragma once

// The browser's request filter. The bridge loads this module only when the
// browser sets up its web profile, so the web engine stays out of the
// app's start.
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// Whether a page may make a request of `url` (UTF-8): non-zero to let it go.
typedef int32_t (*VelkorWebRequestRule)(const char* url);

// Every request the pages of `profile` (a QML WebEngineProfile, as a
// QObject*) make — documents, frames, images, styles, scripts, fetches,
// WebSockets — first passes `rule`; one it refuses is blocked. Answers
// non-zero when the filter is in place.
int32_t velkor_web_filter_requests(void* profile, VelkorWebRequestRule rule);

#ifdef __cplusplus
}
#endif
