#pragma once

#include <chrono>
#include <cstddef>
#include <string>

#include "json_util.h"

namespace velkor::standin {

// How far a preview may reach into a page: what one answer may weigh, how
// long the whole fetch (redirects and picture included) may take, and how
// many redirects are followed.
struct PreviewLimits {
  std::size_t pageBytes = 1024 * 1024;
  std::size_t pictureBytes = 1024 * 1024;
  std::chrono::milliseconds time{4000};
  int redirects = 3;
};

// The limits in force: the defaults, with the time from
// VELKOR_PREVIEW_TIMEOUT_MS when it is set.
[[nodiscard]] PreviewLimits previewLimits();

// The preview of a page on this computer (http to a loopback address, also
// after every redirect): {"site", "title", "description", "thumbnailUrl",
// "contentType"}, the picture handed over inline as a data: address, so the
// screens fetch nothing themselves. A page of an image type is its own
// picture. Throws ApiError, in words, for any other address, a page too
// large or too slow, or one that is neither a page nor a picture.
[[nodiscard]] Json fetchLinkPreview(const std::string& link, const PreviewLimits& limits);

}  // namespace velkor::standin
