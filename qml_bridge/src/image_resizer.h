#pragma once

#include <QString>

namespace QB {

// How long the resizer waits for a remote image.
inline constexpr int kImageFetchTimeLimitMs = 30000;

// Scales the image at `source` to fit `maxSide` by `maxSide` (keeping its
// aspect ratio, never enlarging) and saves it as "<folder><uuid>.jpg".
// `source` is an image data URL ("data:image/...;base64,", SVG not), or
// anything Qt reads as user input: a local file is read, an https address
// fetched on a thread of its own (the caller's thread runs no events
// meanwhile) for at most `fetchTimeLimitMs`. Only raster pictures within the
// caps of image_download.h are decoded. Answers the new file's path, or a
// null string (with a warning) when the image cannot be had or saved.
[[nodiscard]] QString resizeImage(const QString& source, int maxSide, const QString& folder,
                                  int fetchTimeLimitMs = kImageFetchTimeLimitMs);

}  // namespace QB
