#pragma once

#include <filesystem>
#include <string>

#include "picture_data.h"

// Message images kept by the stand-in: copied into the data folder under a
// name made here, kept only when their bytes are a PNG, JPEG, GIF or WebP
// that decodes within the byte and pixel caps.
namespace velkor::standin::messenger {

inline constexpr std::size_t kMaxImageBytes = 5u * 1024u * 1024u;
inline constexpr std::size_t kMaxGroupImageBytes = 1024u * 1024u;

// Copies the image file at `path` (a local path or file:// URL) into
// <dataDir>/messages/images; returns its file:// URL. Throws ApiError when it
// is missing, too large or does not decode.
[[nodiscard]] std::string keepImageFile(const std::filesystem::path& dataDir,
                                        const std::string& path);
// The same for image bytes received from a peer.
[[nodiscard]] std::string keepImageBytes(const std::filesystem::path& dataDir,
                                         const std::string& bytes);
// The bytes of a kept image (by its URL); empty when it is gone.
[[nodiscard]] std::string imageBytes(const std::string& url);

// A group image received from a peer: a PNG or JPEG data URI that decodes,
// at most kMaxGroupImageBytes and kMaxPicturePixels. Throws ApiError otherwise.
void checkGroupImage(const std::string& dataUri);

}  // namespace velkor::standin::messenger
