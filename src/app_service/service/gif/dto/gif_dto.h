#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "codecs/messaging/gif_dto.h"

// The GIF record in its three JSON forms: the provider's search result, the
// form the backend stores recents and favourites in, and the task-result
// form (the record writer of the codecs, which adds "isFavorite").
namespace velkor::gif {

using Json = nlohmann::ordered_json;
using GifDto = codecs::GifDto;

// One element of the provider's "results". Throws std::runtime_error when
// "media" (element 0), "gif"/"tinygif", their "url" or "dims" (two numbers)
// are missing.
[[nodiscard]] GifDto tenorToGifDto(const Json& value);

// The stored form, read key by key; never fails.
[[nodiscard]] GifDto settingToGifDto(const Json& value);

// The stored form: {"id", "title", "url", "tinyUrl", "height"}.
[[nodiscard]] Json toJsonNode(const GifDto& gif);
[[nodiscard]] Json toJsonNode(const std::vector<GifDto>& gifs);

}  // namespace velkor::gif
