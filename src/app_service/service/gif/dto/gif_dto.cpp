/*
 * Converts GIF records between JSON and GifDto, with a different strictness for each source. The
 * provider's search result is checked first: a missing key or wrong container throws before a
 * record is built. The stored form is read leniently, so a damaged entry becomes a record with
 * empty fields. The writers produce the same five keys that the stored-form reader looks up, so a
 * stored list can be read back.
 */
#include "app_service/service/gif/dto/gif_dto.h"

#include <stdexcept>
#include <string>

#include "codecs/lenient_fields.h"

namespace velkor::gif {

namespace {

// A missing key, a non-string value and a non-object all give an empty string, so callers can't
// tell these cases apart.
std::string textOf(const Json& object, const char* key) {
  if (!object.is_object()) return {};
  const auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::int64_t integerOf(const Json& value) { return codecs::lenientInt(value); }

// The returned reference points into the object passed in, so it is valid only while that JSON
// lives unchanged.
const Json& required(const Json& object, const char* key) {
  if (!object.is_object())
    throw std::runtime_error(std::string("GIF result: expected an object holding \"") + key + "\"");
  const auto it = object.find(key);
  if (it == object.end())
    throw std::runtime_error(std::string("GIF result: key not found: ") + key);
  return *it;
}

}  // namespace

GifDto tenorToGifDto(const Json& value) {
  const Json& media = required(value, "media");
  if (!media.is_array() || media.empty())
    throw std::runtime_error("GIF result: \"media\" is not a non-empty array");
  // Only the first media entry is used; further ones are ignored.
  const Json& first = media.at(0);
  const Json& full = required(first, "gif");
  const Json& tiny = required(first, "tinygif");
  const Json& url = required(full, "url");
  const Json& tinyUrl = required(tiny, "url");
  const Json& dims = required(full, "dims");
  if (!dims.is_array() || dims.size() < 2)
    throw std::runtime_error("GIF result: \"dims\" holds fewer than two values");
  GifDto gif;
  gif.id = textOf(value, "id");
  gif.title = textOf(value, "title");
  // The key must exist, but a value that isn't a string gives an empty URL instead of a throw.
  gif.url = url.is_string() ? url.get<std::string>() : std::string();
  gif.tinyUrl = tinyUrl.is_string() ? tinyUrl.get<std::string>() : std::string();
  // The second value of "dims" is the height: [498, 280] gives 280. The first one is not kept.
  gif.height = integerOf(dims.at(1));
  return gif;
}

GifDto settingToGifDto(const Json& value) {
  GifDto gif;
  gif.id = textOf(value, "id");
  gif.title = textOf(value, "title");
  gif.url = textOf(value, "url");
  gif.tinyUrl = textOf(value, "tinyUrl");
  if (value.is_object()) {
    // Without a "height" key the field keeps the default that GifDto gives it.
    if (const auto it = value.find("height"); it != value.end()) gif.height = integerOf(*it);
  }
  return gif;
}

Json toJsonNode(const GifDto& gif) {
  return Json{{"id", gif.id},
              {"title", gif.title},
              {"url", gif.url},
              {"tinyUrl", gif.tinyUrl},
              {"height", gif.height}};
}

Json toJsonNode(const std::vector<GifDto>& gifs) {
  // Starting from an explicit array makes an empty list serialize as [] and not as null.
  Json out = Json::array();
  for (const auto& gif : gifs) out.push_back(toJsonNode(gif));
  return out;
}

}  // namespace velkor::gif
