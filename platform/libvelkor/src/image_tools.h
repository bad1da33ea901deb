#pragma once

#include <string>

#include "json_util.h"

namespace velkor::standin {

// The two profile pictures ("thumbnail" 80 px, "large" 240 px) cut from an
// image file with the crop rectangle (aX, aY)-(bX, bY), as PNG data URIs.
// Throws ApiError for an unreadable file or an empty crop.
[[nodiscard]] Json generateIdentityImages(const std::string& path, int aX, int aY, int bX, int bY);

// PEM certificate of the local image server (made once per process).
[[nodiscard]] std::string imageServerCertificate();

}  // namespace velkor::standin
