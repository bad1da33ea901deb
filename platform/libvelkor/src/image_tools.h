#pragma once

#include <string>

#include "json_util.h"

namespace velkor::standin {

// The two profile pictures ("thumbnail" 80 px, "large" 240 px) cut from an
// image file with the crop rectangle (aX, aY)-(bX, bY), as PNG data URIs.
// Throws ApiError for an unreadable file or an empty crop.
[[nodiscard]] Json generateIdentityImages(const std::string& path, int aX, int aY, int bX, int bY);

// A picture for others to see, as a PNG data URI at most `size` pixels on
// its longer side: from a data:image URI or a local image file (a path or
// file:// URL) whose bytes are a PNG or JPEG of at most kMaxPicturePixels
// that decodes. Empty when there is none.
[[nodiscard]] std::string pictureDataUri(const std::string& source, int size);

// PEM certificate of the local image server (made once per process).
[[nodiscard]] std::string imageServerCertificate();

}  // namespace velkor::standin
