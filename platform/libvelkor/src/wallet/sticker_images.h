#pragma once

#include <filesystem>
#include <string>

// The pictures of the sticker market, drawn by the backend: a sticker's from
// its hash alone, so every profile draws the same sticker the same way.
namespace velkor::standin::wallet::stickers {

// The PNG of a sticker whose hash is 64 hex digits, drawn into dir once;
// returns its path, or an empty path for another hash or a failed write.
[[nodiscard]] std::filesystem::path drawSticker(const std::filesystem::path& dir,
                                                const std::string& hash);

// A pack's preview banner, drawn once under fileName from the seed.
[[nodiscard]] std::filesystem::path drawPreview(const std::filesystem::path& dir,
                                                const std::string& fileName,
                                                const std::string& seed);

// The file as a loadable URL carrying a query, so "&download=true" can follow.
[[nodiscard]] std::string imageUrl(const std::filesystem::path& file, const std::string& packId);

}  // namespace velkor::standin::wallet::stickers
